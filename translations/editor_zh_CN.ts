<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>editor::EditCommands</name>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="188" />
        <source>撤销(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="190" />
        <source>重做(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="197" />
        <location filename="../src/editor/ui/editcommands.cpp" line="278" />
        <source>剪切(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="199" />
        <location filename="../src/editor/ui/editcommands.cpp" line="279" />
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="201" />
        <location filename="../src/editor/ui/editcommands.cpp" line="280" />
        <source>粘贴(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="204" />
        <location filename="../src/editor/ui/editcommands.cpp" line="281" />
        <source>删除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="207" />
        <location filename="../src/editor/ui/editcommands.cpp" line="282" />
        <source>全选(&amp;A)</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="210" />
        <source>时间/日期(&amp;D)</source>
        <translation>时间/日期(&amp;I)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="212" />
        <source>删除空行</source>
        <translation>删除空行</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="214" />
        <source>插入制表符(缩进)</source>
        <translation>插入制表符(缩进)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="216" />
        <source>删除制表符(退格)</source>
        <translation>删除制表符(退格)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="218" />
        <source>转为大写</source>
        <translation>转为大写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="220" />
        <source>转为小写</source>
        <translation>转为小写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="224" />
        <source>移除行首空格</source>
        <translation>移除行首空格</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="225" />
        <source>移除行尾空格</source>
        <translation>移除行尾空格</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="226" />
        <source>移除行首和行尾空格</source>
        <translation>移除行首和行尾空格</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="227" />
        <source>移除全部空格</source>
        <translation>移除全部空格</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="235" />
        <source>查找(&amp;F)...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="237" />
        <source>快速查找</source>
        <translation>快速查找</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="239" />
        <source>替换...</source>
        <translation>替换...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="246" />
        <source>编辑(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="264" />
        <source>缩进</source>
        <translation>缩进</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="265" />
        <source>转换大小写</source>
        <translation>转换大小写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="266" />
        <source>空白字符操作</source>
        <translation>空白字符操作</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="284" />
        <source>转成大写</source>
        <translation>转成大写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="285" />
        <source>转成小写</source>
        <translation>转成小写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/editcommands.cpp" line="291" />
        <source>搜索(&amp;S)</source>
        <translation>搜索(&amp;S)</translation>
    </message>
</context>
<context>
    <name>editor::EditorSession</name>
    <message>
        <location filename="../src/editor/logic/session.cpp" line="9" />
        <source>新建 文本文档(%1)</source>
        <translation>新建 文本文档(%1)</translation>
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
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="123" />
        <source>繁体中文</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="124" />
        <source>日文</source>
        <translation>日文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="125" />
        <source>韩文</source>
        <translation>韩文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="126" />
        <source>西里尔文</source>
        <translation>西里尔文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="128" />
        <source>中欧</source>
        <translation>中欧</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="130" />
        <source>西欧</source>
        <translation>西欧</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="132" />
        <source>波罗的海和北欧</source>
        <translation>波罗的海和北欧</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="134" />
        <source>希腊文</source>
        <translation>希腊文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="135" />
        <source>土耳其文</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="136" />
        <source>希伯来文</source>
        <translation>希伯来文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="137" />
        <source>阿拉伯文</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="138" />
        <source>泰文</source>
        <translation>泰文</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/encodings.cpp" line="139" />
        <source>越南文</source>
        <translation>越南文</translation>
    </message>
</context>
<context>
    <name>editor::FormatDialog</name>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="23" />
        <source>粗体</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="24" />
        <source>斜体</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="25" />
        <source>下划线</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="42" />
        <source>文字格式设置</source>
        <translation>文字格式设置</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="66" />
        <source>选择主题：</source>
        <translation>选择主题：</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="70" />
        <source>选择主题</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="78" />
        <source>字体样式</source>
        <translation>字体样式</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="82" />
        <source>字体名称：</source>
        <translation>字体名称：</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="86" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="88" />
        <source>字体名称</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="102" />
        <source>字体大小：</source>
        <translation>字体大小：</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="106" />
        <source>字体大小</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="113" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="115" />
        <source>保存并退出</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/formatdialog.cpp" line="120" />
        <location filename="../src/editor/ui/formatdialog.cpp" line="122" />
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>editor::Search</name>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="13" />
        <source>查找目标不能为空</source>
        <translation>查找目标不能为空</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="15" />
        <source>替换目标不能为空</source>
        <translation>替换目标不能为空</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="17" />
        <source>未找到目标</source>
        <translation>未找到目标</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/search.cpp" line="92" />
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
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
        <translation>查找</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="50" />
        <source>查找或替换</source>
        <translation>查找或替换</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="53" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="117" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="183" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="185" />
        <location filename="../src/editor/ui/searchdialog.cpp" line="247" />
        <source>替换</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="93" />
        <source>查找目标：</source>
        <translation>查找目标：</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="94" />
        <source>查找目标</source>
        <translation>查找目标</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="96" />
        <source>替换为：</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="97" />
        <source>替换为</source>
        <translation>替换为</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="117" />
        <source>替换(&amp;R)</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="118" />
        <source>查找下一个(&amp;N)</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="119" />
        <source>查找下一个</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="120" />
        <source>全部替换(&amp;R)</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="121" />
        <source>全部替换</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="122" />
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="132" />
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="136" />
        <source>Whole words</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/searchdialog.cpp" line="141" />
        <source>匹配数</source>
        <translation>匹配数</translation>
    </message>
</context>
<context>
    <name>editor::TextBoardFrame</name>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="43" />
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="103" />
        <source>Torvane 文本编辑器</source>
        <translation>Torvane 文本编辑器</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="96" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="452" />
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="98" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="453" />
        <source>打开(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="101" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="205" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="454" />
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="102" />
        <location filename="../src/editor/ui/textboardframe.cpp" line="455" />
        <source>关闭全部(&amp;L)</source>
        <translation>关闭全部(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="103" />
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="105" />
        <source>另存为(&amp;E)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="106" />
        <source>快速打印(&amp;P)</source>
        <translation>快速打印(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="109" />
        <source>打印(&amp;R)...</source>
        <translation>打印(&amp;R)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="112" />
        <source>打印预览(&amp;V)...</source>
        <translation>打印预览(&amp;V)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="113" />
        <source>退出(&amp;E)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="116" />
        <source>设为只读</source>
        <translation>设为只读</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="120" />
        <source>文字格式设置...</source>
        <translation>文字格式设置...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="122" />
        <source>水平平铺(&amp;H)</source>
        <translation>水平平铺(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="123" />
        <source>垂直平铺(&amp;V)</source>
        <translation>垂直平铺(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="124" />
        <source>层叠(&amp;C)</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="125" />
        <source>排列图标(&amp;A)</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="128" />
        <source>关于 Torvane 文本编辑器(&amp;A)...</source>
        <translation>关于 Torvane 文本编辑器(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="138" />
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="161" />
        <source>查看(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="166" />
        <source>设置(&amp;T)</source>
        <translation>设置(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="171" />
        <source>窗口(&amp;W)</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="176" />
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="184" />
        <source>Toolbar1</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="202" />
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="203" />
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="204" />
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="206" />
        <source>关闭全部</source>
        <translation>关闭全部</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="207" />
        <source>快速打印</source>
        <translation>快速打印</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="208" />
        <source>剪切</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="209" />
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="210" />
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="211" />
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="212" />
        <source>查找</source>
        <translation>查找</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="213" />
        <source>替换</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="214" />
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="215" />
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="332" />
        <source>已修改</source>
        <translation>已修改</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="341" />
        <source>不能保留恢复副本（%1）</source>
        <translation>不能保留恢复副本（%1）</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe.cpp" line="344" />
        <source>状态文件夹不能写入</source>
        <translation>状态文件夹不能写入</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="26" />
        <source>Reopen with encoding</source>
        <translation>以其他编码重新打开</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="67" />
        <source>“%1”没有文件，不能重新打开</source>
        <translation>“%1”没有文件，不能重新打开</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="78" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="60" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="64" />
        <source>未能读取：%1（%2）</source>
        <translation>未能读取：%1（%2）</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="85" />
        <source>不能按 %1 重新打开：文件中有此编码以外的字节</source>
        <translation>不能按 %1 重新打开：文件中有此编码以外的字节</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="104" />
        <source>“%1”含有 %2 编码不能保存的字符“%3”（第 %4 个字符）。
改为以 UTF-8 保存，还是取消？</source>
        <translation>“%1”含有 %2 编码不能保存的字符“%3”（第 %4 个字符）。
改为以 UTF-8 保存，还是取消？</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="110" />
        <source>编码不能保存的字符</source>
        <translation>编码不能保存的字符</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="111" />
        <source>以 UTF-8 保存(&amp;U)</source>
        <translation>以 UTF-8 保存(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="113" />
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="119" />
        <source>未保存：%1 不能保存“%2”</source>
        <translation>未保存：%1 不能保存“%2”</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_encodings.cpp" line="130" />
        <source>编码 %1</source>
        <translation>编码 %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="31" />
        <source>文本文档(*.txt)|*.txt</source>
        <translation>文本文档(*.txt)|*.txt</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="33" />
        <source>文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png</source>
        <translation>文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="51" />
        <source>未能读取：%1 不存在</source>
        <translation>未能读取：%1 不存在</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="54" />
        <source>未能读取：%1 不是文件</source>
        <translation>未能读取：%1 不是文件</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="57" />
        <source>未能读取：%1 太大</source>
        <translation>未能读取：%1 太大</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="155" />
        <source>%1 已经打开</source>
        <translation>%1 已经打开</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="233" />
        <source>未能保存：%1（%2）</source>
        <translation>未能保存：%1（%2）</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="263" />
        <source>未能打印：没有打印机</source>
        <translation>未能打印：没有打印机</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="269" />
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="289" />
        <source>未能打印：%1</source>
        <translation>未能打印：%1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_files.cpp" line="331" />
        <source>打印预览 - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="26" />
        <source>行号(&amp;L)</source>
        <translation>行号(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="30" />
        <source>自动换行(&amp;W)</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="64" />
        <source>行和列</source>
        <translation>行和列</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="65" />
        <source>字数</source>
        <translation>字数</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="66" />
        <source>编码</source>
        <translation>编码</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="109" />
        <source>行 %1，列 %2</source>
        <translation>行 %1，列 %2</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="122" />
        <source>选定 %1 字，%2 字符</source>
        <translation>选定 %1 字，%2 字符</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textboardframe_view.cpp" line="125" />
        <source>%1 字，%2 字符</source>
        <translation>%1 字，%2 字符</translation>
    </message>
</context>
<context>
    <name>editor::TextDocument</name>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="57" />
        <location filename="../src/editor/ui/textdocument.cpp" line="58" />
        <source>关闭提示</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="65" />
        <source>编码提示</source>
        <translation>编码提示</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="109" />
        <source>按 %1 读取，文字可能显示不对</source>
        <translation>按 %1 读取，文字可能显示不对</translation>
    </message>
    <message>
        <location filename="../src/editor/ui/textdocument.cpp" line="110" />
        <source>Reopen as %1</source>
        <translation>以 %1 重新打开</translation>
    </message>
</context>
<context>
    <name>editor::TextFormat</name>
    <message>
        <location filename="../src/editor/logic/textformat.cpp" line="20" />
        <source>默认主题</source>
        <translation>默认主题</translation>
    </message>
    <message>
        <location filename="../src/editor/logic/textformat.cpp" line="21" />
        <source>夜间</source>
        <translation>夜间</translation>
    </message>
</context>
</TS>
