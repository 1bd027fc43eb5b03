#include "geometry/ui/resultcard.h"

#include "core/logic/colornumber.h"
#include "core/logic/programfolder.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "geometry/ui/shapewidget.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace geometry {

namespace {

constexpr int cardWidth = 5910; // twips
constexpr qint32 stripColour = core::colours::lightBlue;
constexpr qint32 titleColour = core::colours::paleBlue;
constexpr qint32 nameColour = core::colours::highlight;
constexpr std::array<int, 4> inputTops = {1320, 1800, 2280, 2760};
constexpr std::array<int, 4> resultTops = {3240, 3720, 4200, 4680};

QLabel* makeLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// The smallest size a card line's face is brought down to (points).
constexpr double smallestPointSize = 6;
constexpr double titlePointSize = 15, linePointSize = 12;

// A column of card lines shows in one face: narrowed as little as lets every
// line show whole; only a value too long even for the narrowest face brings
// the size down, for the whole column, so a long value stays whole instead of
// running off the card.
void fitColumn(const QList<QWidget*>& lines, double pointSize)
{
    for (QWidget* line : lines) {
        QFont font = line->font();
        font.setPointSizeF(pointSize);
        line->setFont(font);
    }
    const auto anyCut = [&lines] {
        return std::any_of(lines.cbegin(), lines.cend(),
                           [](const QWidget* line) { return !core::cutTexts(line).isEmpty(); });
    };
    core::narrowToFit(lines);
    while (anyCut() && pointSize - 0.5 >= smallestPointSize) {
        pointSize -= 0.5;
        for (QWidget* line : lines) {
            QFont font = line->font();
            font.setPointSizeF(pointSize);
            line->setFont(font);
        }
    }
}

// A label that shows its picture at the picture's own size from its top left.
void showPicture(QLabel* label, const QString& relativeName)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (const auto image = core::loadDataPicture(relativeName, label->devicePixelRatioF()))
        label->setPixmap(QPixmap::fromImage(*image));
}

} // namespace

