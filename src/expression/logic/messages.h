#pragma once
// The reader's and the evaluator's messages in the interface language. They
// are written in the words they always had (kept by the results and their
// tests); a window shows one through shownMessage, which translates it in
// the "expression::Messages" context with its quoted parts and numbers kept.
#include <QString>

namespace expression {

QString shownMessage(const QString& message);

} // namespace expression
