/*
 * Registers bundled fonts, installs font substitutions, and checks whether controls show their
 * captions whole at a given font. cutTexts picks a check by the control's type. Each check follows
 * how QLabel or the style lays out that control's text and returns the texts that would be
 * clipped. groupStretch tries each stretch in narrowings in order and returns the first at which
 * every label or control fits, or else the last one. narrowToFit applies that one stretch to all
 * the controls.
 */
#include "core/ui/fonts.h"

#include "core/logic/programfolder.h"
#include "core/ui/clicklabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

namespace core {

int registerFonts(const QStringList& relativeNames)
{
    // Substitutes are installed before any font is registered. installFontSubstitutes guards
    // itself, so repeated calls cost nothing.
    installFontSubstitutes();
    int registered = 0;
    for (const QString& name : relativeNames) {
        const QString path = programPath(name);
        // Missing files are skipped silently. The count covers only the files the font database
        // accepted, so it can be compared with the list size.
        if (!QFileInfo(path).isFile())
            continue;
        if (QFontDatabase::addApplicationFont(path) >= 0)
            ++registered;
    }
    return registered;
}

void installFontSubstitutes()
{
    // Substitutions are inserted once per process; later calls return at once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Free fonts of similar width stand in for faces the system lacks (a face
    // that is installed or registered is always matched before its
    // substitutes); a CJK face follows every substitute so Chinese text
    // always renders. Nothing here reads the font database, which keeps the
    // start-up window quick.
    const QStringList cjk = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    const auto substitute = [&](const QString& face, QStringList families) {
        // The CJK faces go after the face-specific ones, so the 宋体 list becomes WenQuanYi Micro
        // Hei, DejaVu Sans, WenQuanYi Micro Hei, Noto Sans CJK SC.
        families += cjk;
        QFont::insertSubstitutions(face, families);
    };
    substitute(segoeSemibold, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(verdana, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("宋体"),
               {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
}

QFont font(const QString& family, double pointSize, bool bold)
{
    // The substitutes are in place before the QFont is made, so callers need not call
    // registerFonts first.
    installFontSubstitutes();
    QFont result(family);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}

QFont narrowed(QFont font, int stretch)
{
    // QFont stretch is a percentage of normal width: 100 leaves the font unchanged, and 90 makes
    // it ten percent narrower.
    font.setStretch(stretch);
    return font;
}

namespace {

// The box a label draws its caption in (QLabel's own reckoning): the
// contents less the margin, less the indent on the aligned sides.
QRect captionBox(const QLabel* label, const QFontMetrics& metrics)
{
    const int margin = label->margin();
    QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label is worked out as half the width of 'x' less the margin.
    // For example, an 'x' of 8 pixels and a margin of 1 give an indent of 3.
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    // The indent moves only the sides the caption is aligned to, with the alignment mirrored for
    // right-to-left layouts.
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight)
            box.setRight(box.right() - indent);
        if (align & Qt::AlignTop)
            box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom)
            box.setBottom(box.bottom() - indent);
    }
    return box;
}

bool isRichText(const QLabel* label, const QString& text)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

bool fits(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool labelShowsWhole(const QLabel* label, const QString& text, const QFont& font)
{
    // Empty text has nothing to clip, and a label showing a pixmap draws no text.
    if (text.isEmpty() || !label->pixmap().isNull())
        return true;
    const QFontMetrics metrics(font, label);
    const QRect box = captionBox(label, metrics);
    if (isRichText(label, text)) {
        QTextDocument document;
        document.setDefaultFont(font);
        // A zero margin, and the box width when wrapping, make the document measure the text as
        // the label lays out its rich text. Without wrapping, the ideal width is the width of the
        // widest line.
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(box.width());
        return fits(QSize(qCeil(document.idealWidth()), qCeil(document.size().height())), box.size());
    }
    QString shown = text;
    // A plain QLabel shows "&X" as a mnemonic only when it has a buddy, while a ClickLabel follows
    // its own flag.
    bool mnemonic = label->buddy() != nullptr;
    if (const auto* click = qobject_cast<const ClickLabel*>(label)) {
        // A click label draws its caption its own way.
        if (text == label->text())
            shown = click->shownText();
        mnemonic = click->showsMnemonic();
    }
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (mnemonic ? Qt::TextShowMnemonic : 0);
    // boundingRect with the box and these flags wraps the text as the label would. The text fits
    // only if the result is no wider and no taller than the box.
    return fits(metrics.boundingRect(box, flags, shown).size(), box.size());
}

// A button's caption in the contents box the style gives it.
bool buttonShowsWhole(const QAbstractButton* button, const QFont& font)
{
    if (button->text().isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    option.fontMetrics = QFontMetrics(font, button);
    // Each kind of button has its own contents sub-element. A flat push button is marked flat so
    // the style measures it as it draws it.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QRect box = button->style()->subElementRect(contents, &option, button);
    // Measured with TextShowMnemonic so the '&' takes no width, and with no wrap flag, so only
    // explicit line breaks add height.
    const QSize needed =
        option.fontMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).size();
    return fits(needed, box.size());
}

// A frame's title inside the frame, where the style puts it.
bool titleShowsWhole(const QGroupBox* frame, const QFont& font)
{
    if (frame->title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.rect = frame->rect();
    option.text = frame->title();
    option.fontMetrics = QFontMetrics(font, frame);
    option.textAlignment = frame->alignment();
    // The line width and sub-controls give the style what it needs to place the title, including
    // room for a check box when the frame is checkable.
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (frame->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // The title fits when its rectangle lies wholly inside the frame's own rectangle.
    return frame->rect().contains(title);
}

// The entries of a closed drop-down list, each as it would stand in the box.
QStringList cutEntries(const QComboBox* list, const QFont& font)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.fontMetrics = QFontMetrics(font, list);
    // The style draws the entry one pixel in from each side of the field.
    const QRect field = list->style()
                            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                            .adjusted(1, 0, -1, 0);
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        // Only the entry's width and the line height are compared with the edit field, narrowed by
        // one pixel on each side.
        if (!fits({option.fontMetrics.horizontalAdvance(entry), option.fontMetrics.height()}, field.size()))
            cut << entry;
    }
    return cut;
}

// The entries of a list box that cannot scroll sideways.
QStringList cutListEntries(const QListWidget* list, const QFont& font)
{
    QStringList cut;
    // A list that can scroll sideways, or that wraps its entries, never cuts them. Only lists
    // whose horizontal scroll bar is always off are checked.
    if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || list->wordWrap())
        return cut;
    const QFontMetrics metrics(font, list);
    // An entry stands in from the left by the item's margin.
    const int room = list->viewport()->width() -
                     2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < list->count(); ++i)
        if (metrics.horizontalAdvance(list->item(i)->text()) > room)
            cut << list->item(i)->text();
    return cut;
}

} // namespace

