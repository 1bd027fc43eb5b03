<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>palette::Board</name>
    <message>
        <location filename="../src/palette/ui/board.cpp" line="25" />
        <source>Drawing Board</source>
        <translation>画板</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/board_tools.cpp" line="171" />
        <source>Type the text; Enter places it, Escape cancels</source>
        <translation>输入文字；按回车键放下，按 Esc 键取消</translation>
    </message>
</context>
<context>
    <name>palette::PaletteWindow</name>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="36" />
        <source>Palette</source>
        <translation>画板</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="68" />
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="71" />
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="72" />
        <source>Open(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="75" />
        <source>Save As(&amp;E)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="79" />
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="82" />
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="85" />
        <source>Undo(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="86" />
        <source>Redo(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="89" />
        <source>Paste Picture(&amp;P)</source>
        <translation>粘贴图片(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="92" />
        <source>Coordinate(&amp;C)</source>
        <translation>坐标系(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="94" />
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="101" />
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="103" />
        <source>Options(&amp;O)...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="179" />
        <source>No recovery copies (%1)</source>
        <translation>不能保留恢复副本（%1）</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="245" />
        <source>JPEG|*.jpg|BMP|*.bmp|PNG|*.png</source>
        <translation>JPEG|*.jpg|BMP|*.bmp|PNG|*.png</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="270" />
        <source>Could not open %1</source>
        <translation>未能打开 %1</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="285" />
        <source>Could not save %1: %2</source>
        <translation>未能保存 %1：%2</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow.cpp" line="289" />
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="25" />
        <source>Draw(&amp;D)</source>
        <translation>绘图(&amp;D)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="33" />
        <source>Pen(&amp;P)</source>
        <translation>画笔(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="34" />
        <source>Line Segment(&amp;L)</source>
        <translation>线段(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="35" />
        <source>Arrow(&amp;A)</source>
        <translation>箭头(&amp;A)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="36" />
        <source>Rectangle(&amp;R)</source>
        <translation>矩形(&amp;R)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="37" />
        <source>Circle(&amp;C)</source>
        <translation>圆(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="38" />
        <source>Text(&amp;T)</source>
        <translation>文字(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="53" />
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="55" />
        <source>Squared Paper(&amp;S)</source>
        <translation>方格纸(&amp;S)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="61" />
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="147" />
        <source>Squares of %1 Pixels</source>
        <translation>方格边长 %1 像素</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="73" />
        <source>Squared Paper in Saved Pictures(&amp;I)</source>
        <translation>保存的图片带方格(&amp;I)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="75" />
        <source>Snap to Grid Points(&amp;N)</source>
        <translation>对齐格点(&amp;N)</translation>
    </message>
    <message>
        <location filename="../src/palette/ui/palettewindow_drawing.cpp" line="98" />
        <source>Drawing</source>
        <translation>绘图工具</translation>
    </message>
</context>
<context>
    <name>palette::Shapes</name>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="32" />
        <source>squares</source>
        <translation>格</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="125" />
        <source>Length %1 %2, angle %3°</source>
        <translation>长 %1 %2，角 %3°</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="129" />
        <source>Width %1 × height %2 %3</source>
        <translation>宽 %1 × 高 %2 %3</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="132" />
        <source>Radius %1 %2</source>
        <translation>半径 %1 %2</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="167" />
        <source>Cross-hair at %1, %2 squares</source>
        <translation>十字光标在 %1, %2 格</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="171" />
        <source>Cross-hair at %1, %2 px</source>
        <translation>十字光标在 %1, %2 像素</translation>
    </message>
    <message>
        <location filename="../src/palette/logic/shapes.cpp" line="173" />
        <source>%1, drawing</source>
        <translation>%1，正在绘制</translation>
    </message>
</context>
</TS>
