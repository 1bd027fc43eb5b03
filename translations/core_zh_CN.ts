<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滚动</translation>
    </message>
</context>
<context>
    <name>core::AskBox</name>
    <message>
        <source>Torvane 文本编辑器</source>
        <translation>Torvane 文本编辑器</translation>
    </message>
    <message>
        <source>“%1”已修改，尚未保存。
是否保存更改？</source>
        <translation>“%1”已修改，尚未保存。
是否保存更改？</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>The drawing has changes that are not saved.
Save them?</source>
        <translation>画作已修改，尚未保存。
是否保存更改？</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Don't Save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Torvane did not end properly last time. This unsaved work was kept:

%1

Restore it now? Delete removes it for good.</source>
        <translation>Torvane 上次没有正常退出，保留了以下未保存的内容：

%1

现在恢复吗？选择“删除”将永久删除它。</translation>
    </message>
    <message>
        <source>Restore unsaved work</source>
        <translation>恢复未保存的内容</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>core::SaveResult</name>
    <message>
        <source>no file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件是只读的</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>没有图片</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>图片无法编码</translation>
    </message>
</context>
</TS>