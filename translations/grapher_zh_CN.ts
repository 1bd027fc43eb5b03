<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>grapher::Catalogue</name>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="75" />
        <source>Linear Function</source>
        <translation>一次函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="83" />
        <source>Quadratic Function</source>
        <translation>二次函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="91" />
        <source>Cubics Function</source>
        <translation>三次函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="98" />
        <source>Sine Function</source>
        <translation>正弦函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="101" />
        <source>Cosine Function</source>
        <translation>余弦函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="104" />
        <source>Tangent Function</source>
        <translation>正切函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="108" />
        <source>Exponential Function</source>
        <translation>指数函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/catalogue.cpp" line="116" />
        <source>Logarithmic Function</source>
        <translation>对数函数</translation>
    </message>
</context>
<context>
    <name>grapher::Commands</name>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="94" />
        <source>Not a Function</source>
        <translation>不是函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="96" />
        <source>Error : Zoom</source>
        <translation>错误：缩放</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="130" />
        <source>Zero</source>
        <translation>零点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="133" />
        <source>Y-intercept</source>
        <translation>与 y 轴交点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="136" />
        <source>Vertex</source>
        <translation>顶点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="139" />
        <source>Extremum</source>
        <translation>极值点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="142" />
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="145" />
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/commands.cpp" line="148" />
        <source>Intersection</source>
        <translation>交点</translation>
    </message>
</context>
<context>
    <name>grapher::CurveStyle</name>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="15" />
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="16" />
        <source>vermilion</source>
        <translation>朱红色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="17" />
        <source>bluish green</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="18" />
        <source>reddish purple</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="19" />
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="20" />
        <source>sky blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="21" />
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/curvestyle.cpp" line="32" />
        <source>%1, dashed</source>
        <translation>%1，虚线</translation>
    </message>
