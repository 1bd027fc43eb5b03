<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>grapher::Catalogue</name>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="75" />
        <source>Linear Function</source>
        <translation>Linear Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="83" />
        <source>Quadratic Function</source>
        <translation>Quadratic Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="91" />
        <source>Cubics Function</source>
        <translation>Cubic Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="98" />
        <source>Sine Function</source>
        <translation>Sine Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="101" />
        <source>Cosine Function</source>
        <translation>Cosine Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="104" />
        <source>Tangent Function</source>
        <translation>Tangent Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="108" />
        <source>Exponential Function</source>
        <translation>Exponential Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="116" />
        <source>Logarithmic Function</source>
        <translation>Logarithmic Function</translation>
    </message>
</context>
<context>
    <name>grapher::Commands</name>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="94" />
        <source>Not a Function</source>
        <translation>Not a Function</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="96" />
        <source>Error : Zoom</source>
        <translation>Error : Zoom</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="130" />
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="133" />
        <source>Y-intercept</source>
        <translation>Y-intercept</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="136" />
        <source>Vertex</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="139" />
        <source>Extremum</source>
        <translation>Extremum</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="142" />
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="145" />
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="148" />
        <source>Intersection</source>
        <translation>Intersection</translation>
    </message>
</context>
<context>
    <name>grapher::CurveStyle</name>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="15" />
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="16" />
        <source>vermilion</source>
        <translation>vermilion</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="17" />
        <source>bluish green</source>
        <translation>bluish green</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="18" />
        <source>reddish purple</source>
        <translation>reddish purple</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="19" />
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="20" />
        <source>sky blue</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="21" />
        <source>black</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="32" />
        <source>%1, dashed</source>
        <translation>%1, dashed</translation>
    </message>