QStringList cutTexts(const QWidget* control, const QFont& font)
{
    // The checks go by qobject_cast, so a subclass such as ClickLabel takes the QLabel path. A
    // control of none of these types reports nothing cut.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelShowsWhole(label, label->text(), font) ? QStringList() : QStringList(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonShowsWhole(button, font) ? QStringList() : QStringList(button->text());
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return cutEntries(list, font);
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return titleShowsWhole(frame, font) ? QStringList() : QStringList(frame->title());
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return cutListEntries(list, font);
    return {};
}

QStringList cutTexts(const QWidget* control)
{
    // Uses the control's current font, so it reports what is cut as the control stands now.
    return cutTexts(control, control->font());
}

int groupStretch(const QList<LabelText>& texts)
{
    // Stretches are tried in the order narrowings lists them, and the first at which every text
    // fits wins. If none fits, the last stretch is returned anyway, so some text may still be cut.
    for (const int stretch : narrowings) {
        const bool all = std::all_of(texts.cbegin(), texts.cend(), [stretch](const LabelText& shown) {
            // Each label is measured with the text and font given in the entry, which need not be
            // what it shows now, so a caption can be tested before it is set.
            return labelShowsWhole(shown.label, shown.text, narrowed(shown.font, stretch));
        });
        if (all)
            return stretch;
    }
    return narrowings.back();
}

int groupStretch(const QList<QWidget*>& controls)
{
    for (const int stretch : narrowings) {
        const bool all = std::all_of(controls.cbegin(), controls.cend(), [stretch](const QWidget* control) {
            // Each control keeps its own font family and size; only the stretch varies between
            // tries.
            return cutTexts(control, narrowed(control->font(), stretch)).isEmpty();
        });
        if (all)
            return stretch;
    }
    return narrowings.back();
}

int narrowToFit(const QList<QWidget*>& controls)
{
    const int stretch = groupStretch(controls);
    // Every control gets the same stretch, including those that would fit at a wider one.
    for (QWidget* control : controls)
        control->setFont(narrowed(control->font(), stretch));
    return stretch;
}

} // namespace core
