// The compiled form: the tree flattened into a program for a stack machine
// (operands first, then the operation), with the parts that do not depend on
// x computed once. Many x at once run the program a block at a time, each
// instruction over the whole block, so the dispatch is paid once per block.
// Every instruction uses the shared arithmetic and turns a failure, an
// infinity or a not-a-number into not-a-number, so the result is the checked
// evaluation's number, or not-a-number exactly where that fails.
#include "expression/logic/expression.h"
#include "expression/logic/operations.h"

#include <array>

namespace expression {

namespace {

// constant and variable push one value; negate, factorial, percent and function replace the top
// value; the binary operations take two.
enum class Op {
    constant,
    variable,
    negate,
    add,
    subtract,
    multiply,
    divide,
    power,
    factorial,
    percent,
    function,
    logBase
};

// A binary operation may take one operand from the instruction's constant
// (x^2, 2x, x-3, 1/x) instead of the stack.
enum class Operand { stack, rightConstant, leftConstant };

// function is read only by Op::function; constant is either the pushed value or a binary
// operation's built-in operand; operand matters only for binary operations.
struct Instruction {
    Op op = Op::constant;
    Function function = Function::sin;
    double constant = 0;
    Operand operand = Operand::stack;
};

// Infinities and not-a-number all become not-a-number.
inline double finiteOrNaN(double value)
{
    return std::isfinite(value) ? value : detail::notANumber;
}

// Failure codes are dropped: a failed operation shows up only as a non-finite result, which the
// callers turn into not-a-number. Percent divides by 100, so 50% is 0.5.
inline double unary(Op op, Function function, AngleUnit angle, double a)
{
    detail::Failure ignored = detail::Failure::none;
    switch (op) {
    case Op::negate:
        return -a;
    case Op::factorial:
        return detail::factorial(a, ignored);
    case Op::percent:
        return a / 100;
    default:
        return detail::apply(function, a, angle, ignored);
    }
}

// Every binary operation other than the five named here is logBase. Overflow in plain arithmetic
// gives an infinity, which the callers catch.
inline double binary(Op op, double a, double b)
{
    detail::Failure ignored = detail::Failure::none;
    switch (op) {
    case Op::add:
        return a + b;
    case Op::subtract:
        return a - b;
    case Op::multiply:
        return a * b;
    case Op::divide:
        return detail::divide(a, b, ignored);
    case Op::power:
        return detail::power(a, b, ignored);
    default:
        return detail::logarithm(a, b, ignored);
    }
}

bool isBinary(Op op)
{
    return op == Op::add || op == Op::subtract || op == Op::multiply || op == Op::divide || op == Op::power ||
           op == Op::logBase;
}

// The number of x values in one block, which is also the length of each register row.
constexpr std::size_t blockSize = 64;

} // namespace

struct Compiled::Program {
    std::vector<Instruction> code;
    AngleUnit angle = AngleUnit::radians;
    int stackSize = 0;

    // Folds constants as the code is built. For 2*3 the code ends in [const 2, const 3], and the
    // multiply replaces both with const 6. Negating const 5 becomes const -5. A non-finite result
    // is folded to a not-a-number constant.
    void append(Instruction instruction)
    {
        const bool binaryOp = isBinary(instruction.op);
        const std::size_t operands = instruction.op == Op::constant || instruction.op == Op::variable ? 0
                                     : binaryOp                                                       ? 2
                                                                                                      : 1;
        // Operands that are constants are the last instructions: compute now.
        const std::size_t n = code.size();
        // n >= operands keeps the check from reading before the start of the code.
        if (operands > 0 && n >= operands &&
            std::all_of(code.end() - long(operands), code.end(),
                        [](const Instruction& i) { return i.op == Op::constant; })) {
            const double value =
                binaryOp ? binary(instruction.op, code[n - 2].constant, code[n - 1].constant)
                         : unary(instruction.op, instruction.function, angle, code[n - 1].constant);
            code.resize(n - operands);
            instruction = Instruction{Op::constant, Function::sin, finiteOrNaN(value)};
        }
        code.push_back(instruction);
    }

