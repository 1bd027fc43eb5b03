<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>geometry</name>
    <message>
        <source>Square*</source>
        <translation>面积*</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>周长*</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>斜边*</translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation>对角线*</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>直径*</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>半径*</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>弧长*</translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation>体积*</translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation>表面积*</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>底面积*</translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation>判定*</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>边 a*</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>边 b*</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>边 h*</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>母线*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>边 a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>边 b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>边 c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>边 d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>边 h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>母线</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <translation>圆心角</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>边 r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>边 R</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Side m</source>
        <translation>边 m</translation>
    </message>
    <message>
        <source>Side n</source>
        <translation>边 n</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <translation>平面几何</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>三角形(三角形)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>不是三角形</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side c</source>
        <translation>边 a ; 边 b ; 边 c</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>边 a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>边 b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>边 c=</translation>
    </message>
    <message>
        <source>A ; Side b ; Side c</source>
        <translation>A ; 边 b ; 边 c</translation>
    </message>
    <message>
        <source>( A &lt; 180 )</source>
        <translation>( A &lt; 180 )</translation>
    </message>
    <message>
        <source>Side a ; B ; Side c</source>
        <translation>边 a ; B ; 边 c</translation>
    </message>
    <message>
        <source>( B &lt; 180 )</source>
        <translation>( B &lt; 180 )</translation>
    </message>
    <message>
        <source>Side a ; Side b ; C</source>
        <translation>边 a ; 边 b ; C</translation>
    </message>
    <message>
        <source>( C &lt; 180 )</source>
        <translation>( C &lt; 180 )</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>三角形(直角三角形)</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( 边 a &lt; 边 c ; 边 b &lt; 边 c )</translation>
    </message>
    <message>
        <source>Side a ; A</source>
        <translation>边 a ; A</translation>
    </message>
    <message>
        <source>( A &lt; 90 )</source>
        <translation>( A &lt; 90 )</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>等边三角形</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>三角形(等边三角形)</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>边 a = 边 b = 边 c</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>边 r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>边 R=</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>四边形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>长方形</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>四边形(长方形)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>不是长方形</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side c ; Side d</source>
        <translation>边 a ; 边 b ; 边 c ; 边 d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>边 a = 边 c ; 边 b = 边 d</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>边 d=</translation>
    </message>
    <message>
        <source>Side a ; Diagonal</source>
        <translation>边 a ; 对角线</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d' )</source>
        <translation>边 a = 边 c ; 边 b = 边 d ( 边 a &lt; 边 d' )</translation>
    </message>
    <message>
        <source>Side d'=</source>
        <translation>边 d'=</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>四边形(菱形)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>不是菱形</translation>
    </message>
    <message>
        <source>Side a ; Side h</source>
        <translation>边 a ; 边 h</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>边 h=</translation>
    </message>
    <message>
        <source>Side m ; Side n</source>
        <translation>边 m ; 边 n</translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation>边 m=</translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation>边 n=</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>四边形(正方形)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>不是正方形</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>边 a = 边 b = 边 c = 边 d</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>四边形(梯形)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>不是梯形</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side h</source>
        <translation>边 a ; 边 b ; 边 h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>边 b = 边 d ( 边 a &gt; 边 c )</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>圆(圆)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>不是圆</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇形</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>圆(扇形)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>不是扇形</translation>
    </message>
    <message>
        <source>Radius ; Central Angle</source>
        <translation>半径 ; 圆心角</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>圆心角=</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>长方体</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <translation>立体几何</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>长方体(长方体)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>不是长方体</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Height</source>
        <translation>边 a ; 边 b ; 高</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>正方体</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>长方体(正方体)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>不是正方体</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>边 a = 边 b = 边 h</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>不是圆柱</translation>
    </message>
    <message>
        <source>Radius ; Height</source>
        <translation>半径 ; 高</translation>
    </message>
    <message>
        <source>Diameter ; Height</source>
        <translation>直径 ; 高</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>不是圆锥</translation>
    </message>
    <message>
        <source>Radius ; Generatrix</source>
        <translation>半径 ; 母线</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( 边 r &lt; 边 l )</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>边 l=</translation>
    </message>
    <message>
        <source>Diameter ; Generatrix</source>
        <translation>直径 ; 母线</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( 边 d / 2 &lt; 边 l )</translation>
    </message>
    <message>
        <source>Height ; Generatrix</source>
        <translation>高 ; 母线</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( 边 h &lt; 边 l )</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <translation>圆台</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>圆台</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>不是圆台</translation>
    </message>
    <message>
        <source>Side r ; Side R ; Height</source>
        <translation>边 r ; 边 R ; 高</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( 边 r &lt; 边 R )</translation>
    </message>
    <message>
        <source>Side r ; Side R ; Generatrix</source>
        <translation>边 r ; 边 R ; 母线</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Not a Sphere</source>
        <translation>不是球</translation>
    </message>
    <message>
        <source>Cut-text(%1)(&amp;T)</source>
        <translation>剪切文本 %1(&amp;T)</translation>
    </message>
    <message>
        <source>Copy-text(%1)(&amp;C)</source>
        <translation>复制文本 %1(&amp;C)</translation>
    </message>
    <message>
        <source>Paste-text(%1)(&amp;P)</source>
        <translation>粘贴到文本 %1(&amp;P)</translation>
    </message>
    <message>
        <source>Delete-text(%1)(&amp;D)</source>
        <translation>删除文本 %1(&amp;D)</translation>
    </message>
    <message>
        <source>Triangle(Triangle;RightTriangle;EquilateralTriangle)</source>
        <translation>三角形（三角形；直角三角形；等边三角形）</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle;Rhombus;Square;Trapezium)</source>
        <translation>四边形（长方形；菱形；正方形；梯形）</translation>
    </message>
    <message>
        <source>Circle(Circle;Sector)</source>
        <translation>圆（圆；扇形）</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid;Cube)</source>
        <translation>长方体（长方体；正方体）</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>正多边形</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <translation>不是正多边形</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <translation>内角和*</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Type the measures and calculate to draw the figure to scale</source>
        <translation>输入数据并计算后，按比例画出图形</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>geometry card</name>
    <message>
        <source>Determine</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>边 a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>边 b</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>弧长</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>表面积</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>底面积</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>母线</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>geometry::FormulaViewer</name>
    <message>
        <source>Formulas</source>
        <translation>公式</translation>
    </message>
