/*
 * A fixed-size window that takes a regular polygon's number of sides and side length in two boxes
 * and shows a title and two result fields. calculate passes both texts and the texts now shown to
 * calculatePolygon, then displays and announces what it returns. Any edit to either box puts the
 * output back to a default PolygonTexts, so results never stand beside inputs they were not
 * computed from. texts_ keeps the untranslated texts on display, so a language change can
 * translate them again through display.
 */
#include "geometry/ui/polygonwindow.h"

#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/translation.h"
#include "core/ui/window.h"
#include "geometry/ui/shapewidget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

namespace geometry {

namespace {

constexpr qint32 windowColour = core::colours::lightBlue;
constexpr qint32 inputColour = core::colours::highlight;
constexpr qint32 titleColour = core::colours::paleBlue;
// Each box holds at most 14 characters.
constexpr int typingLimit = 14;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

PolygonWindow::PolygonWindow(QWidget* parent) : QWidget(parent, core::fixedSingleBorder)
{
    setObjectName(QStringLiteral("frmRPC"));
    // Forwards the CloseWatch's closed signal as this window's own. With WA_DeleteOnClose the
    // window is destroyed once it closes.
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &PolygonWindow::closed);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Torvane 几何计算器 - Regular Polygon Calculator"));
    setFixedSize(core::twips(8160), core::twips(2055));
    core::setBackground(this, windowColour);

    // Load: the faces the captions use.
    core::registerFonts({core::verdanaFile, core::segoeSemiboldFile});
    buildControls();

    // Centred on the screen at its first showing.
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void PolygonWindow::buildControls()
{
    // One face is shared by the captions and the boxes.
    const QFont inputFont = core::font(core::segoeSemibold, 14.25, true);

    // The frame first, so it lies beneath the boxes.
    Shape1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, inputColour, 2, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    core::place(Shape1, 120, 120, 3615, 1335);

    // Each caption sizes itself to its text and sits at left 285 twips, level with its box.
    const auto caption = [&](const QString& name, const QString& text, int top) {
        QLabel* label = makeLabel(this, name, text);
        label->setFont(inputFont);
        core::setForeground(label, inputColour);
        core::setTransparent(label);
        label->adjustSize();
        core::place(label, 285, top);
        return label;
    };
    Label0d = caption(QStringLiteral("Label0d"), tr("Sides*"), 300);
    Label0a = caption(QStringLiteral("Label0a"), tr("Side a"), 900);

    const auto box = [&](const QString& name, int top) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(typingLimit);
        edit->setFont(inputFont);
        core::setForeground(edit, inputColour);
        core::setBackground(edit, core::colours::menuBackground);
        core::place(edit, 1200, top, 2415, 495);
        // Enter in either box calculates. Every text change, typed or made by the program, resets
        // the output.
        connect(edit, &QLineEdit::returnPressed, this, &PolygonWindow::calculate);
        connect(edit, &QLineEdit::textChanged, this, &PolygonWindow::reset);
        return edit;
    };
    Text0 = box(QStringLiteral("Text0"), 240);
    Text1 = box(QStringLiteral("Text1"), 840);
    Label0d->setBuddy(Text0);
    Label0a->setBuddy(Text1);
    // The sides box gets a name without the caption's asterisk; the side box is named by its
    // caption's text.
    Text0->setAccessibleName(tr("Sides"));
    Text1->setAccessibleName(Label0a->text());

    calc = core::makePictureButton(this, QStringLiteral("calc"),
                                   QStringLiteral("\\Data\\Image\\Button\\calc.png"), tr("Calculate"), 120,
                                   1560, 2005, 390);
    connect(calc, &core::ClickLabel::clicked, this, &PolygonWindow::calculate);

    cleara = core::makePictureButton(this, QStringLiteral("cleara"),
                                     QStringLiteral("\\Data\\Image\\Button\\cleara.png"), tr("Clear"), 2250,
                                     1560, 1470, 390);
    connect(cleara, &core::ClickLabel::clicked, this, &PolygonWindow::clearInputs);