    // The two operands are compiled first, and then a single-constant operand moves into the
    // operation. For x^2, [variable, const 2] becomes [variable, power with right constant 2]. For
    // 2*x, [const 2, variable] becomes [variable, multiply with left constant 2]. When both sides
    // are constants, append folds them. A side like (1+2) counts as constant because it was
    // already folded to one instruction.
    void compileBinary(const Node& node, Op op)
    {
        const std::size_t start = code.size();
        compile(node.children[0]);
        const std::size_t middle = code.size();
        compile(node.children[1]);
        const bool leftConstant = middle - start == 1 && code[start].op == Op::constant;
        const bool rightConstant = code.size() - middle == 1 && code[middle].op == Op::constant;
        if (leftConstant && !rightConstant) {
            const double value = code[start].constant;
            // Erasing the leading constant shifts the right operand's code down by one; the
            // operation then finds only that operand on the stack.
            code.erase(code.begin() + long(start));
            code.push_back(Instruction{op, Function::sin, value, Operand::leftConstant});
        } else if (rightConstant && !leftConstant) {
            const double value = code.back().constant;
            code.back() = Instruction{op, Function::sin, value, Operand::rightConstant};
        } else {
            append({op});
        }
    }

    // Binary kinds, including the two-argument logBase function, go through compileBinary and
    // return. Every other node compiles its children first, then appends its own instruction, in
    // postfix order.
    void compile(const Node& node)
    {
        switch (node.kind) {
        case NodeKind::add:
            return compileBinary(node, Op::add);
        case NodeKind::subtract:
            return compileBinary(node, Op::subtract);
        case NodeKind::multiply:
            return compileBinary(node, Op::multiply);
        case NodeKind::divide:
            return compileBinary(node, Op::divide);
        case NodeKind::power:
            return compileBinary(node, Op::power);
        case NodeKind::function:
            if (node.function == Function::logBase)
                return compileBinary(node, Op::logBase);
            break;
        default:
            break;
        }
        for (const Node& child : node.children)
            compile(child);
        switch (node.kind) {
        case NodeKind::number:
            append({Op::constant, Function::sin, finiteOrNaN(node.value)});
            break;
        case NodeKind::variable:
            append({Op::variable});
            break;
        case NodeKind::ans:
            append({Op::constant, Function::sin, 0}); // a plotted function has no previous result
            break;
        case NodeKind::constant:
            append({Op::constant, Function::sin, detail::constantValue(node.constant)});
            break;
        case NodeKind::negate:
            append({Op::negate});
            break;
        case NodeKind::factorial:
            append({Op::factorial});
            break;
        case NodeKind::percent:
            append({Op::percent});
            break;
        case NodeKind::function:
            append({Op::function, node.function});
            break;
        // Any other kind adds no instruction of its own.
        default:
            break;
        }
    }

    // The height of the stack the program needs.
    void measure()
    {
        // Constants and variables push one value; a binary operation taking both operands from the
        // stack nets one pop; operations with a built-in constant and unary operations leave the
        // depth unchanged. For x^2+x, [variable, power rc 2, variable, add] gives depths 1, 1, 2,
        // 1, so stackSize is 2.
        int depth = 0;
        for (const Instruction& instruction : code) {
            if (instruction.op == Op::constant || instruction.op == Op::variable)
                ++depth;
            else if (isBinary(instruction.op) && instruction.operand == Operand::stack)
                --depth;
            stackSize = std::max(stackSize, depth);
        }
    }

    // Evaluates one x, returning not-a-number as soon as any step is non-finite; the result is
    // left in stack[0].
    double run(double x) const
    {
        std::array<double, maxDepth + 2> stack;
        int top = 0;
        for (const Instruction& instruction : code) {
            double value = 0;
            switch (instruction.op) {
            case Op::constant:
                value = instruction.constant;
                break;
            case Op::variable:
                value = x;
                break;
            case Op::add:
            case Op::subtract:
            case Op::multiply:
            case Op::divide:
            case Op::power:
            case Op::logBase:
                switch (instruction.operand) {
                case Operand::stack:
                    // For example, with stack [a, b] and top 2, top becomes 1, value is binary(a,
                    // b), top then drops to 0, and the push below leaves [value] with top 1.
                    --top;
                    value = binary(instruction.op, stack[top - 1], stack[top]);
                    break;
                case Operand::rightConstant:
                    value = binary(instruction.op, stack[top - 1], instruction.constant);
                    break;
                case Operand::leftConstant:
                    value = binary(instruction.op, instruction.constant, stack[top - 1]);
                    break;
                }
                --top;
                break;
            default:
                // Pops the operand; the push below puts the result in its place.
                --top;
                value = unary(instruction.op, instruction.function, angle, stack[top]);
                break;
            }
            if (!std::isfinite(value))
                return detail::notANumber;
            stack[top++] = value;
        }
        return stack[0];
    }

