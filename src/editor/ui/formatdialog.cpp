/*
 * Builds and runs the text format window: a theme list, an editable font-name box, three style
 * check boxes and a size list, each placed at a fixed position. The constructor selects the stored
 * theme and size entries once, and each openDialog refills the name, size and styles from
 * fillAtOpening, passing whether DialogOpenings reports the first opening. "保存并退出" reads the
 * controls into a FormatChoice, emits its look and then stores it, while "取消" passes the opening
 * count to cancelChoice. Either way the window closes, and WA_DeleteOnClose then destroys it.
 */
#include "editor/ui/formatdialog.h"

#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "options/logic/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {
namespace {

// Captions of the three style check boxes, in the order of checkfontstyle; the macro only marks
// them for translation in the FormatDialog context.
const std::array<const char*, 3> styleCaptions = {QT_TRANSLATE_NOOP("editor::FormatDialog", "粗体"),
                                                  QT_TRANSLATE_NOOP("editor::FormatDialog", "斜体"),
                                                  QT_TRANSLATE_NOOP("editor::FormatDialog", "下划线")};

// A stored index such as -1, or one past the list's end, leaves the box as it was, which after
// buildControls means no entry shown.
void selectEntry(QComboBox* box, int index)
{
    // An entry the list does not have is not selected.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no system buttons, so the
// window closes through its own buttons or Escape.
FormatDialog::FormatDialog(TextFormat& store, options::DialogOpenings& openings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store),
      openings_(openings)
{
    setObjectName(QStringLiteral("frmlanguage"));
    // Every close, from either button or from Escape, deletes the dialog, so no plain pointer to
    // it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("文字格式设置"));
    core::installAccessibility();
    setFixedSize(core::twips(3750), core::twips(3420));
    // The combo boxes exist only after buildControls, so it must run before the selectEntry calls
    // below.
    buildControls();

    // At creation: the stored theme and size entries, and every font the
    // system offers.
    selectEntry(combostyle, store_.fonttheme);
    selectEntry(combofontsize, store_.fontsizeindex);
    combofontname->addItems(QFontDatabase::families());
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void FormatDialog::buildControls()
{
    const QFont listFont = core::font(designFontName, 10.5);

    const auto label = [](QWidget* parent, const QString& name, const char* caption) {
        auto* result = new QLabel(parent);
        result->setObjectName(name);
        TORVANE_CAPTION(result, "text", caption);
        return result;
    };

    Label1 = label(this, QStringLiteral("Label1"), QT_TR_NOOP("选择主题："));
    core::place(Label1, 240, 240, 1125, 300);
    combostyle = new QComboBox(this);
    combostyle->setObjectName(QStringLiteral("combostyle"));
    TORVANE_CAPTION(combostyle, "accessibleName", QT_TR_NOOP("选择主题"));
    combostyle->setFont(listFont);
    // Adding items to an empty box makes entry 0 current; setCurrentIndex(-1) below clears that,
    // so a stored theme that the list does not have shows as blank rather than as the first theme.
    combostyle->addItems(themeNames());
    // Runs right after addItems so the entries show translated names from the start, not only
    // after a language change.
    retranslateThemes();
    combostyle->setCurrentIndex(-1);
    core::place(combostyle, 1380, 195, 2130, 345);

    Frame1 = new QGroupBox(this);
    TORVANE_CAPTION(Frame1, "title", QT_TR_NOOP("字体样式"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    core::place(Frame1, 120, 720, 3510, 1920);

    Label2 = label(Frame1, QStringLiteral("Label2"), QT_TR_NOOP("字体名称："));
    core::place(Label2, 120, 405, 1005, 300);
    combofontname = new QComboBox(Frame1);
    combofontname->setObjectName(QStringLiteral("combofontname"));
    TORVANE_CAPTION(combofontname, "accessibleName", QT_TR_NOOP("字体名称"));
    // Editable with NoInsert: a typed name is never added to the list, yet choice() still reads it
    // through currentText().
    combofontname->setEditable(true);
    TORVANE_CAPTION(combofontname->lineEdit(), "accessibleName", QT_TR_NOOP("字体名称"));
    combofontname->setInsertPolicy(QComboBox::NoInsert);
    combofontname->setFont(listFont);
    core::place(combofontname, 1140, 360, 2250, 345);

    // The three boxes share one row: i = 0, 1, 2 places them at left 120, 1230 and 2340.
    for (std::size_t i = 0; i < checkfontstyle.size(); ++i) {
        auto* check = new QCheckBox(styleCaptions[i], Frame1);
        check->setObjectName(core::indexedName(QStringLiteral("checkfontstyle"), int(i)));
        TORVANE_CAPTION(check, "text", styleCaptions[i]);
        TORVANE_CAPTION(check, "accessibleName", styleCaptions[i]);
        core::place(check, 120 + int(i) * 1110, 900, 1050, 300);
        checkfontstyle[i] = check;
    }

    Label3 = label(Frame1, QStringLiteral("Label3"), QT_TR_NOOP("字体大小："));
    core::place(Label3, 120, 1425, 1005, 300);
    combofontsize = new QComboBox(Frame1);
    combofontsize->setObjectName(QStringLiteral("combofontsize"));
    TORVANE_CAPTION(combofontsize, "accessibleName", QT_TR_NOOP("字体大小"));
    combofontsize->setFont(listFont);
    combofontsize->addItems(fontSizes());
    // Cleared for the same reason as the theme list: an out-of-range stored size leaves the box
    // blank.
    combofontsize->setCurrentIndex(-1);
    core::place(combofontsize, 1140, 1380, 1005, 345);

    saveandquit = new QPushButton(this);
    TORVANE_CAPTION(saveandquit, "text", QT_TR_NOOP("保存并退出"));
    saveandquit->setObjectName(QStringLiteral("saveandquit"));
    TORVANE_CAPTION(saveandquit, "accessibleName", QT_TR_NOOP("保存并退出"));
    core::place(saveandquit, 240, 2835, 1560, 435);
    connect(saveandquit, &QPushButton::clicked, this, &FormatDialog::saveAndClose);

    cancel = new QPushButton(this);
    TORVANE_CAPTION(cancel, "text", QT_TR_NOOP("取消"));
    cancel->setObjectName(QStringLiteral("cancel"));
    TORVANE_CAPTION(cancel, "accessibleName", QT_TR_NOOP("取消"));
    core::place(cancel, 1950, 2835, 1560, 435);
    connect(cancel, &QPushButton::clicked, this, &FormatDialog::cancelAndClose);
    // Escape takes the same path as the cancel button, so the store is handled the same way.
    core::cancelOnEscape(this, [this] { cancelAndClose(); });

    setTabOrder(combostyle, combofontname);
    setTabOrder(combofontname, checkfontstyle[0]);
    setTabOrder(checkfontstyle[0], checkfontstyle[1]);
    setTabOrder(checkfontstyle[1], checkfontstyle[2]);
    setTabOrder(checkfontstyle[2], combofontsize);
    setTabOrder(combofontsize, saveandquit);
    narrowCaptions();
    setTabOrder(saveandquit, cancel);
}

// After a language change, captions, narrowing and theme names are set again before the base class
// sees the event.
void FormatDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        core::retranslateCaptions(this);
        narrowCaptions();
        retranslateThemes();
    }
    QWidget::changeEvent(event);
}

// A language whose captions run longer takes a narrower face of the font.
void FormatDialog::narrowCaptions()
{
    core::narrowToFit({Label2, Label3});
    core::narrowToFit({checkfontstyle[0], checkfontstyle[1], checkfontstyle[2]});
}

void FormatDialog::retranslateThemes()
{
    // The entries are set in place: the chosen one stays chosen.
    const QStringList& names = themeNames();
    // The loop stops at the shorter of the name list and the box's entries.
    for (int i = 0; i < names.size() && i < combostyle->count(); ++i)
        combostyle->setItemText(
            i, QCoreApplication::translate("editor::TextFormat", names[i].toUtf8().constData()));
}

// open() both counts this opening and tells whether it is the first of the run; that flag picks
// what fillAtOpening returns.
void FormatDialog::openDialog()
{
    const bool first = openings_.open();
    fill(fillAtOpening(store_, first));
    show();
    raise();
    activateWindow();
    // Focus goes to the theme list after activation, so the keyboard starts at the first control
    // of the tab chain.
    combostyle->setFocus();
}

void FormatDialog::fill(const FormatFill& fill)
{
    // Set as edit text, so a name that is not among the system's families still shows.
    combofontname->setEditText(fill.fontname);
    selectEntry(combofontsize, fill.sizeIndex);
    // Without styles in the fill, the check boxes keep whatever state they had.
    if (fill.styles)
        for (std::size_t i = 0; i < checkfontstyle.size(); ++i)
            checkfontstyle[i]->setChecked((*fill.styles)[i]);
}

// Theme and size are -1 when their box shows no entry; the font name is whatever text the editable
// box holds.
FormatChoice FormatDialog::choice() const
{
    FormatChoice result;
    result.theme = combostyle->currentIndex();
    result.fontname = combofontname->currentText();
    result.sizeIndex = combofontsize->currentIndex();
    for (std::size_t i = 0; i < checkfontstyle.size(); ++i)
        result.styles[i] = checkfontstyle[i]->isChecked();
    return result;
}

void FormatDialog::saveAndClose()
{
    const FormatChoice chosen = choice();
    // The signal goes out before saveChoice, so a receiver that reads the store during it still
    // sees the earlier choice.
    Q_EMIT saved(lookOf(chosen));
    saveChoice(store_, chosen);
    close();
}

void FormatDialog::cancelAndClose()
{
    cancelChoice(store_, openings_.count());
    close();
}

} // namespace editor
