<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>editor::EditCommands</name>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="188" />
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="190" />
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="197" />
        <location filename="../src/editor/ui/editcommands.cpp" line="278" />
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="199" />
        <location filename="../src/editor/ui/editcommands.cpp" line="279" />
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="201" />
        <location filename="../src/editor/ui/editcommands.cpp" line="280" />
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="204" />
        <location filename="../src/editor/ui/editcommands.cpp" line="281" />
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="207" />
        <location filename="../src/editor/ui/editcommands.cpp" line="282" />
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="210" />
        <source>时间/日期(&amp;D)</source>
        <translation>Time/Dat&amp;e</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="212" />
        <source>删除空行</source>
        <translation>Delete empty lines</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="214" />
        <source>插入制表符(缩进)</source>
        <translation>Insert tab (indent)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="216" />
        <source>删除制表符(退格)</source>
        <translation>Delete tab (outdent)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="218" />
        <source>转为大写</source>
        <translation>To upper case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="220" />
        <source>转为小写</source>
        <translation>To lower case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="224" />
        <source>移除行首空格</source>
        <translation>Remove leading spaces</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="225" />
        <source>移除行尾空格</source>
        <translation>Remove trailing spaces</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="226" />
        <source>移除行首和行尾空格</source>
        <translation>Remove leading and trailing spaces</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="227" />
        <source>移除全部空格</source>
        <translation>Remove all spaces</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="235" />
        <source>查找(&amp;F)...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="237" />
        <source>快速查找</source>
        <translation>Quick find</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="239" />
        <source>替换...</source>
        <translation>Replace...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="246" />
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="264" />
        <source>缩进</source>
        <translation>Indent</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="265" />
        <source>转换大小写</source>
        <translation>Change case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="266" />
        <source>空白字符操作</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="284" />
        <source>转成大写</source>
        <translation>To upper case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="285" />
        <source>转成小写</source>
        <translation>To lower case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="291" />
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>editor::EditorSession</name>
    <message>
        <location filename="../src/editor/logic/session.cpp" line="9" />
        <source>新建 文本文档(%1)</source>
        <translation>New text document (%1)</translation>
    </message>
</context>
<context>
    <name>editor::Encodings</name>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="120" />
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="122" />
        <source>简体中文</source>
        <translation>Chinese (Simplified)</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="123" />
        <source>繁体中文</source>
        <translation>Chinese (Traditional)</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="124" />
        <source>日文</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="125" />
        <source>韩文</source>
        <translation>Korean</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="126" />
        <source>西里尔文</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="128" />
        <source>中欧</source>
        <translation>Central European</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="130" />
        <source>西欧</source>
        <translation>Western European</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="132" />
        <source>波罗的海和北欧</source>
        <translation>Baltic and Nordic</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="134" />
        <source>希腊文</source>
        <translation>Greek</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="135" />
        <source>土耳其文</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="136" />
        <source>希伯来文</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="137" />
        <source>阿拉伯文</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="138" />
        <source>泰文</source>
        <translation>Thai</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="139" />
        <source>越南文</source>
        <translation>Vietnamese</translation>
    </message>
</context>
<context>
    <name>editor::FormatDialog</name>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="23" />
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="24" />
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="25" />
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="42" />
        <source>文字格式设置</source>
        <translation>Text format</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="66" />
        <source>选择主题：</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="70" />
        <source>选择主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="78" />
        <source>字体样式</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="82" />
        <source>字体名称：</source>
        <translation>Font name:</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="86" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="88" />
        <source>字体名称</source>
        <translation>Font name</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="102" />
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="106" />
        <source>字体大小</source>
        <translation>Font size</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="113" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="115" />
        <source>保存并退出</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="120" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="122" />
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>editor::Search</name>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="13" />
        <source>查找目标不能为空</source>
        <translation>Find what cannot be empty</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="15" />
        <source>替换目标不能为空</source>
        <translation>Replace with cannot be empty</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="17" />
        <source>未找到目标</source>
        <translation>Not found</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="92" />
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>editor::SearchDialog</name>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="39" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="52" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="182" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="185" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="247" />
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="50" />
        <source>查找或替换</source>
        <translation>Find or replace</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="53" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="117" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="183" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="185" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="247" />
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="93" />
        <source>查找目标：</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="94" />
        <source>查找目标</source>
        <translation>Find what</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="96" />
        <source>替换为：</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="97" />
        <source>替换为</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="117" />
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="118" />
        <source>查找下一个(&amp;N)</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="119" />
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="120" />
        <source>全部替换(&amp;R)</source>
        <translation>Replace &amp;all</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="121" />
        <source>全部替换</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="122" />
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="132" />
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="136" />
        <source>Whole words</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="141" />
        <source>匹配数</source>
        <translation>Matches</translation>
    </message>
