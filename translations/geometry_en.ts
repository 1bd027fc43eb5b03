<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>geometry</name>
    <message>
        <source>Square*</source>
        <translation>Area*</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>Perimeter*</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>Hypotenuse*</translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation>Diagonal*</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>Diameter*</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>Radius*</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>Arc Length*</translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation>Volume*</translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation>Surface Area*</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>Base Area*</translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation>Determine*</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>Side a*</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>Side b*</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>Side h*</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>Slant Height*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Side a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Side b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Side c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>Side d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Side h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Generatrix</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <translation>  Central        Angle</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Side r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Side R</translation>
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
        <translation>Side m</translation>
    </message>
    <message>
        <source>Side n</source>
        <translation>Side n</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <translation>Plane Geometry</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>Triangle(Triangle)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>Not a Triangle</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side c</source>
        <translation>Side a ; Side b ; Side c</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>Side a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>Side b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>Side c=</translation>
    </message>
    <message>
        <source>A ; Side b ; Side c</source>
        <translation>A ; Side b ; Side c</translation>
    </message>
    <message>
        <source>( A &lt; 180 )</source>
        <translation>( A &lt; 180 )</translation>
    </message>
    <message>
        <source>Side a ; B ; Side c</source>
        <translation>Side a ; B ; Side c</translation>
    </message>
    <message>
        <source>( B &lt; 180 )</source>
        <translation>( B &lt; 180 )</translation>
    </message>
    <message>
        <source>Side a ; Side b ; C</source>
        <translation>Side a ; Side b ; C</translation>
    </message>
    <message>
        <source>( C &lt; 180 )</source>
        <translation>( C &lt; 180 )</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>Right Triangle</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>Triangle(Right Triangle)</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( Side a &lt; Side c ; Side b &lt; Side c )</translation>
    </message>
    <message>
        <source>Side a ; A</source>
        <translation>Side a ; A</translation>
    </message>
    <message>
        <source>( A &lt; 90 )</source>
        <translation>( A &lt; 90 )</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>Equilateral Triangle</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>Triangle(Equilateral Triangle)</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>Side a = Side b = Side c</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>Side r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>Side R=</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>Quadrilateral</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>Quadrilateral(Rectangle)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>Not a Rectangle</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side c ; Side d</source>
        <translation>Side a ; Side b ; Side c ; Side d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>Side a = Side c ; Side b = Side d</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>Side d=</translation>
    </message>
    <message>
        <source>Side a ; Diagonal</source>
        <translation>Side a ; Diagonal</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d' )</source>
        <translation>Side a = Side c ; Side b = Side d ( Side a &lt; Side d' )</translation>
    </message>
    <message>
        <source>Side d'=</source>
        <translation>Side d'=</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>Quadrilateral(Rhombus)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>Not a Rhombus</translation>
    </message>
    <message>
        <source>Side a ; Side h</source>
        <translation>Side a ; Side h</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>Side h=</translation>
    </message>
    <message>
        <source>Side m ; Side n</source>
        <translation>Side m ; Side n</translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation>Side m=</translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation>Side n=</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>Quadrilateral(Square)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>Not a Square</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>Side a = Side b = Side c = Side d</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>Quadrilateral(Trapezium)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>Not a Trapezium</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Side h</source>
        <translation>Side a ; Side b ; Side h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>Side b = Side d ( Side a &gt; Side c )</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>Circle(Circle)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>Not a Circle</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>Circle(Sector)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>Not a Sector</translation>
    </message>
    <message>
        <source>Radius ; Central Angle</source>
        <translation>Radius ; Central Angle</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>Central Angle=</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <translation>Solid Geometry</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>Cuboid(Cuboid)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>Not a Cuboid</translation>
    </message>
    <message>
        <source>Side a ; Side b ; Height</source>
        <translation>Side a ; Side b ; Height</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>Cuboid(Cube)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>Not a Cube</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>Side a = Side b = Side h</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <translation>      Circular                Cylinder</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>Circular Cylinder</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>Not a Circular Cylinder</translation>
    </message>
    <message>
        <source>Radius ; Height</source>
        <translation>Radius ; Height</translation>
    </message>
    <message>
        <source>Diameter ; Height</source>
        <translation>Diameter ; Height</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>Circular Cone</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>Not a Circular Cone</translation>
    </message>
    <message>
        <source>Radius ; Generatrix</source>
        <translation>Radius ; Generatrix</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( Side r &lt; Side l )</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>Side l=</translation>
    </message>
    <message>
        <source>Diameter ; Generatrix</source>
        <translation>Diameter ; Generatrix</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( Side d / 2 &lt; Side l )</translation>
    </message>
    <message>
        <source>Height ; Generatrix</source>
        <translation>Height ; Generatrix</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( Side h &lt; Side l )</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <translation>   Frustum of a              Cone</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>Frustum of a Cone</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>Not a Frustum of a Cone</translation>
    </message>
    <message>
        <source>Side r ; Side R ; Height</source>
        <translation>Side r ; Side R ; Height</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( Side r &lt; Side R )</translation>
    </message>
    <message>
        <source>Side r ; Side R ; Generatrix</source>
        <translation>Side r ; Side R ; Generatrix</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Not a Sphere</source>
        <translation>Not a Sphere</translation>
    </message>
    <message>
        <source>Cut-text(%1)(&amp;T)</source>
        <translation>Cu&amp;t text %1</translation>
    </message>
    <message>
        <source>Copy-text(%1)(&amp;C)</source>
        <translation>&amp;Copy text %1</translation>
    </message>
    <message>
        <source>Paste-text(%1)(&amp;P)</source>
        <translation>&amp;Paste into text %1</translation>
    </message>
    <message>
        <source>Delete-text(%1)(&amp;D)</source>
        <translation>&amp;Delete text %1</translation>
    </message>
    <message>
        <source>Triangle(Triangle;RightTriangle;EquilateralTriangle)</source>
        <translation>Triangle (Triangle; Right Triangle; Equilateral Triangle)</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle;Rhombus;Square;Trapezium)</source>
        <translation>Quadrilateral (Rectangle; Rhombus; Square; Trapezium)</translation>
    </message>
    <message>
        <source>Circle(Circle;Sector)</source>
        <translation>Circle (Circle; Sector)</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid;Cube)</source>
        <translation>Cuboid (Cuboid; Cube)</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Regular Polygon</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <translation>Not a Regular Polygon</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <translation>Sum of Interior Angles*</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Type the measures and calculate to draw the figure to scale</source>
        <translation>Type the measures and calculate to draw the figure to scale</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>geometry card</name>
    <message>
        <source>Determine</source>
        <translation>Determination</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Side a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Side b</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>Arc length</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Surface Area</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Base Area</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Generatrix</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>geometry::FormulaViewer</name>
    <message>
        <source>Formulas</source>
        <translation>Formulas</translation>
    </message>