ResultCard::ResultCard(const CardInput& input, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), cdl(this)
{
    setObjectName(QStringLiteral("frmFocus"));
    setModal(true);
    core::setBackground(this, core::colours::white);

    input_ = input;
    card_ = buildCard(input);
    core::registerFonts({core::segoeSemiboldFile});
    buildControls();
    applyCard();

    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void ResultCard::buildControls()
{
    const QFont lineFont = core::font(core::segoeSemibold, linePointSize, true);

    labelcaption = makeLabel(this, QStringLiteral("labelcaption"));
    labelcaption->setFont(core::font(core::verdana, 12, true));
    core::setBackground(labelcaption, stripColour);
    core::place(labelcaption, 0, 0, 5920, 375);
    closeOnClick(labelcaption);

    Shape1 = new ShapeWidget(ShapeWidget::Kind::Rectangle, stripColour, 5, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));

    Picture2 = makeLabel(this, QStringLiteral("Picture2"));
    core::place(Picture2, 0, -120, 2775, 495);
    showPicture(Picture2, QStringLiteral("\\Data\\Image\\Button\\banner.png"));
    Picture2->installEventFilter(this); // takes its clicks without closing

    catchButton = core::makePictureButton(this, QStringLiteral("catch"),
                                          QStringLiteral("\\Data\\Image\\Button\\catch.png"), tr("Save"),
                                          5160, 0, 510, 405);
    connect(catchButton, &core::ClickLabel::clicked, this, &ResultCard::save);

    // Shown when a save fails; the card's picture never includes it.
    savenote = new QLabel(this);
    savenote->setObjectName(QStringLiteral("savenote"));
    savenote->setFont(core::font(core::verdana, 8));
    savenote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    core::setForeground(savenote, core::colourNumber(255, 0, 0));
    core::place(savenote, 2790, 45, 2340, 315);
    savenote->hide();

    Frame1 = new QGroupBox(tr("Sample"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(core::font(core::segoeSemibold, 9, true));
    core::setBackground(Frame1, core::colours::white);
    core::place(Frame1, 120, 480, 2655, 2655);
    closeOnClick(Frame1);

    pic = makeLabel(Frame1, QStringLiteral("pic"));
    core::setBackground(pic, core::colours::white);
    core::place(pic, 120, 240, 2415, 2295);
    closeOnClick(pic);

    lbltitle = makeLabel(this, QStringLiteral("lbltitle"));
    lbltitle->setFont(core::font(core::segoeSemibold, titlePointSize, true));
    lbltitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    core::setForeground(lbltitle, titleColour);
    core::setTransparent(lbltitle);
    core::place(lbltitle, 2880, 480, 2775, 495);
    closeOnClick(lbltitle);

    // The rule under the title, from (2880, 1080) to (5640, 1080), 2 pixels wide.
    Line1 = new ShapeWidget(ShapeWidget::Kind::Line, core::colours::grey, 2, this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(core::twips(2880), core::twips(1080) - 1, core::twips(5640) - core::twips(2880), 2);

    const auto line = [&](const QString& name, qint32 colour, int left, int top, int width) {
        QLabel* label = makeLabel(this, name);
        label->setFont(lineFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // text at the top, clear of the frame below
        core::setForeground(label, colour);
        core::setTransparent(label);
        core::place(label, left, top, width, 375);
        closeOnClick(label);
        return label;
    };
    for (int i = 0; i < 4; ++i) {
        pr[i] =
            line(core::indexedName(QStringLiteral("pr"), i), core::colours::black, 2880, inputTops[i], 4000);
        l[i] = line(core::indexedName(QStringLiteral("l"), i), nameColour, 120, resultTops[i], 1695);
        ll[i] =
            line(core::indexedName(QStringLiteral("ll"), i), core::colours::black, 1920, resultTops[i], 3255);
    }

    Picture1 = makeLabel(this, QStringLiteral("Picture1"));
    Picture1->hide();
}

void ResultCard::applyCard()
{
    // The card is tall enough for exactly its result lines.
    resize(core::twips(cardWidth), core::twips(card_.height));
    core::place(Shape1, 0, 360, 5895, card_.frameHeight);

    lbltitle->setText(card_.title);
    fitColumn({lbltitle}, titlePointSize);
    showPicture(pic, card_.picture);

    // The input lines run to the frame's right edge; the result lines keep to their columns.
    const int inputRoom = Shape1->geometry().right() + 1 - Shape1->borderWidth() - core::twips(2880);

    for (int i = 0; i < 4; ++i) {
        const bool input = i < card_.inputs.size();
        pr[i]->setText(input ? card_.inputs[i] : QString());
        pr[i]->setVisible(input);

        const bool result = std::size_t(i) < card_.results.size();
        l[i]->setText(result ? card_.results[std::size_t(i)].name : QString());
        ll[i]->setText(result ? card_.results[std::size_t(i)].value : QString());
        l[i]->setVisible(result);
        ll[i]->setVisible(result);

        pr[i]->resize(inputRoom, pr[i]->height());
    }
    fitColumn({pr[0], pr[1], pr[2], pr[3]}, linePointSize);
    fitColumn({l[0], l[1], l[2], l[3]}, linePointSize);
    fitColumn({ll[0], ll[1], ll[2], ll[3]}, linePointSize);

    // A screen reader hears the card as a dialog named by its title that
    // reads out the inputs and results.
    QStringList lines = card_.inputs;
    for (const auto& result : card_.results)
        lines << result.name + QLatin1Char(' ') + result.value;
    setAccessibleName(card_.title);
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void ResultCard::changeEvent(QEvent* event)
{
    // The card's words again in the interface language, from what it was
    // opened with.
    if (event->type() == QEvent::LanguageChange && lbltitle) {
        card_ = buildCard(input_);
        applyCard();
        Frame1->setTitle(tr("Sample"));
        catchButton->setAccessibleName(tr("Save"));
    }
    QDialog::changeEvent(event);
}

void ResultCard::closeOnClick(QWidget* control)
{
    control->installEventFilter(this);
}

bool ResultCard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Picture2)
            return true; // the banner does nothing
        if (mouse->button() == Qt::LeftButton) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ResultCard::mousePressEvent(QMouseEvent* event)
{
    // The card's background, and the frame and rule drawn on it.
    if (event->button() == Qt::LeftButton) {
        close();
        return;
    }
    QDialog::mousePressEvent(event);
}

void ResultCard::keyPressEvent(QKeyEvent* event)
{
    // Any key that produces a character (letters, digits, Enter, Esc, Backspace).
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ResultCard::save()
{
    cdl.InitDir = core::programFolder();
    cdl.Filter = QStringLiteral("JPEG|*.jpg|BMP|*.bmp|PNG|*.png");
    // A cancelled dialog writes nothing, not even the name chosen earlier.
    if (!cdl.ShowSave())
        return false;

    // The card as it is drawn, without the note of an earlier failure.
    savenote->hide();
    buffer_ = QImage(size(), QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    {
        QPainter painter(&buffer_);
        painter.drawPixmap(buffer_.rect(), grab());
    }
    Picture1->setPixmap(QPixmap::fromImage(buffer_));
    const core::SaveResult saved = core::savePicture(buffer_, cdl.FileName);
    if (!saved) {
        // The note is narrow: the reason goes with the whole name in its tip.
        savenote->setText(tr("Not saved: %1").arg(QFileInfo(cdl.FileName).fileName()));
        savenote->setToolTip(QStringLiteral("%1: %2").arg(cdl.FileName, saved.failure));
        savenote->show();
    }
    return bool(saved);
}

} // namespace geometry
