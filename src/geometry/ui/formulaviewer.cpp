#include "geometry/ui/formulaviewer.h"

#include "core/logic/colornumber.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/translation.h"
#include "core/ui/window.h"
#include "geometry/logic/formulas.h"
#include "geometry/logic/formulasheets.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace geometry {

namespace {
constexpr int viewerWidth = 14325; // twips
constexpr int designHeight = 8385; // twips
} // namespace

FormulaViewer::FormulaViewer(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmFF"));
    setModal(true);
    core::setBackground(this, core::colours::windowBackground);
    resize(core::twips(viewerWidth), core::twips(designHeight));
    core::centreOnScreen(this);

    core::registerFonts({core::segoeSemiboldFile});

    combotype = new QComboBox(this);
    combotype->setObjectName(QStringLiteral("combotype"));
    combotype->setEditable(false);
    combotype->setAccessibleName(tr("Formulas"));
    combotype->setFont(core::font(core::verdana, 10.5));
    core::setBackground(combotype, core::colours::paleBlue);
    core::place(combotype, 7680, 45, 6375, 375);
    for (const FormulaEntry& entry : formulaTable())
        combotype->addItem(core::translated("geometry", entry.entry));
    connect(combotype, &QComboBox::currentIndexChanged, this, &FormulaViewer::chooseEntry);

    // Every opening starts at the triangle formulas.
    combotype->setCurrentIndex(0);
    chooseEntry(0);
    // On a screen too small for it, the sheet scrolls with the list.
    core::fitOnScreen(this, [this](QPainter& painter) { painter.drawImage(0, 0, background_); });
}

void FormulaViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && combotype) {
        combotype->setAccessibleName(tr("Formulas"));
        for (int i = 0; i < int(formulaTable().size()) && i < combotype->count(); ++i)
            combotype->setItemText(i, core::translated("geometry", formulaTable()[std::size_t(i)].entry));
        const int index = combotype->currentIndex();
        if (index >= 0 && index < int(formulaTable().size()))
            setAccessibleName(core::translated("geometry", formulaTable()[std::size_t(index)].entry));
    }
    QDialog::changeEvent(event);
}

void FormulaViewer::chooseEntry(int index)
{
    if (index < 0 || index >= int(formulaTable().size()))
        return;
    const FormulaEntry& entry = formulaTable()[std::size_t(index)];
    // A sheet that cannot be read leaves the previous one in place.
    if (const auto picture = core::loadDataPicture(entry.picture, devicePixelRatioF()))
        background_ = *picture;
    setAccessibleName(core::translated("geometry", entry.entry));
    // A screen reader reads the sheet's formulas as the viewer's description.
    setAccessibleDescription(formulaSheetText(formulaSheets()[std::size_t(index)]).join(QLatin1Char('\n')));
    resize(width(), core::twips(entry.height));
    // A taller sheet may reach past the screen's bottom: the viewer moves up.
    core::keepOnScreen(this);
    update();
}

void FormulaViewer::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void FormulaViewer::mousePressEvent(QMouseEvent* event)
{
    // The list takes its own clicks; anywhere else closes the viewer.
    if (event->button() == Qt::LeftButton) {
        close();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace geometry
