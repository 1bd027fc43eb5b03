<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>expression::Messages</name>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="13" />
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="14" />
        <source>Square root of a negative number</source>
        <translation>Square root of a negative number</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="15" />
        <source>Logarithm of zero or a negative number</source>
        <translation>Logarithm of zero or a negative number</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="16" />
        <source>The base of a logarithm must be positive and not 1</source>
        <translation>The base of a logarithm must be positive and not 1</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="17" />
        <source>A negative number to a power that is not whole</source>
        <translation>A negative number to a power that is not whole</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="18" />
        <source>The tangent of this angle is undefined</source>
        <translation>The tangent of this angle is undefined</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="19" />
        <source>Factorial needs a whole number that is not negative</source>
        <translation>Factorial needs a whole number that is not negative</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="20" />
        <source>Result too large</source>
        <translation>Result too large</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="21" />
        <source>Angle too large</source>
        <translation>Angle too large</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="22" />
        <source>The result is undefined</source>
        <translation>The result is undefined</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="23" />
        <source>Number too large</source>
        <translation>Number too large</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="24" />
        <source>Unexpected '%1'</source>
        <translation>Unexpected '%1'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="25" />
        <source>Unexpected character '%1'</source>
        <translation>Unexpected character '%1'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="26" />
        <source>Unknown name '%1'</source>
        <translation>Unknown name '%1'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="27" />
        <source>Unmatched ')'</source>
        <translation>Unmatched ')'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="28" />
        <source>Unmatched '|'</source>
        <translation>Unmatched '|'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="29" />
        <source>Too deeply nested (more than %1 levels)</source>
        <translation>Too deeply nested (more than %1 levels)</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="30" />
        <source>The expression ends too early</source>
        <translation>The expression ends too early</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="31" />
        <source>Missing a number before ')'</source>
        <translation>Missing a number before ')'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="32" />
        <source>Missing an operator before '%1'</source>
        <translation>Missing an operator before '%1'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="33" />
        <source>Missing ')'</source>
        <translation>Missing ')'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="34" />
        <source>Missing closing '|'</source>
        <translation>Missing closing '|'</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="35" />
        <source>%1 takes one argument</source>
        <translation>%1 takes one argument</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="36" />
        <source>This function</source>
        <translation>This function</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="37" />
        <source>The expression is too long (more than %1 characters)</source>
        <translation>The expression is too long (more than %1 characters)</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="38" />
        <source>The expression is empty</source>
        <translation>The expression is empty</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="40" />
        <source>Ans is too large to calculate with</source>
        <translation>Ans is too large to calculate with</translation>
    </message>
</context>
</TS>