</context>
<context>
    <name>geometry::GeometryPanel</name>
    <message>
        <source>Plane Geometry</source>
        <translation>平面几何</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <translation>立体几何</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>类型*</translation>
    </message>
    <message>
        <source>Method*</source>
        <translation>方法*</translation>
    </message>
    <message>
        <source>Sqr(x)</source>
        <translation>Sqr(x)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Back Space</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>输入框 %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>Sqr(x) </source>
        <translation>Sqr(x) </translation>
    </message>
    <message>
        <source>Lock </source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Slot %1 </source>
        <translation>输入框 %1 </translation>
    </message>
</context>
<context>
    <name>geometry::PolygonWindow</name>
    <message>
        <source>Torvane 几何计算器 - Regular Polygon Calculator</source>
        <translation>Torvane 几何计算器 - 正多边形计算器</translation>
    </message>
    <message>
        <source>Sides*</source>
        <translation>边数*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>边长 a</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>边数</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>geometry::ResultCard</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
</context>
<context>
    <name>geometry::ScaleFigure</name>
    <message>
        <source>Figure to scale</source>
        <translation>按比例绘制的图形</translation>
    </message>
    <message>
        <source>Drawn to scale</source>
        <translation>按比例绘制</translation>
    </message>
    <message>
        <source>right angle marked</source>
        <translation>已标出直角</translation>
    </message>
</context>
<context>
    <name>geometry::WorkingWindow</name>
    <message>
        <source>Torvane 几何计算器 - Working</source>
        <translation>Torvane 几何计算器 - 解题过程</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>解题过程</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>单位(&amp;U)：</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>保存解题过程</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>打印解题过程</translation>
    </message>
    <message>
        <source>Calculate to see the working.</source>
        <translation>计算后即可看到解题过程。</translation>
    </message>
    <message>
        <source>New working: </source>
        <translation>新的解题过程：</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Could not print the working</source>
        <translation>无法打印解题过程</translation>
    </message>
    <message>
        <source>Figure to scale</source>
        <translation>按比例绘制的图形</translation>
    </message>
</context>
</TS>