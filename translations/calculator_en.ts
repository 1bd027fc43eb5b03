<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>calculator::CalculatorWindow</name>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="106"/>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="135"/>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="144"/>
        <source>Process line</source>
        <translation>Process line</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="195"/>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="197"/>
        <source>Paste(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="198"/>
        <source>Clear(&amp;L)</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="201"/>
        <source>Options(&amp;O)</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="212"/>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="221"/>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="236"/>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="237"/>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="244"/>
        <source>School mode</source>
        <translation>School mode</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="250"/>
        <source>Exact or decimal (S⇔D)</source>
        <translation>Exact or decimal (S⇔D)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="253"/>
        <source>Save tape(&amp;S)...</source>
        <translation>&amp;Save tape...</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="255"/>
        <source>Tape to editor(&amp;E)</source>
        <translation>Tape to &amp;editor</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/calculatorwindow.cpp" line="265"/>
        <source>School(&amp;S)</source>
        <translation>&amp;School</translation>
    </message>
</context>
<context>
    <name>calculator::Keys</name>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="28"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="47"/>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="29"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="27"/>
        <source>Sine</source>
        <translation>Sine</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="33"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="54"/>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="34"/>
        <source>Clear entry</source>
        <translation>Clear entry</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="35"/>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="36"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="28"/>
        <source>Cosine</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="40"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="44"/>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="41"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="35"/>
        <source>Back space</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="42"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="49"/>
        <source>Square root</source>
        <translation>Square root</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="43"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="29"/>
        <source>Tangent</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="47"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="34"/>
        <source>Times</source>
        <translation>Times</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="48"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="45"/>
        <source>Equals</source>
        <translation>Equals</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="49"/>
        <source>Reciprocal</source>
        <translation>Reciprocal</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="50"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="58"/>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="52"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="62"/>
        <source>Change sign</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="53"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="61"/>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/keypad.cpp" line="54"/>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="24"/>
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="17"/>
        <source>Memory clear</source>
        <translation>Memory clear</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="18"/>
        <source>Memory recall</source>
        <translation>Memory recall</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="19"/>
        <source>Memory plus</source>
        <translation>Memory plus</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="20"/>
        <source>Memory minus</source>
        <translation>Memory minus</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="21"/>
        <source>Opening bracket</source>
        <translation>Opening bracket</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="22"/>
        <source>Closing bracket</source>
        <translation>Closing bracket</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="23"/>
        <source>Exact or decimal</source>
        <translation>Exact or decimal</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="25"/>
        <source>All clear</source>
        <translation>All clear</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="30"/>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="37"/>
        <source>Inverse sine</source>
        <translation>Inverse sine</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="38"/>
        <source>Inverse cosine</source>
        <translation>Inverse cosine</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="39"/>
        <source>Inverse tangent</source>
        <translation>Inverse tangent</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="40"/>
        <source>Euler&apos;s number e</source>
        <translation>Euler&apos;s number e</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="48"/>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="50"/>
        <source>Cube root</source>
        <translation>Cube root</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="56"/>
        <source>Natural logarithm</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="57"/>
        <source>Common logarithm</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <location filename="../src/calculator/logic/schoolkeys.cpp" line="59"/>
        <source>Last answer</source>
        <translation>Last answer</translation>
    </message>
</context>
<context>
    <name>calculator::SchoolPanel</name>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="99"/>
        <source>at %1: %2</source>
        <translation>at %1: %2</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="132"/>
        <source>Angle unit</source>
        <translation>Angle unit</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="136"/>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="141"/>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="150"/>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="154"/>
        <source>Other form or place</source>
        <translation>Other form or place</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="206"/>
        <source>Tape</source>
        <translation>Tape</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="227"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="228"/>
        <source>Save tape...</source>
        <translation>Save tape...</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="229"/>
        <source>To editor</source>
        <translation>To editor</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="296"/>
        <source>The expression is too long (at most %1 characters)</source>
        <translation>The expression is too long (at most %1 characters)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="308"/>
        <source>Too long to paste: %1 characters (the expression holds at most %2)</source>
        <translation>Too long to paste: %1 characters (the expression holds at most %2)</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="360"/>
        <source>Equals %1</source>
        <translation>Equals %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="361"/>
        <source>Equals %1, %2</source>
        <translation>Equals %1, %2</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="381"/>
        <source>%1, at character %2</source>
        <translation>%1, at character %2</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="419"/>
        <source>Memory unchanged: %1</source>
        <translation>Memory unchanged: %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="429"/>
        <source>Memory holds %1</source>
        <translation>Memory holds %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="430"/>
        <source>Memory empty</source>
        <translation>Memory empty</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="487"/>
        <source>Text (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Text (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="490"/>
        <source>Tape not saved</source>
        <translation>Tape not saved</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="495"/>
        <source>Tape not saved: %1</source>
        <translation>Tape not saved: %1</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="500"/>
        <source>Tape saved</source>
        <translation>Tape saved</translation>
    </message>
    <message>
        <location filename="../src/calculator/ui/schoolpanel.cpp" line="503"/>
        <source>Tape saved to %1</source>
        <translation>Tape saved to %1</translation>
    </message>
</context>
</TS>
