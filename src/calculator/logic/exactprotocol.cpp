/*
 * Turns an ExactRequest into one text line and back, and does the same for the helper's answer
 * line. writeRequest puts the angle letter first, then the expression tree, then optionally ";"
 * and the Ans tree. Nodes are written parent before children, each with its child count, so
 * readNode can rebuild a tree recursively while moving one shared token index forward. Text fields
 * are percent-encoded, so splitting on spaces and commas stays unambiguous. Every reader gives
 * nothing on any malformed token, never a partly built result.
 */
#include "calculator/logic/exactprotocol.h"

#include <QList>

namespace calculator::exactprotocol {

namespace {

using expression::AngleUnit;
using expression::Node;

void writeNode(const Node& node, QByteArray& out)
{
    // Each node token begins with a space; that space separates it from the angle letter or from
    // the previous node.
    out += ' ';
    // Seventeen significant digits are enough for any double to read back as the same value.
    // Percent-encoding the literal keeps its own spaces and commas from splitting the token.
    out += QByteArray::number(int(node.kind)) + ',' + QByteArray::number(node.position) + ',' +
           QByteArray::number(node.length) + ',' + QByteArray::number(int(node.constant)) + ',' +
           QByteArray::number(int(node.function)) + ',' +
           QByteArray::number(qsizetype(node.children.size())) + ',' +
           QByteArray::number(node.value, 'g', 17) + ',' + node.literal.toUtf8().toPercentEncoding();
    // Children follow their parent directly, so the child count is all the reader needs to know
    // where a subtree ends.
    for (const Node& child : node.children)
        writeNode(child, out);
}

// Reads the node at tokens[next] and its children; false on anything amiss.
bool readNode(const QList<QByteArray>& tokens, qsizetype& next, int depth, Node& node)
{
    // The depth bound stops recursion on a line that nests deeper than the limit; running out of
    // tokens means a child count promised more nodes than the line holds.
    if (next >= tokens.size() || depth > expression::maxDepth + 2)
        return false;
    const QList<QByteArray> fields = tokens[next++].split(',');
    if (fields.size() != 8)
        return false;
    bool ok[7] = {};
    const int kind = fields[0].toInt(&ok[0]);
    node.position = fields[1].toInt(&ok[1]);
    node.length = fields[2].toInt(&ok[2]);
    const int constant = fields[3].toInt(&ok[3]);
    const int function = fields[4].toInt(&ok[4]);
    // The count is checked below against the tokens left, since each child takes at least one
    // token. With 3 tokens left, a count of 5 is rejected before the resize.
    const qsizetype children = fields[5].toLongLong(&ok[5]);
    node.value = fields[6].toDouble(&ok[6]);
    for (bool fine : ok)
        if (!fine)
            return false;
    // The casts below are made only after each integer is found within its enumeration's first and
    // last value.
    if (kind < int(expression::NodeKind::number) || kind > int(expression::NodeKind::percent) ||
        constant < int(expression::Constant::pi) || constant > int(expression::Constant::e) ||
        function < int(expression::Function::sin) || function > int(expression::Function::exp) ||
        children < 0 || children > tokens.size() - next)
        return false;
    node.kind = expression::NodeKind(kind);
    node.constant = expression::Constant(constant);
    node.function = expression::Function(function);
    node.literal = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[7]));
    node.children.resize(std::size_t(children));
    for (Node& child : node.children)
        if (!readNode(tokens, next, depth + 1, child))
            return false;
    return true;
}

char angleLetter(AngleUnit angle)
{
    switch (angle) {
    case AngleUnit::degrees:
        return 'd';
    case AngleUnit::gradians:
        return 'g';
    case AngleUnit::radians:
        break;
    }
    return 'r';
}

} // namespace

QByteArray writeRequest(const ExactRequest& request)
{
    QByteArray out(1, angleLetter(request.angle));
    writeNode(*request.root, out);
    if (request.ans) {
        out += " ;";
        writeNode(*request.ans, out);
    }
    out += '\n';
    return out;
}

std::optional<ReadRequest> readRequest(const QByteArray& line)
{
    // Trimming drops the final newline. A request needs at least the angle letter and one node.
    const QList<QByteArray> tokens = line.trimmed().split(' ');
    if (tokens.size() < 2)
        return std::nullopt;
    ReadRequest request;
    if (tokens[0] == "d")
        request.angle = AngleUnit::degrees;
    else if (tokens[0] == "g")
        request.angle = AngleUnit::gradians;
    else if (tokens[0] != "r")
        return std::nullopt;
    qsizetype next = 1;
    if (!readNode(tokens, next, 0, request.root))
        return std::nullopt;
    // Anything after the main tree must be ";" followed by exactly one Ans tree.
    if (next < tokens.size()) {
        if (tokens[next++] != ";")
            return std::nullopt;
        request.ans.emplace();
        if (!readNode(tokens, next, 0, *request.ans))
            return std::nullopt;
    }
    // Extra tokens after the last tree make the whole line invalid.
    if (next != tokens.size())
        return std::nullopt;
    return request;
}

QByteArray writeAnswer(const Answer& answer)
{
    switch (answer.outcome) {
    case ExactOutcome::result:
        // For example, ExactResult{"1/2", "0.5", true} is written as "R 1%2F2 0.5 1\n".
        return "R " + answer.result.exact.toUtf8().toPercentEncoding() + ' ' +
               answer.result.decimal.toUtf8().toPercentEncoding() + ' ' +
               (answer.result.exactDiffers ? '1' : '0') + '\n';
    case ExactOutcome::failure:
        return "F " + QByteArray::number(answer.failure.failure) + ' ' +
               QByteArray::number(answer.failure.position) + ' ' + QByteArray::number(answer.failure.length) +
               '\n';
    case ExactOutcome::beyond:
        break;
    }
    // The beyond outcome writes "B", as does any outcome value outside the three cases.
    return "B\n";
}

std::optional<Answer> readAnswer(const QByteArray& line)
{
    const QList<QByteArray> fields = line.trimmed().split(' ');
    Answer answer;
    // A default Answer already has the beyond outcome, so it is returned as it is.
    if (fields.size() == 1 && fields[0] == "B")
        return answer;
    // The flag must be exactly "0" or "1"; any other text falls through to the nullopt at the end.
    if (fields.size() == 4 && fields[0] == "R" && (fields[3] == "0" || fields[3] == "1")) {
        answer.outcome = ExactOutcome::result;
        answer.result.exact = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1]));
        answer.result.decimal = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2]));
        answer.result.exactDiffers = fields[3] == "1";
        return answer;
    }
    if (fields.size() == 4 && fields[0] == "F") {
        bool ok[3] = {};
        answer.outcome = ExactOutcome::failure;
        answer.failure.failure = fields[1].toInt(&ok[0]);
        answer.failure.position = fields[2].toInt(&ok[1]);
        answer.failure.length = fields[3].toInt(&ok[2]);
        // If any of the three fields is not an integer, the line is rejected rather than read as a
        // zero failure.
        if (ok[0] && ok[1] && ok[2])
            return answer;
    }
    return std::nullopt;
}

} // namespace calculator::exactprotocol
