<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Torvane 几何计算器 Elvar</source>
        <translation>Torvane Geometry Calculator Elvar</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>Result &amp;card...</translation>
    </message>
    <message>
        <source>Show working</source>
        <translation>Show working</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>&amp;Formulas...</translation>
    </message>
    <message>
        <source>About Torvane 几何计算器(&amp;A)...</source>
        <translation>&amp;About Torvane Geometry Calculator...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <translation>Result &amp;card</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>app::ToolTable</name>
    <message>
        <source>Notepad(&amp;N)...</source>
        <translation>&amp;Notepad...</translation>
    </message>
    <message>
        <source>Notepad(&amp;N)</source>
        <translation>&amp;Notepad</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>Ca&amp;lculator...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <translation>Ca&amp;lculator</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>Drawing &amp;board...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <translation>Drawing &amp;board</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>&amp;Regular Polygon Calculator...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <translation>       Regular                Polygon</translation>
    </message>
    <message>
        <source>Function Grapher(&amp;G)...</source>
        <translation>Function &amp;Grapher...</translation>
    </message>
    <message>
        <source>     Function     Grapher</source>
        <translation>     Function     Grapher</translation>
    </message>
    <message>
        <source>Notepad: %1</source>
        <translation>Notepad: %1</translation>
    </message>
    <message>
        <source>Palette: the drawing</source>
        <translation>Drawing board: the drawing</translation>
    </message>
</context>
</TS>