<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>calculator::CalculatorWindow</name>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="106"/>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="135"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="144"/>
        <source>Process line</source>
        <translation>计算过程</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="195"/>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="197"/>
        <source>Paste(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="198"/>
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="201"/>
        <source>Options(&amp;O)</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="212"/>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="221"/>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="236"/>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="237"/>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="244"/>
        <source>School mode</source>
        <translation>学校模式</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="250"/>
        <source>Exact or decimal (S⇔D)</source>
        <translation>精确值或小数 (S⇔D)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="253"/>
        <source>Save tape(&amp;S)...</source>
        <translation>保存记录(&amp;S)...</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="255"/>
        <source>Tape to editor(&amp;E)</source>
        <translation>记录送到编辑器(&amp;E)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="265"/>
        <source>School(&amp;S)</source>
        <translation>学校(&amp;S)</translation>
    </message>
</context>
<context>
    <name>calculator::Keys</name>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="28"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="47"/>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="29"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="27"/>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="33"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="54"/>
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="34"/>
        <source>Clear entry</source>
        <translation>清除输入</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="35"/>
        <source>Cube</source>
        <translation>立方</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="36"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="28"/>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="40"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="44"/>
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="41"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="35"/>
        <source>Back space</source>
        <translation>退格</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="42"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="49"/>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="43"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="29"/>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="47"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="34"/>
        <source>Times</source>
        <translation>乘</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="48"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="45"/>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="49"/>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="50"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="58"/>
        <source>Factorial</source>
        <translation>阶乘</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="52"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="62"/>
        <source>Change sign</source>
        <translation>改变符号</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="53"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="61"/>
        <source>Point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="54"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="24"/>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="17"/>
        <source>Memory clear</source>
        <translation>清除存储</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="18"/>
        <source>Memory recall</source>
        <translation>读取存储</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="19"/>
        <source>Memory plus</source>
        <translation>存储加</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="20"/>
        <source>Memory minus</source>
        <translation>存储减</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="21"/>
        <source>Opening bracket</source>
        <translation>左括号</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="22"/>
        <source>Closing bracket</source>
        <translation>右括号</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="23"/>
        <source>Exact or decimal</source>
        <translation>精确值或小数</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="25"/>
        <source>All clear</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="30"/>
        <source>Pi</source>
        <translation>圆周率 π</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="37"/>
        <source>Inverse sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="38"/>
        <source>Inverse cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="39"/>
        <source>Inverse tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="40"/>
        <source>Euler&apos;s number e</source>
        <translation>自然常数 e</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="48"/>
        <source>Power</source>
        <translation>乘方</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="50"/>
        <source>Cube root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="56"/>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="57"/>
        <source>Common logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="59"/>
        <source>Last answer</source>
        <translation>上次答案</translation>
    </message>
</context>
<context>
    <name>calculator::SchoolPanel</name>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="99"/>
        <source>at %1: %2</source>
        <translation>第 %1 个字符：%2</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="132"/>
        <source>Angle unit</source>
        <translation>角度单位</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="136"/>
        <source>Memory</source>
        <translation>存储</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="141"/>
        <source>Expression</source>
        <translation>算式</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="150"/>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="154"/>
        <source>Other form or place</source>
        <translation>另一形式</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="206"/>
        <source>Tape</source>
        <translation>记录</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="227"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="228"/>
        <source>Save tape...</source>
        <translation>保存记录...</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="229"/>
        <source>To editor</source>
        <translation>送到编辑器</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="296"/>
        <source>The expression is too long (at most %1 characters)</source>
        <translation>算式太长（最多 %1 个字符）</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="308"/>
        <source>Too long to paste: %1 characters (the expression holds at most %2)</source>
        <translation>太长，不能粘贴：%1 个字符（算式最多 %2 个字符）</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="360"/>
        <source>Equals %1</source>
        <translation>等于 %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="361"/>
        <source>Equals %1, %2</source>
        <translation>等于 %1，%2</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="381"/>
        <source>%1, at character %2</source>
        <translation>%1，在第 %2 个字符</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="419"/>
        <source>Memory unchanged: %1</source>
        <translation>存储未改变：%1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="429"/>
        <source>Memory holds %1</source>
        <translation>存储中是 %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="430"/>
        <source>Memory empty</source>
        <translation>存储为空</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="487"/>
        <source>Text (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>文本文档 (*.txt)|*.txt|所有文件 (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="490"/>
        <source>Tape not saved</source>
        <translation>记录未保存</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="495"/>
        <source>Tape not saved: %1</source>
        <translation>记录未保存：%1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="500"/>
        <source>Tape saved</source>
        <translation>记录已保存</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="503"/>
        <source>Tape saved to %1</source>
        <translation>记录已保存到 %1</translation>
    </message>
</context>
</TS>
