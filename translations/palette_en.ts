<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>palette::Board</name>
    <message>
        <location filename="../src/palette/ui/board.cpp" line="25" />
        <source>Drawing Board</source>
        <translation>Drawing Board</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/board_tools.cpp" line="171" />
        <source>Type the text; Enter places it, Escape cancels</source>
        <translation>Type the text; Enter places it, Escape cancels</translation>
    </message>
</context>
<context>
    <name>palette::PaletteWindow</name>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="36" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="68" />
        <source>File(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="71" />
        <source>New(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="72" />
        <source>Open(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="75" />
        <source>Save As(&amp;E)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="79" />
        <source>Exit(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="82" />
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="85" />
        <source>Undo(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="86" />
        <source>Redo(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="89" />
        <source>Paste Picture(&amp;P)</source>
        <translation>&amp;Paste Picture</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="92" />
        <source>Coordinate(&amp;C)</source>
        <translation>&amp;Coordinate Axes</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="94" />
        <source>Clear(&amp;L)</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="101" />
        <source>Tools(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="103" />
        <source>Options(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="179" />
        <source>No recovery copies (%1)</source>
        <translation>No recovery copies (%1)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="245" />
        <source>JPEG|*.jpg|BMP|*.bmp|PNG|*.png</source>
        <translation>JPEG|*.jpg|BMP|*.bmp|PNG|*.png</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="270" />
        <source>Could not open %1</source>
        <translation>Could not open %1</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="285" />
        <source>Could not save %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="289" />
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="25" />
        <source>Draw(&amp;D)</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="33" />
        <source>Pen(&amp;P)</source>
        <translation>&amp;Pen</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="34" />
        <source>Line Segment(&amp;L)</source>
        <translation>&amp;Line Segment</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="35" />
        <source>Arrow(&amp;A)</source>
        <translation>&amp;Arrow</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="36" />
        <source>Rectangle(&amp;R)</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="37" />
        <source>Circle(&amp;C)</source>
        <translation>&amp;Circle</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="38" />
        <source>Text(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="53" />
        <source>View(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="55" />
        <source>Squared Paper(&amp;S)</source>
        <translation>&amp;Squared Paper</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="61" />
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="147" />
        <source>Squares of %1 Pixels</source>
        <translation>Squares of %1 Pixels</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="73" />
        <source>Squared Paper in Saved Pictures(&amp;I)</source>
        <translation>Squared Paper in Saved P&amp;ictures</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="75" />
        <source>Snap to Grid Points(&amp;N)</source>
        <translation>Snap to Grid Poi&amp;nts</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="98" />
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
</context>
<context>
    <name>palette::Shapes</name>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="32" />
        <source>squares</source>
        <translation>squares</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="125" />
        <source>Length %1 %2, angle %3°</source>
        <translation>Length %1 %2, angle %3°</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="129" />
        <source>Width %1 × height %2 %3</source>
        <translation>Width %1 × height %2 %3</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="132" />
        <source>Radius %1 %2</source>
        <translation>Radius %1 %2</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="167" />
        <source>Cross-hair at %1, %2 squares</source>
        <translation>Cross-hair at %1, %2 squares</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="171" />
        <source>Cross-hair at %1, %2 px</source>
        <translation>Cross-hair at %1, %2 px</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="173" />
        <source>%1, drawing</source>
        <translation>%1, drawing</translation>
    </message>
</context>
</TS>
