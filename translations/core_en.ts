<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
</context>
<context>
    <name>core::AskBox</name>
    <message>
        <source>Torvane 文本编辑器</source>
        <translation>Torvane Text Editor</translation>
    </message>
    <message>
        <source>“%1”已修改，尚未保存。
是否保存更改？</source>
        <translation>“%1” has changes that are not saved.
Save them?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>&amp;Don't Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Drawing Board</translation>
    </message>
    <message>
        <source>The drawing has changes that are not saved.
Save them?</source>
        <translation>The drawing has changes that are not saved.
Save them?</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Don't Save</source>
        <translation>&amp;Don't Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Torvane did not end properly last time. This unsaved work was kept:

%1

Restore it now? Delete removes it for good.</source>
        <translation>Torvane did not end properly last time. This unsaved work was kept:

%1

Restore it now? Delete removes it for good.</translation>
    </message>
    <message>
        <source>Restore unsaved work</source>
        <translation>Restore unsaved work</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>core::SaveResult</name>
    <message>
        <source>no file name</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>there is no picture</source>
        <translation>there is no picture</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>the picture could not be encoded</translation>
    </message>
</context>
</TS>