/*
 * Turns a message stored in the reader's and evaluator's English wording into the interface
 * language. The English texts are listed once and marked with QT_TRANSLATE_NOOP, so the
 * translation tools collect them under the same context that translated uses. shownMessage walks
 * that list in order. A text without a placeholder must equal the message. A text with %1 becomes
 * a regular expression whose group captures the filled-in part, and that part is then put into the
 * translated text. A message that matches no entry is shown as it came.
 */
#include "expression/logic/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace expression {

namespace {

// Every message as written, %1 where a part is filled in.
constexpr std::array messages = {
    QT_TRANSLATE_NOOP("expression::Messages", "Division by zero"),
    QT_TRANSLATE_NOOP("expression::Messages", "Square root of a negative number"),
    QT_TRANSLATE_NOOP("expression::Messages", "Logarithm of zero or a negative number"),
    QT_TRANSLATE_NOOP("expression::Messages", "The base of a logarithm must be positive and not 1"),
    QT_TRANSLATE_NOOP("expression::Messages", "A negative number to a power that is not whole"),
    QT_TRANSLATE_NOOP("expression::Messages", "The tangent of this angle is undefined"),
    QT_TRANSLATE_NOOP("expression::Messages", "Factorial needs a whole number that is not negative"),
    QT_TRANSLATE_NOOP("expression::Messages", "Result too large"),
    QT_TRANSLATE_NOOP("expression::Messages", "Angle too large"),
    QT_TRANSLATE_NOOP("expression::Messages", "The result is undefined"),
    QT_TRANSLATE_NOOP("expression::Messages", "Number too large"),
    QT_TRANSLATE_NOOP("expression::Messages", "Unexpected '%1'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Unexpected character '%1'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Unknown name '%1'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Unmatched ')'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Unmatched '|'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Too deeply nested (more than %1 levels)"),
    QT_TRANSLATE_NOOP("expression::Messages", "The expression ends too early"),
    QT_TRANSLATE_NOOP("expression::Messages", "Missing a number before ')'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Missing an operator before '%1'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Missing ')'"),
    QT_TRANSLATE_NOOP("expression::Messages", "Missing closing '|'"),
    QT_TRANSLATE_NOOP("expression::Messages", "%1 takes one argument"),
    QT_TRANSLATE_NOOP("expression::Messages", "This function"),
    QT_TRANSLATE_NOOP("expression::Messages", "The expression is too long (more than %1 characters)"),
    QT_TRANSLATE_NOOP("expression::Messages", "The expression is empty"),
    // The school mode's own.
    QT_TRANSLATE_NOOP("expression::Messages", "Ans is too large to calculate with"),
};

// The context must be the same string as in the QT_TRANSLATE_NOOP marks above, or no translation
// is found and the English text comes back.
QString translated(const char* source)
{
    return QCoreApplication::translate("expression::Messages", source);
}

} // namespace

QString shownMessage(const QString& message)
{
    // The first entry that matches wins, so the order of the list decides between entries that
    // could both fit one message.
    for (const char* source : messages) {
        const QString written = QString::fromUtf8(source);
        // Fixed messages are compared as whole strings. The regular-expression work is done only
        // for entries that have a placeholder.
        if (!written.contains(QLatin1String("%1"))) {
            if (written == message)
                return translated(source);
            continue;
        }
        QString pattern = QRegularExpression::escape(written);
        pattern.replace(QLatin1String("%1"), QLatin1String("(.+)"));
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(message);
        if (match.hasMatch()) {
            // A part that is itself a message ("This function") is translated too.
            const QString part = match.captured(1);
            // Of the captured parts, only 'This function' is translated itself; the reader puts it
            // into '%1 takes one argument'. Other parts, such as the name in Unknown name 'sinq'
            // or a number, are kept as written.
            return translated(source).arg(part == QLatin1String("This function") ? translated("This function")
                                                                                 : part);
        }
    }
    // Anything that matches no entry in the list is returned unchanged.
    return message;
}

} // namespace expression
