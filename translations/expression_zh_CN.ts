<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>expression::Messages</name>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="13" />
        <source>Division by zero</source>
        <translation>除数为零</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="14" />
        <source>Square root of a negative number</source>
        <translation>负数不能开平方</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="15" />
        <source>Logarithm of zero or a negative number</source>
        <translation>零和负数没有对数</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="16" />
        <source>The base of a logarithm must be positive and not 1</source>
        <translation>对数的底必须是正数且不等于 1</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="17" />
        <source>A negative number to a power that is not whole</source>
        <translation>负数的非整数次幂没有定义</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="18" />
        <source>The tangent of this angle is undefined</source>
        <translation>这个角的正切没有定义</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="19" />
        <source>Factorial needs a whole number that is not negative</source>
        <translation>阶乘只对非负整数有定义</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="20" />
        <source>Result too large</source>
        <translation>结果太大</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="21" />
        <source>Angle too large</source>
        <translation>角太大</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="22" />
        <source>The result is undefined</source>
        <translation>结果没有定义</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="23" />
        <source>Number too large</source>
        <translation>数太大</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="24" />
        <source>Unexpected '%1'</source>
        <translation>多余的“%1”</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="25" />
        <source>Unexpected character '%1'</source>
        <translation>不能识别的字符“%1”</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="26" />
        <source>Unknown name '%1'</source>
        <translation>未知的名称“%1”</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="27" />
        <source>Unmatched ')'</source>
        <translation>“)”没有配对</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="28" />
        <source>Unmatched '|'</source>
        <translation>“|”没有配对</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="29" />
        <source>Too deeply nested (more than %1 levels)</source>
        <translation>嵌套太深（超过 %1 层）</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="30" />
        <source>The expression ends too early</source>
        <translation>算式不完整</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="31" />
        <source>Missing a number before ')'</source>
        <translation>“)”前缺少数</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="32" />
        <source>Missing an operator before '%1'</source>
        <translation>“%1”前缺少运算符</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="33" />
        <source>Missing ')'</source>
        <translation>缺少“)”</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="34" />
        <source>Missing closing '|'</source>
        <translation>缺少后面的“|”</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="35" />
        <source>%1 takes one argument</source>
        <translation>%1只有一个自变量</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="36" />
        <source>This function</source>
        <translation>这个函数</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="37" />
        <source>The expression is too long (more than %1 characters)</source>
        <translation>算式太长（超过 %1 个字符）</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="38" />
        <source>The expression is empty</source>
        <translation>算式为空</translation>
    </message>
    <message>
        <location filename="../src/expression/logic/messages.cpp" line="40" />
        <source>Ans is too large to calculate with</source>
        <translation>Ans 太大，不能参与计算</translation>
    </message>
</context>
</TS>
