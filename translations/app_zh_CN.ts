<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Torvane 几何计算器 Elvar</source>
        <translation>Torvane 几何计算器 Elvar</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>结果卡片(&amp;F)...</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>显示解题过程</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>公式(&amp;F)...</translation>
    </message>
    <message>
        <source>About Torvane 几何计算器(&amp;A)...</source>
        <translation>关于 Torvane 几何计算器(&amp;A)...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <translation>结果卡片(&amp;F)</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>解题过程</translation>
    </message>
</context>
<context>
    <name>app::ToolTable</name>
    <message>
        <source>Notepad(&amp;N)...</source>
        <translation>记事本(&amp;N)...</translation>
    </message>
    <message>
        <source>Notepad(&amp;N)</source>
        <translation>记事本(&amp;N)</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>计算器(&amp;L)...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <translation>计算器(&amp;L)</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>画板(&amp;B)...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <translation>画板(&amp;B)</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>正多边形计算器(&amp;R)...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <translation>正多边形</translation>
    </message>
    <message>
        <source>Function Grapher(&amp;G)...</source>
        <translation>函数绘图器(&amp;G)...</translation>
    </message>
    <message>
        <source>     Function     Grapher</source>
        <translation>函数绘图</translation>
    </message>
    <message>
        <source>Notepad: %1</source>
        <translation>记事本：%1</translation>
    </message>
    <message>
        <source>Palette: the drawing</source>
        <translation>画板：画作</translation>
    </message>
</context>
</TS>