    // a[i] = op(a[i], b[i]) over a block, b from the stack or a constant.
    template <typename Operation>
    static void binaryBlock(const Instruction& instruction, double* a, const double* b, std::size_t count,
                            Operation operation)
    {
        const double c = instruction.constant;
        switch (instruction.operand) {
        case Operand::stack:
            for (std::size_t i = 0; i < count; ++i)
                a[i] = finiteOrNaN(operation(a[i], b[i]));
            break;
        case Operand::rightConstant:
            for (std::size_t i = 0; i < count; ++i)
                a[i] = finiteOrNaN(operation(a[i], c));
            break;
        case Operand::leftConstant:
            for (std::size_t i = 0; i < count; ++i)
                a[i] = finiteOrNaN(operation(c, a[i]));
            break;
        }
    }

    // One block of at most blockSize values; registers holds stackSize rows.
    void runBlock(const double* xs, double* ys, std::size_t count, double* registers) const
    {
        // Each stack slot is a row of blockSize doubles, and top counts rows. Unlike run, there is
        // no early stop: a failure turns only that element into not-a-number, while the rest of
        // the block goes on.
        int top = 0;
        for (const Instruction& instruction : code) {
            const Op op = instruction.op;
            if (op == Op::constant) {
                double* row = registers + top++ * blockSize;
                std::fill(row, row + count, instruction.constant);
            } else if (op == Op::variable) {
                double* row = registers + top++ * blockSize;
                for (std::size_t i = 0; i < count; ++i)
                    row[i] = finiteOrNaN(xs[i]);
            } else if (isBinary(op)) {
                if (instruction.operand == Operand::stack)
                    --top;
                double* a = registers + (top - 1) * blockSize;
                // b is the row just above a, the right operand that was popped; its values stay in
                // memory after top is lowered.
                const double* b = a + blockSize;
                switch (op) {
                case Op::add:
                    binaryBlock(instruction, a, b, count, [](double p, double q) { return p + q; });
                    break;
                case Op::subtract:
                    binaryBlock(instruction, a, b, count, [](double p, double q) { return p - q; });
                    break;
                case Op::multiply:
                    binaryBlock(instruction, a, b, count, [](double p, double q) { return p * q; });
                    break;
                case Op::power:
                    // Squaring by a constant 2 uses a plain multiply instead of the general power
                    // routine.
                    if (instruction.operand == Operand::rightConstant && instruction.constant == 2)
                        binaryBlock(instruction, a, b, count, [](double p, double) { return p * p; });
                    else
                        binaryBlock(instruction, a, b, count,
                                    [](double p, double q) { return binary(Op::power, p, q); });
                    break;
                default:
                    binaryBlock(instruction, a, b, count,
                                [op](double p, double q) { return binary(op, p, q); });
                    break;
                }
            } else {
                // Unary operations rewrite the top row in place, and top stays the same.
                double* a = registers + (top - 1) * blockSize;
                if (op == Op::function) {
                    const Function function = instruction.function;
                    for (std::size_t i = 0; i < count; ++i) {
                        detail::Failure ignored = detail::Failure::none;
                        a[i] = finiteOrNaN(detail::apply(function, a[i], angle, ignored));
                    }
                } else {
                    for (std::size_t i = 0; i < count; ++i)
                        a[i] = finiteOrNaN(unary(op, instruction.function, angle, a[i]));
                }
            }
        }
        // The finished result sits in row 0; only its first count values are copied out.
        std::copy(registers, registers + count, ys);
    }
};

// measure must run after compile, since it reads the finished code to set stackSize.
Compiled::Compiled(const Expression& expression, AngleUnit angle) : program_(std::make_unique<Program>())
{
    program_->angle = angle;
    program_->compile(expression.root());
    program_->measure();
}

Compiled::~Compiled() = default;
// A copy builds its own Program, so copies never share compiled code.
Compiled::Compiled(const Compiled& other) : program_(std::make_unique<Program>(*other.program_)) {}
Compiled& Compiled::operator=(const Compiled& other)
{
    if (this != &other)
        program_ = std::make_unique<Program>(*other.program_);
    return *this;
}
Compiled::Compiled(Compiled&&) noexcept = default;
Compiled& Compiled::operator=(Compiled&&) noexcept = default;

double Compiled::operator()(double x) const
{
    // A non-finite x becomes not-a-number before the program runs.
    return program_->run(finiteOrNaN(x));
}

void Compiled::evaluate(const double* xs, double* ys, std::size_t count) const
{
    // Registers are allocated once per call and reused for every block, with at least one row even
    // when stackSize is 0. For example, a count of 150 runs blocks of 64, 64 and 22.
    std::vector<double> registers(std::size_t(std::max(program_->stackSize, 1)) * blockSize);
    for (std::size_t start = 0; start < count; start += blockSize)
        program_->runBlock(xs + start, ys + start, std::min(blockSize, count - start), registers.data());
}

} // namespace expression
