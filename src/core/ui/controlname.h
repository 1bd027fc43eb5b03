#pragma once
// The objectName of one control of a numbered set: "name(index)", as in
// "Text(0)" or "optalignment(2)".
#include <QString>

namespace core {

inline QString indexedName(const QString& name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

} // namespace core