</context>
<context>
    <name>geometry::GeometryPanel</name>
    <message>
        <source>Plane Geometry</source>
        <translation>Plane Geometry</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <translation>Solid Geometry</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Type*</translation>
    </message>
    <message>
        <source>Method*</source>
        <translation>Method*</translation>
    </message>
    <message>
        <source>Sqr(x)</source>
        <translation>Sqr(x)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Back Space</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>Sqr(x) </source>
        <translation>Sqr(x) </translation>
    </message>
    <message>
        <source>Lock </source>
        <translation>Lock </translation>
    </message>
    <message>
        <source>Slot %1 </source>
        <translation>Slot %1 </translation>
    </message>
</context>
<context>
    <name>geometry::PolygonWindow</name>
    <message>
        <source>Torvane 几何计算器 - Regular Polygon Calculator</source>
        <translation>Torvane Geometry Calculator - Regular Polygon Calculator</translation>
    </message>
    <message>
        <source>Sides*</source>
        <translation>Sides*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Side a</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Number of sides</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>geometry::ResultCard</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Not saved: %1</translation>
    </message>
</context>
<context>
    <name>geometry::ScaleFigure</name>
    <message>
        <source>Figure to scale</source>
        <translation>Figure to scale</translation>
    </message>
    <message>
        <source>Drawn to scale</source>
        <translation>Drawn to scale</translation>
    </message>
    <message>
        <source>right angle marked</source>
        <translation>right angle marked</translation>
    </message>
</context>
<context>
    <name>geometry::WorkingWindow</name>
    <message>
        <source>Torvane 几何计算器 - Working</source>
        <translation>Torvane Geometry Calculator - Working</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>&amp;Units:</source>
        <translation>&amp;Units:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Save the working</source>
        <translation>Save the working</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Print the working</source>
        <translation>Print the working</translation>
    </message>
    <message>
        <source>Calculate to see the working.</source>
        <translation>Calculate to see the working.</translation>
    </message>
    <message>
        <source>New working: </source>
        <translation>New working: </translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Could not print the working</source>
        <translation>Could not print the working</translation>
    </message>
    <message>
        <source>Figure to scale</source>
        <translation>Figure to scale</translation>
    </message>
</context>
</TS>