</context>
<context>
    <name>grapher::GrapherWindow</name>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="70" />
        <source>Torvane 函数计算器</source>
        <translation>Torvane 函数计算器</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="112" />
        <source>Type*</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="144" />
        <source>Report</source>
        <translation>分析</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="202" />
        <source>Print</source>
        <translation>画图</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="203" />
        <source>RePrint</source>
        <translation>重画</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="204" />
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="220" />
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="225" />
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="229" />
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="240" />
        <source>Print(&amp;P)</source>
        <translation>画图(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="241" />
        <source>RePrint(&amp;R)</source>
        <translation>重画(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="242" />
        <source>Calculate(&amp;A)</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="243" />
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="244" />
        <source>About Torvane 函数计算器(&amp;A)...</source>
        <translation>关于 Torvane 函数计算器(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="256" />
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow.cpp" line="265" />
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="97" />
        <source>Function of x</source>
        <translation>x 的函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="108" />
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="109" />
        <source>Plot</source>
        <translation>画出</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="117" />
        <source>Function error</source>
        <translation>函数错误</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="130" />
        <source>Functions on the plane</source>
        <translation>坐标平面上的函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="142" />
        <source>Plane</source>
        <translation>坐标平面</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="144" />
        <source>Wheel or + and - zoom, drag or Shift+arrows move, Home resets; Left and Right trace the function, Up and Down choose it</source>
        <translation>滚轮或 + 和 - 缩放，拖动或 Shift+方向键移动，Home 键复原；左右方向键沿函数移动，上下方向键选择函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="153" />
        <source>%1, shown</source>
        <translation>%1，显示</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="153" />
        <source>%1, hidden</source>
        <translation>%1，隐藏</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="176" />
        <source>Plot a &amp;function</source>
        <translation>画出函数(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="177" />
        <source>Re&amp;move function</source>
        <translation>删除函数(&amp;M)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="178" />
        <source>Remove all f&amp;unctions</source>
        <translation>删除全部函数(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="179" />
        <source>Reset view</source>
        <translation>复原视图</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="181" />
        <source>Table of values…</source>
        <translation>函数值表…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="221" />
        <source>At most %1 functions: remove one first</source>
        <translation>最多 %1 个函数：请先删除一个</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_curves.cpp" line="244" />
        <source>Plotted y = %1</source>
        <translation>已画出 y = %1</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="68" />
        <source>Pointer</source>
        <translation>指针位置</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="80" />
        <source>Show &amp;scale</source>
        <translation>显示刻度(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="81" />
        <source>Show &amp;grid</source>
        <translation>显示网格(&amp;G)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="82" />
        <source>&amp;Save graph as…</source>
        <translation>图像另存为(&amp;S)…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="84" />
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="105" />
        <source>Graph(&amp;G)</source>
        <translation>图像(&amp;G)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="226" />
        <source>cannot write PNG</source>
        <translation>不能写入 PNG</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="236" />
        <source>PNG picture|*.png|SVG drawing|*.svg</source>
        <translation>PNG 图片|*.png|SVG 图形|*.svg</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="245" />
        <source>Could not save the graph as %1: %2</source>
        <translation>未能把图像保存为 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="247" />
        <source>Graph saved as %1</source>
        <translation>图像已保存为 %1</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/grapherwindow_plane.cpp" line="314" />
        <source>Could not print the graph</source>
        <translation>未能打印图像</translation>
    </message>
</context>
<context>
    <name>grapher::Report</name>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="18" />
        <source>Range</source>
        <translation>值域</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="19" />
        <source>Symmetry Axis</source>
        <translation>对称轴</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="20" />
        <source>Symmetric Center</source>
        <translation>对称中心</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="21" />
        <source>Decreasing Interval</source>
        <translation>单调递减区间</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="22" />
        <source>Increasing Interval</source>
        <translation>单调递增区间</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="23" />
        <source>In view</source>
        <translation>视图范围</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="24" />
        <source>Undefined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="25" />
        <source>Beyond the range of numbers</source>
        <translation>超出数的范围</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="26" />
        <source>Pole</source>
        <translation>极点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="27" />
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="28" />
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="38" />
        <source>Same as %1 : x ∈ %2</source>
        <translation>与 %1 相同 : x ∈ %2</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="40" />
        <source>Intersection with %1 : ( %2 , %3 )</source>
        <translation>与 %1 的交点 : ( %2 , %3 )</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="42" />
        <source>Meets %1 too often in view to list: zoom in</source>
        <translation>与 %1 的交点太多，无法列出：请放大</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="43" />
        <source>… and %1 more</source>
        <translation>… 另有 %1 个</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="44" />
        <source>Undefined in view</source>
        <translation>在视图范围内无定义</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/reportlanguage.cpp" line="47" />
        <source>Turns too often in view to list its zeros and turns: zoom in</source>
        <translation>变化太多，无法列出零点和极值点：请放大</translation>
    </message>
</context>
<context>
    <name>grapher::ValueTable</name>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="22" />
        <source>From is not a number</source>
        <translation>起点不是数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="26" />
        <source>To is not a number</source>
        <translation>终点不是数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="31" />
        <source>Step must be a number greater than 0</source>
        <translation>步长必须是大于 0 的数</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="35" />
        <source>To must not be less than From</source>
        <translation>终点不能小于起点</translation>
    </message>
    <message>
        <location filename="../src/grapher/logic/valuetable.cpp" line="41" />
        <source>More than %1 rows: choose a larger step</source>
        <translation>超过 %1 行：请选择更大的步长</translation>
    </message>
</context>
<context>
    <name>grapher::ValuesWindow</name>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="50" />
        <source>undefined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="74" />
        <location filename="../src/grapher/ui/valueswindow.cpp" line="104" />
        <source>Table of values</source>
        <translation>函数值表</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="85" />
        <source>x from</source>
        <translation>x 起点</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="86" />
        <source>x to</source>
        <translation>x 终点</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="87" />
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="97" />
        <source>x &amp;from</source>
        <translation>x 起点(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="98" />
        <source>&amp;to</source>
        <translation>终点(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="99" />
        <source>&amp;step</source>
        <translation>步长(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="112" />
        <source>&amp;Copy as text</source>
        <translation>复制为文本(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="115" />
        <source>Save as &amp;CSV…</source>
        <translation>另存为 CSV(&amp;V)…</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="124" />
        <source>Table status</source>
        <translation>表格状态</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="156" />
        <source>No function is shown on the plane</source>
        <translation>坐标平面上没有显示函数</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="158" />
        <source>%1 rows</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="175" />
        <source>Table copied as text</source>
        <translation>表格已复制为文本</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="189" />
        <source>CSV table|*.csv</source>
        <translation>CSV 表格|*.csv</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="198" />
        <source>Could not save the table as %1: %2</source>
        <translation>未能把表格保存为 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/grapher/ui/valueswindow.cpp" line="200" />
        <source>Table saved as %1</source>
        <translation>表格已保存为 %1</translation>
    </message>
</context>
</TS>