</context>
<context>
    <name>editor::TextBoardFrame</name>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="43" />
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="103" />
        <source>Torvane 文本编辑器</source>
        <translation>Torvane Text Editor</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="96" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="452" />
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="98" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="453" />
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="101" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="205" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="454" />
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="102" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="455" />
        <source>关闭全部(&amp;L)</source>
        <translation>Close a&amp;ll</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="103" />
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="105" />
        <source>另存为(&amp;E)...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="106" />
        <source>快速打印(&amp;P)</source>
        <translation>Quick &amp;print</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="109" />
        <source>打印(&amp;R)...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="112" />
        <source>打印预览(&amp;V)...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="113" />
        <source>退出(&amp;E)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="116" />
        <source>设为只读</source>
        <translation>Read only</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="120" />
        <source>文字格式设置...</source>
        <translation>Text format...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="122" />
        <source>水平平铺(&amp;H)</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="123" />
        <source>垂直平铺(&amp;V)</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="124" />
        <source>层叠(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="125" />
        <source>排列图标(&amp;A)</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="128" />
        <source>关于 Torvane 文本编辑器(&amp;A)...</source>
        <translation>&amp;About Torvane Text Editor...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="138" />
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="161" />
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="166" />
        <source>设置(&amp;T)</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="171" />
        <source>窗口(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="176" />
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="184" />
        <source>Toolbar1</source>
        <translation>Toolbar1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="202" />
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="203" />
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="204" />
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="206" />
        <source>关闭全部</source>
        <translation>Close all</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="207" />
        <source>快速打印</source>
        <translation>Quick print</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="208" />
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="209" />
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="210" />
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="211" />
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="212" />
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="213" />
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="214" />
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="215" />
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="332" />
        <source>已修改</source>
        <translation>Modified</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="341" />
        <source>不能保留恢复副本（%1）</source>
        <translation>Cannot keep a recovery copy (%1)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="344" />
        <source>状态文件夹不能写入</source>
        <translation>the state folder cannot be written</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="26" />
        <source>Reopen with encoding</source>
        <translation>Reopen with encoding</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="67" />
        <source>“%1”没有文件，不能重新打开</source>
        <translation>"%1" has no file and cannot be reopened</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="78" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="60" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="64" />
        <source>未能读取：%1（%2）</source>
        <translation>Could not read %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="85" />
        <source>不能按 %1 重新打开：文件中有此编码以外的字节</source>
        <translation>Cannot reopen as %1: the file holds bytes outside this encoding</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="104" />
        <source>“%1”含有 %2 编码不能保存的字符“%3”（第 %4 个字符）。
改为以 UTF-8 保存，还是取消？</source>
        <translation>"%1" holds the character "%3" (character %4), which %2 cannot save.
Save as UTF-8 instead, or cancel?</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="110" />
        <source>编码不能保存的字符</source>
        <translation>Character the encoding cannot save</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="111" />
        <source>以 UTF-8 保存(&amp;U)</source>
        <translation>Save as &amp;UTF-8</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="113" />
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="119" />
        <source>未保存：%1 不能保存“%2”</source>
        <translation>Not saved: %1 cannot save "%2"</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="130" />
        <source>编码 %1</source>
        <translation>Encoding %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="31" />
        <source>文本文档(*.txt)|*.txt</source>
        <translation>Text documents (*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="33" />
        <source>文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png</source>
        <translation>Text documents (*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="51" />
        <source>未能读取：%1 不存在</source>
        <translation>Could not read %1: it does not exist</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="54" />
        <source>未能读取：%1 不是文件</source>
        <translation>Could not read %1: it is not a file</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="57" />
        <source>未能读取：%1 太大</source>
        <translation>Could not read %1: it is too large</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="155" />
        <source>%1 已经打开</source>
        <translation>%1 is already open</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="233" />
        <source>未能保存：%1（%2）</source>
        <translation>Could not save %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="263" />
        <source>未能打印：没有打印机</source>
        <translation>Could not print: no printer</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="269" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="289" />
        <source>未能打印：%1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="331" />
        <source>打印预览 - %1</source>
        <translation>Print preview - %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="26" />
        <source>行号(&amp;L)</source>
        <translation>&amp;Line numbers</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="30" />
        <source>自动换行(&amp;W)</source>
        <translation>&amp;Word wrap</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="64" />
        <source>行和列</source>
        <translation>Line and column</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="65" />
        <source>字数</source>
        <translation>Word count</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="66" />
        <source>编码</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="109" />
        <source>行 %1，列 %2</source>
        <translation>Line %1, column %2</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="122" />
        <source>选定 %1 字，%2 字符</source>
        <translation>Selected: %1 words, %2 characters</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="125" />
        <source>%1 字，%2 字符</source>
        <translation>%1 words, %2 characters</translation>
    </message>
</context>
<context>
    <name>editor::TextDocument</name>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="57" />
        <location filename="../src/editor/ui/textdocument.cpp" line="58" />
        <source>关闭提示</source>
        <translation>Close the note</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="65" />
        <source>编码提示</source>
        <translation>Encoding note</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="109" />
        <source>按 %1 读取，文字可能显示不对</source>
        <translation>Read as %1; the text may not show correctly</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="110" />
        <source>Reopen as %1</source>
        <translation>Reopen as %1</translation>
    </message>
</context>
<context>
    <name>editor::TextFormat</name>
    <message>
        <location filename="../src/editor/logic/textformat.cpp" line="20" />
        <source>默认主题</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/textformat.cpp" line="21" />
        <source>夜间</source>
        <translation>Night</translation>
    </message>
</context>
</TS>
