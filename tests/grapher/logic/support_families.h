/*
 * Gives the test tables short aliases for the grapher's function families and modes. It also
 * registers both enums with Qt's meta-type system so they can be stored in data-driven test
 * columns.
 */
#pragma once
// Short names for the grapher's families and modes, as the test tables read.
#include "grapher/logic/catalogue.h"

#include <QMetaType>

// QTest::addColumn and QVariant can hold these enum types only after this declaration is seen.
Q_DECLARE_METATYPE(grapher::Family)
Q_DECLARE_METATYPE(grapher::Mode)

namespace families {
constexpr grapher::Family linear = grapher::Family::linear;
constexpr grapher::Family quadratic = grapher::Family::quadratic;
constexpr grapher::Family cubic = grapher::Family::cubic;
constexpr grapher::Family sine = grapher::Family::sine;
constexpr grapher::Family cosine = grapher::Family::cosine;
constexpr grapher::Family tangent = grapher::Family::tangent;
constexpr grapher::Family exponential = grapher::Family::exponential;
constexpr grapher::Family logarithmic = grapher::Family::logarithmic;
constexpr grapher::Mode fx = grapher::Mode::plain;
constexpr grapher::Mode absFx = grapher::Mode::absoluteValue;
constexpr grapher::Mode fAbsX = grapher::Mode::ofAbsolute;
} // namespace families