    // A default PolygonTexts supplies the starting title and field texts.
    const PolygonTexts initial;
    labelv = makeLabel(this, QStringLiteral("labelv"), core::translated("geometry", initial.title));
    labelv->setFont(core::font(core::segoeSemibold, 12, true));
    labelv->setAlignment(Qt::AlignCenter);
    labelv->setWordWrap(true);
    core::setBackground(labelv, titleColour);
    core::place(labelv, 3840, 120, 4200, 375);

    const auto field = [&](const QString& name, const QString& text, int top) {
        QLabel* label = makeLabel(this, name, core::translated("geometry", text));
        label->setFont(core::font(core::verdana, 14.25));
        core::setBackground(label, core::colours::white);
        // The tooltip is the field's translated text without its last character.
        label->setToolTip(core::translated("geometry", text).chopped(1));
        core::place(label, 3840, top, 4200, 375);
        return label;
    };
    labelcircumference = field(QStringLiteral("labelcircumference"), initial.circumference, 600);
    labelsia = field(QStringLiteral("labelsia"), initial.angleSum, 1080);

    // Stores the starting texts in texts_ and gives the title its first height.
    display(initial);
}

PolygonTexts PolygonWindow::shown() const
{
    return texts_;
}

void PolygonWindow::display(const PolygonTexts& texts)
{
    texts_ = texts;
    labelv->setText(core::translated("geometry", texts.title));
    // The title keeps its width and grows downwards to fit its text.
    labelv->setFixedHeight(labelv->heightForWidth(labelv->width()));
    labelcircumference->setText(core::translated("geometry", texts.circumference));
    labelsia->setText(core::translated("geometry", texts.angleSum));
}

void PolygonWindow::changeEvent(QEvent* event)
{
    // Retranslation runs only once buildControls has created the labels; before that the pointers
    // are null.
    if (event->type() == QEvent::LanguageChange && labelv)
        retranslate();
    QWidget::changeEvent(event);
}

void PolygonWindow::retranslate()
{
    setWindowTitle(tr("Torvane 几何计算器 - Regular Polygon Calculator"));
    Label0d->setText(tr("Sides*"));
    Label0a->setText(tr("Side a"));
    for (QLabel* label : {Label0d, Label0a})
        label->adjustSize();
    Text0->setAccessibleName(tr("Sides"));
    Text1->setAccessibleName(Label0a->text());
    for (auto [button, word] : {std::pair{calc, tr("Calculate")}, std::pair{cleara, tr("Clear")}}) {
        button->setAccessibleName(word);
        // The accessible name is always updated. Only a button that already shows text gets the
        // word as its text.
        if (!button->text().isEmpty())
            button->setText(word);
    }
    const PolygonTexts initial;
    // The tooltips come from the default texts, not the current ones, just as in buildControls.
    labelcircumference->setToolTip(core::translated("geometry", initial.circumference).chopped(1));
    labelsia->setToolTip(core::translated("geometry", initial.angleSum).chopped(1));
    // Translates the stored texts again in the new language.
    display(texts_);
}

void PolygonWindow::calculate()
{
    // The texts shown so far go to the calculation along with both inputs.
    const PolygonTexts result = calculatePolygon(Text0->text(), Text1->text(), shown());
    display(result);
    // Screen readers hear the title and both fields, joined by commas.
    core::announce(this, QStringList{labelv->text(), labelcircumference->text(), labelsia->text()}.join(
                             QStringLiteral(", ")));
}

void PolygonWindow::reset()
{
    display(PolygonTexts{});
}

void PolygonWindow::clearInputs()
{
    // Clearing a box that has text already resets through textChanged. The explicit reset also
    // covers boxes that were already empty, where clear emits no change.
    Text0->clear();
    Text1->clear();
    reset();
}

} // namespace geometry