</context>
<context>
    <name>grapher::GrapherWindow</name>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="70" />
        <source>Torvane 函数计算器</source>
        <translation>Torvane Function Grapher</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="112" />
        <source>Type*</source>
        <translation>Type*</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="144" />
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="202" />
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="203" />
        <source>RePrint</source>
        <translation>RePrint</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="204" />
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="220" />
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="225" />
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="229" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="240" />
        <source>Print(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="241" />
        <source>RePrint(&amp;R)</source>
        <translation>&amp;RePrint</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="242" />
        <source>Calculate(&amp;A)</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="243" />
        <source>Clear(&amp;L)</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="244" />
        <source>About Torvane 函数计算器(&amp;A)...</source>
        <translation>&amp;About Torvane Function Grapher...</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="256" />
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="265" />
        <source>Help(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="97" />
        <source>Function of x</source>
        <translation>Function of x</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="108" />
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="109" />
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="117" />
        <source>Function error</source>
        <translation>Function error</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="130" />
        <source>Functions on the plane</source>
        <translation>Functions on the plane</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="142" />
        <source>Plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="144" />
        <source>Wheel or + and - zoom, drag or Shift+arrows move, Home resets; Left and Right trace the function, Up and Down choose it</source>
        <translation>Wheel or + and - zoom, drag or Shift+arrows move, Home resets; Left and Right trace the function, Up and Down choose it</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="153" />
        <source>%1, shown</source>
        <translation>%1, shown</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="153" />
        <source>%1, hidden</source>
        <translation>%1, hidden</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="176" />
        <source>Plot a &amp;function</source>
        <translation>Plot a &amp;function</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="177" />
        <source>Re&amp;move function</source>
        <translation>Re&amp;move function</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="178" />
        <source>Remove all f&amp;unctions</source>
        <translation>Remove all f&amp;unctions</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="179" />
        <source>Reset view</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="181" />
        <source>Table of values…</source>
        <translation>Table of values…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="221" />
        <source>At most %1 functions: remove one first</source>
        <translation>At most %1 functions: remove one first</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="244" />
        <source>Plotted y = %1</source>
        <translation>Plotted y = %1</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="68" />
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="80" />
        <source>Show &amp;scale</source>
        <translation>Show s&amp;cale</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="81" />
        <source>Show &amp;grid</source>
        <translation>Show &amp;grid</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="82" />
        <source>&amp;Save graph as…</source>
        <translation>&amp;Save graph as…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="84" />
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="105" />
        <source>Graph(&amp;G)</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="226" />
        <source>cannot write PNG</source>
        <translation>cannot write PNG</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="236" />
        <source>PNG picture|*.png|SVG drawing|*.svg</source>
        <translation>PNG picture|*.png|SVG drawing|*.svg</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="245" />
        <source>Could not save the graph as %1: %2</source>
        <translation>Could not save the graph as %1: %2</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="247" />
        <source>Graph saved as %1</source>
        <translation>Graph saved as %1</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="314" />
        <source>Could not print the graph</source>
        <translation>Could not print the graph</translation>
    </message>
</context>
<context>
    <name>grapher::Report</name>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="18" />
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="19" />
        <source>Symmetry Axis</source>
        <translation>Symmetry Axis</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="20" />
        <source>Symmetric Center</source>
        <translation>Symmetric Center</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="21" />
        <source>Decreasing Interval</source>
        <translation>Decreasing Interval</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="22" />
        <source>Increasing Interval</source>
        <translation>Increasing Interval</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="23" />
        <source>In view</source>
        <translation>In view</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="24" />
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="25" />
        <source>Beyond the range of numbers</source>
        <translation>Beyond the range of numbers</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="26" />
        <source>Pole</source>
        <translation>Pole</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="27" />
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="28" />
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="38" />
        <source>Same as %1 : x ∈ %2</source>
        <translation>Same as %1 : x ∈ %2</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="40" />
        <source>Intersection with %1 : ( %2 , %3 )</source>
        <translation>Intersection with %1 : ( %2 , %3 )</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="42" />
        <source>Meets %1 too often in view to list: zoom in</source>
        <translation>Meets %1 too often in view to list: zoom in</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="43" />
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="44" />
        <source>Undefined in view</source>
        <translation>Undefined in view</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="47" />
        <source>Turns too often in view to list its zeros and turns: zoom in</source>
        <translation>Turns too often in view to list its zeros and turns: zoom in</translation>
    </message>
</context>
<context>
    <name>grapher::ValueTable</name>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="22" />
        <source>From is not a number</source>
        <translation>From is not a number</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="26" />
        <source>To is not a number</source>
        <translation>To is not a number</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="31" />
        <source>Step must be a number greater than 0</source>
        <translation>Step must be a number greater than 0</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="35" />
        <source>To must not be less than From</source>
        <translation>To must not be less than From</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="41" />
        <source>More than %1 rows: choose a larger step</source>
        <translation>More than %1 rows: choose a larger step</translation>
    </message>
</context>
<context>
    <name>grapher::ValuesWindow</name>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="50" />
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="74" />
        <location filename="../src/grapher/ui/valueswindow.cpp" line="104" />
        <source>Table of values</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="85" />
        <source>x from</source>
        <translation>x from</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="86" />
        <source>x to</source>
        <translation>x to</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="87" />
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="97" />
        <source>x &amp;from</source>
        <translation>x &amp;from</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="98" />
        <source>&amp;to</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="99" />
        <source>&amp;step</source>
        <translation>&amp;step</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="112" />
        <source>&amp;Copy as text</source>
        <translation>&amp;Copy as text</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="115" />
        <source>Save as &amp;CSV…</source>
        <translation>Save as CS&amp;V…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="124" />
        <source>Table status</source>
        <translation>Table status</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="156" />
        <source>No function is shown on the plane</source>
        <translation>No function is shown on the plane</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="158" />
        <source>%1 rows</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="175" />
        <source>Table copied as text</source>
        <translation>Table copied as text</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="189" />
        <source>CSV table|*.csv</source>
        <translation>CSV table|*.csv</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="198" />
        <source>Could not save the table as %1: %2</source>
        <translation>Could not save the table as %1: %2</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="200" />
        <source>Table saved as %1</source>
        <translation>Table saved as %1</translation>
    </message>
</context>
</TS>
