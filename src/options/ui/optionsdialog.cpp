/*
 * A fixed-size options dialog with three tabs. Each tab is a list of widgets whose visibility the
 * tab bar switches. An opening counts itself in openings_, shows the dialog and fills the controls
 * from the store, or from fixed defaults on the run's first opening. The box rules run on every
 * text change and may rewrite the text, which enters the same handler again. The slider and the
 * eraser box write the live settings at once. Save pushes the picture and the alignment to the
 * main window and writes the store; Cancel only closes. The language box saves and applies its
 * choice immediately.
 */
#include "options/ui/optionsdialog.h"

#include "core/logic/numbertext.h"
#include "core/logic/programfolder.h"
#include "core/ui/accessibility.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/translation.h"
#include "core/ui/window.h"
#include "options/logic/boxrules.h"
#include "options/logic/uilanguage.h"
#include "options/ui/mainwindowsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>

namespace options {

namespace {

// The dialog's size, passed through core::twips for setFixedSize and for the tab bar's width.
constexpr int dialogWidth = 4560;
constexpr int dialogHeight = 3390;
// Three characters is enough for "255".
constexpr int componentLength = 3;
// Three characters is enough for "50", and for typed texts such as "499" that the width rule
// keeps.
constexpr int widthLength = 3;
// Page Up and Page Down move the slider by 5.
constexpr int largeWidthStep = 5;

QFont frameFont()
{
    return core::font(core::segoeSemibold, 10.5, true);
}
QFont optionFont()
{
    return core::font(core::verdana, 9);
}
QFont boxFont()
{
    return core::font(core::verdana, 10.5);
}
QFont buttonFont()
{
    return core::font(core::segoeSemibold, 9, true);
}

// The choice of the first option that is on, the options in the order of the choices.
template <class Choice> std::optional<Choice> firstOn(const std::array<QRadioButton*, 3>& options)
{
    // The option's index becomes the enum value; this matches because makeOptions creates the
    // options in enum order 0, 1, 2. No option on gives nothing.
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return Choice(i);
    return std::nullopt;
}

} // namespace

OptionsDialog::OptionsDialog(Settings& store, DialogOpenings& openings, QWidget* parent)
    : QWidget(parent, Qt::Dialog), store_(store), openings_(openings), cdl(this)
{
    setObjectName(QStringLiteral("frmOptions"));
    // The watch's closed signal is re-emitted as the dialog's own; the eraser reset below depends
    // on it.
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &OptionsDialog::closed);
    // The dialog is deleted once it closes. store_ and openings_ are references, so they must
    // outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Options"));
    core::installAccessibility();
    // No close, minimise or maximise box and no system menu: the two buttons are the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(core::twips(dialogWidth), core::twips(dialogHeight));

    // The font files are registered before buildControls asks for these fonts.
    core::registerFonts({core::segoeSemiboldFile, core::verdanaFile});
    buildControls();
    // The first tab can only be selected after buildControls has filled ts and tabs_.
    selectTab(Tab::MainMenu);
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void OptionsDialog::buildControls()
{
    ts = new QTabBar(this);
    ts->setObjectName(QStringLiteral("ts"));
    ts->setFont(optionFont());
    ts->setExpanding(false);

    // Pages are indexed by int(Tab) in both tabs_ and the tab bar, so this order must follow Tab.
    tabs_ = {mainMenuTab(), calculatorTab(), paletteTab()}; // in the order of Tab
    for (const TabPage& page : tabs_)
        ts->addTab(page.caption);
    ts->setGeometry(0, 0, core::twips(dialogWidth), ts->sizeHint().height());
    connect(ts, &QTabBar::currentChanged, this, [this](int index) {
        // A change to -1 (no current tab) is ignored. Any other index re-enters selectTab, which
        // finds the index already set and only switches visibility.
        if (index >= 0)
            selectTab(Tab(index));
    });
    buildButtons();
    buildLanguageBox();
}

QGroupBox* OptionsDialog::makeFrame(const QString& name, const QString& caption, int left, int top, int width,
                                    int height)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    frame->setFont(frameFont());
    core::place(frame, left, top, width, height);
    return frame;
}

QLineEdit* OptionsDialog::makeBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(boxFont());
    // A maxLength of 0 leaves the box unlimited, as for the picture path.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QButtonGroup* OptionsDialog::makeOptions(QGroupBox* frame, const QString& name,
                                         const std::array<QString, 3>& captions,
                                         std::array<QRadioButton*, 3>& options)
{
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[size_t(i)], frame);
        option->setObjectName(core::indexedName(name, i));
        option->setFont(optionFont());
        core::place(option, 240 + i * 1380, 420, 1260, 330);
        // Each option's id is its index. The group is exclusive, so at most one option stays
        // checked.
        group->addButton(option, i);
        options[size_t(i)] = option;
    }
    return group;
}

OptionsDialog::TabPage OptionsDialog::mainMenuTab()
{
    fm_mainmenu_backgroundpicture = makeFrame(QStringLiteral("fm_mainmenu_backgroundpicture"),
                                              tr("Background Picture"), 120, 480, 4320, 900);
    txt = makeBox(fm_mainmenu_backgroundpicture, QStringLiteral("txt"), 0);
    // The path can be changed only through chooseBackgroundPicture.
    txt->setReadOnly(true);
    txt->setAccessibleName(tr("Background Picture"));
    core::place(txt, 120, 390, 3480, 375);

    gotobackgroundpicture = new QPushButton(QStringLiteral("..."), fm_mainmenu_backgroundpicture);
    gotobackgroundpicture->setObjectName(QStringLiteral("gotobackgroundpicture"));
    gotobackgroundpicture->setFont(buttonFont());
    gotobackgroundpicture->setAccessibleName(tr("Choose Background Picture"));
    core::place(gotobackgroundpicture, 3690, 375, 510, 405);
    connect(gotobackgroundpicture, &QPushButton::clicked, this, &OptionsDialog::chooseBackgroundPicture);

    fm_mainmenu_alignment =
        makeFrame(QStringLiteral("fm_mainmenu_alignment"), tr("Alignment"), 120, 1500, 4320, 900);
    QButtonGroup* alignment = makeOptions(fm_mainmenu_alignment, QStringLiteral("optalignment"),
                                          {tr("Left"), tr("Right"), tr("Middle")}, optalignment);

    // The group lets open() focus the checked option of this tab.
    return {tr("Main Menu"), {fm_mainmenu_alignment, fm_mainmenu_backgroundpicture}, alignment};
}

OptionsDialog::TabPage OptionsDialog::calculatorTab()
{
    fm_calculator_trigonometricfunctions = makeFrame(QStringLiteral("fm_calculator_trigonometricfunctions"),
                                                     tr("Trigonometric Functions"), 120, 480, 4320, 900);
    QButtonGroup* angleUnit =
        makeOptions(fm_calculator_trigonometricfunctions, QStringLiteral("opttrigonometricfunctions"),
                    {tr("Degree"), tr("Radian"), tr("Gradient")}, opttrigonometricfunctions);

    return {tr("Calculator"), {fm_calculator_trigonometricfunctions}, angleUnit};
}

OptionsDialog::TabPage OptionsDialog::paletteTab()
{
    fm_palette_color = makeFrame(QStringLiteral("fm_palette_color"), tr("Color"), 120, 480, 4320, 1440);
    const auto component = [&](QLabel*& label, QLineEdit*& box, const QString& labelName,
                               const QString& boxName, const QString& caption, int top) {
        label = new QLabel(caption, fm_palette_color);
        label->setObjectName(labelName);
        label->setFont(optionFont());
        core::place(label, 240, top, 780, 360);
        box = makeBox(fm_palette_color, boxName, componentLength);
        box->setAccessibleName(caption);
        core::place(box, 1020, top, 840, 360);
        label->setBuddy(box);
        QLineEdit* changed = box;
        // The handler receives the box that changed, so one rule serves all three components.
        connect(box, &QLineEdit::textChanged, this, [this, changed] { colourBoxChanged(changed); });
    };
    component(lblr, ttr, QStringLiteral("lblr"), QStringLiteral("ttr"), tr("Red"), 330);
    component(lblg, ttg, QStringLiteral("lblg"), QStringLiteral("ttg"), tr("Green"), 690);
    component(lblb, ttb, QStringLiteral("lblb"), QStringLiteral("ttb"), tr("Blue"), 1050);

    excolor = new QLabel(fm_palette_color);
    excolor->setObjectName(QStringLiteral("excolor"));
    excolor->setAccessibleName(tr("Color Preview"));
    excolor->setFrameShape(QFrame::Panel);
    excolor->setFrameShadow(QFrame::Sunken);
    // The preview starts black, matching components of 0.
    core::setBackground(excolor, core::colours::black);
    core::place(excolor, 2160, 330, 1920, 1080);

    fm_palette_drawwidth =
        makeFrame(QStringLiteral("fm_palette_drawwidth"), tr("Draw Width"), 120, 1980, 3000, 780);
    sddrawwidth = new QSlider(Qt::Horizontal, fm_palette_drawwidth);
    sddrawwidth->setObjectName(QStringLiteral("sddrawwidth"));
    sddrawwidth->setAccessibleName(tr("Draw Width"));
    sddrawwidth->setRange(minimumDrawWidth, maximumDrawWidth);
    sddrawwidth->setSingleStep(1);
    sddrawwidth->setPageStep(largeWidthStep);
    // The starting value is set before valueChanged is connected, so building the dialog writes no
    // live pen width.
    sddrawwidth->setValue(minimumDrawWidth);
    core::place(sddrawwidth, 120, 360, 1920, 330);
    connect(sddrawwidth, &QSlider::valueChanged, this, &OptionsDialog::sliderChanged);

    txtdrawwidth = makeBox(fm_palette_drawwidth, QStringLiteral("txtdrawwidth"), widthLength);
    txtdrawwidth->setAccessibleName(tr("Draw Width"));
    core::place(txtdrawwidth, 2160, 345, 720, 360);
    connect(txtdrawwidth, &QLineEdit::textChanged, this, &OptionsDialog::widthBoxChanged);

    ck_palette_eraser = new QCheckBox(tr("Eraser"), this);
    ck_palette_eraser->setObjectName(QStringLiteral("ck_palette_eraser"));
    ck_palette_eraser->setFont(optionFont());
    ck_palette_eraser->setChecked(true);
    core::place(ck_palette_eraser, 3300, 2340, 1140, 360);
    // The box starts hidden; selectTab shows it with the Palette page, in whose list it appears.
    ck_palette_eraser->hide();
    // The box as it stands is live: the drawing board reads it. A dialog that
    // closes (and goes) leaves it as a new dialog would have it.
    store_.live.eraser = true;
    connect(ck_palette_eraser, &QCheckBox::toggled, this, [this](bool on) { store_.live.eraser = on; });
    // A closing dialog puts the live eraser back to checked.
    connect(this, &OptionsDialog::closed, this, [this] { store_.live.eraser = true; });

    // Palette has no option group, so open() focuses the red box instead.
    return {tr("Palette"), {fm_palette_color, fm_palette_drawwidth, ck_palette_eraser}, nullptr, ttr};
}

void OptionsDialog::buildButtons()
{
    const auto button = [&](const QString& name, const QString& caption, int left) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        made->setFont(buttonFont());
        made->setAutoDefault(false);
        core::place(made, left, 2880, 1260, 405);
        return made;
    };
    save_ = button(QStringLiteral("save"), tr("Save(&S)"), 1800);
    cancel_ = button(QStringLiteral("cancel"), tr("Cancel(&C)"), 3180);
    connect(save_, &QPushButton::clicked, this, &OptionsDialog::save);
    connect(cancel_, &QPushButton::clicked, this, &OptionsDialog::cancel);
    // Escape cancels, just as the Cancel button does.
    core::cancelOnEscape(this, [this] { cancel(); });
}

// The interface language, beside the buttons on every tab: a choice applies
// to every window at once and is kept for the next run, whatever Save or
// Cancel do.
void OptionsDialog::buildLanguageBox()
{
    uilanguage = new QComboBox(this);
    uilanguage->setObjectName(QStringLiteral("uilanguage"));
    uilanguage->setFont(optionFont());
    for (int i = 0; i < 3; ++i)
        uilanguage->addItem(QString());
    core::place(uilanguage, 120, 2895, 1560, 375);
    core::keepFocusWhileStepping(uilanguage);
    // The current language is shown before the signal is connected, so this shows it without
    // saving anything.
    showLanguage();
    retranslateLanguageBox();
    connect(uilanguage, &QComboBox::currentIndexChanged, this, &OptionsDialog::chooseLanguage);
}

void OptionsDialog::showLanguage()
{
    // An empty interface language stands for the as-designed captions.
    const std::optional<UiLanguage> current = parseUiLanguage(
        core::interfaceLanguage().isEmpty() ? QStringLiteral("as-designed") : core::interfaceLanguage());
    // Blocked, so updating the box does not run chooseLanguage and save the choice again.
    const QSignalBlocker quiet(uilanguage);
    uilanguage->setCurrentIndex(int(current.value_or(UiLanguage::AsDesigned)));
}

void OptionsDialog::chooseLanguage(int index)
{
    // Only the indexes of the three entries map to a UiLanguage; -1, from an emptied box, is
    // dropped.
    if (index < 0 || index > int(UiLanguage::SimplifiedChinese))
        return;
    const auto language = UiLanguage(index);
    saveUiLanguage(language);
    // The empty catalogue suffix of as-designed is passed on as it is.
    core::setInterfaceLanguage(uiLanguageCatalogue(language));
}

void OptionsDialog::retranslateLanguageBox()
{
    const std::array<QString, 3> names = {tr("As designed"), tr("English"), tr("简体中文")};
    for (int i = 0; i < 3; ++i)
        uilanguage->setItemText(i, names[size_t(i)]);
    uilanguage->setAccessibleName(tr("Interface language"));
    uilanguage->setToolTip(tr("Interface language"));
    // Every entry shows whole in the closed box.
    core::narrowToFit({uilanguage});
}

void OptionsDialog::changeEvent(QEvent* event)
{
    // A LanguageChange can arrive before buildLanguageBox has run; until then uilanguage is null
    // and the other controls may not exist yet.
    if (event->type() == QEvent::LanguageChange && uilanguage)
        retranslate();
    QWidget::changeEvent(event);
}

void OptionsDialog::retranslate()
{
    setWindowTitle(tr("Options"));
    const std::array<QString, 3> tabCaptions = {tr("Main Menu"), tr("Calculator"), tr("Palette")};
    for (size_t i = 0; i < tabs_.size() && i < tabCaptions.size(); ++i) {
        tabs_[i].caption = tabCaptions[i];
        ts->setTabText(int(i), tabCaptions[i]);
    }
    fm_mainmenu_backgroundpicture->setTitle(tr("Background Picture"));
    txt->setAccessibleName(tr("Background Picture"));
    gotobackgroundpicture->setAccessibleName(tr("Choose Background Picture"));
    fm_mainmenu_alignment->setTitle(tr("Alignment"));
    const std::array<QString, 3> alignments = {tr("Left"), tr("Right"), tr("Middle")};
    const std::array<QString, 3> units = {tr("Degree"), tr("Radian"), tr("Gradient")};
    for (size_t i = 0; i < 3; ++i) {
        optalignment[i]->setText(alignments[i]);
        opttrigonometricfunctions[i]->setText(units[i]);
    }
    fm_calculator_trigonometricfunctions->setTitle(tr("Trigonometric Functions"));
    fm_palette_color->setTitle(tr("Color"));
    const std::array<std::pair<QLabel*, QLineEdit*>, 3> components = {
        std::pair{lblr, ttr}, std::pair{lblg, ttg}, std::pair{lblb, ttb}};
    const std::array<QString, 3> colours = {tr("Red"), tr("Green"), tr("Blue")};
    for (size_t i = 0; i < 3; ++i) {
        components[i].first->setText(colours[i]);
        components[i].second->setAccessibleName(colours[i]);
    }
    excolor->setAccessibleName(tr("Color Preview"));
    fm_palette_drawwidth->setTitle(tr("Draw Width"));
    sddrawwidth->setAccessibleName(tr("Draw Width"));
    txtdrawwidth->setAccessibleName(tr("Draw Width"));
    ck_palette_eraser->setText(tr("Eraser"));
    save_->setText(tr("Save(&S)"));
    cancel_->setText(tr("Cancel(&C)"));
    retranslateLanguageBox();
    // The box shows the language now applied, with its signal blocked as in showLanguage.
    showLanguage();
}

void OptionsDialog::setMainWindow(MainWindowSettings* mainWindow)
{
    mainWindow_ = mainWindow;
    // Only a main window that is a QObject can be watched for deletion.
    mainWindowObject_ = dynamic_cast<QObject*>(mainWindow);
    // A main window that is not a QObject, or a null one, is unwatched and returned as it was set.
    mainWindowWatched_ = !mainWindowObject_.isNull();
}

MainWindowSettings* OptionsDialog::mainWindow() const
{
    // A watched main window that has gone counts as closed.
    if (mainWindowWatched_ && mainWindowObject_.isNull())
        return nullptr;
    return mainWindow_;
}

void OptionsDialog::open(Tab tab)
{
    // Filling happens on the main-menu tab; the requested tab is selected after it.
    optionss();
    selectTab(tab);
    const TabPage& page = tabs_[size_t(tab)];
    // The page's checked option takes focus when it has an option group, otherwise its focus
    // widget. An option group with nothing checked focuses nothing.
    if (QWidget* focus = page.options ? page.options->checkedButton() : page.focus)
        focus->setFocus();
}

void OptionsDialog::optionss()
{
    // This must run exactly once per opening: only the run's first call returns true.
    const bool first = openings_.open();
    selectTab(Tab::MainMenu);
    show();
    raise();
    activateWindow();
    // Filling happens after the dialog is shown.
    fill(filling(store_, first));
}

void OptionsDialog::fill(const Filling& filled)
{
    if (filled.alignment)
        optalignment[size_t(*filled.alignment)]->setChecked(true);
    if (filled.angleUnit)
        opttrigonometricfunctions[size_t(*filled.angleUnit)]->setChecked(true);
    ttr->setText(filled.colourTexts[0]);
    ttg->setText(filled.colourTexts[1]);
    ttb->setText(filled.colourTexts[2]);
    // The preview is redrawn here even when no box's text changed, so it always matches the three
    // texts.
    showPreview();
    // The slider is set before the width text. Its valueChanged writes the width text and the live
    // pen width, and filled.widthText then replaces that text.
    if (filled.sliderValue)
        sddrawwidth->setValue(*filled.sliderValue);
    // A stored width of 0 arrives as "0". The written rule turns it into "1"; the nested call
    // keeps "1" and sets the slider to 1.
    writeWidthText(filled.widthText);
}

void OptionsDialog::selectTab(Tab tab)
{
    const int index = int(tab);
    if (ts->currentIndex() != index)
        ts->setCurrentIndex(index); // comes back here through currentChanged
    for (size_t page = 0; page < tabs_.size(); ++page)
        for (QWidget* shown : tabs_[page].shows)
            shown->setVisible(page == size_t(index));
}

Tab OptionsDialog::currentTab() const
{
    return Tab(ts->currentIndex());
}

void OptionsDialog::colourBoxChanged(QLineEdit* box)
{
    const QString text = box->text();
    const QString shown = colourBoxText(text);
    if (shown != text) {
        box->setText(shown); // runs this rule again on the new text
        // The nested call has already run on the rewritten text and updated the preview. For
        // example, "-5" becomes "0", and the nested call shows the preview for "0".
        return;
    }
    showPreview();
}

void OptionsDialog::showPreview()
{
    // A set of texts that does not convert leaves the preview at its previous colour.
    if (const auto colour = previewColour({ttr->text(), ttg->text(), ttb->text()}))
        core::setBackground(excolor, *colour);
}

void OptionsDialog::widthBoxChanged()
{
    const QString text = txtdrawwidth->text();
    // Text the dialog writes keeps a plain width: the slider at 7 shows "7". Typed text uses text
    // order, so a typed "7" becomes "50".
    const QString shown = writingWidth_ ? writtenWidthText(text) : widthBoxText(text);
    if (shown != text) {
        txtdrawwidth->setText(shown); // runs this rule again on the new text
        return;
    }
    // The slider only moves for a value from 1 to 50; setting its current value again changes
    // nothing.
    if (const auto value = sliderValueFor(text))
        sddrawwidth->setValue(*value);
}

void OptionsDialog::writeWidthText(const QString& text)
{
    // The earlier flag is restored afterwards, so a nested write leaves an outer write still
    // marked as the dialog's own.
    const bool outer = writingWidth_;
    writingWidth_ = true;
    txtdrawwidth->setText(text);
    writingWidth_ = outer;
}

void OptionsDialog::sliderChanged(int value)
{
    writeWidthText(core::wholeText(value));
    // The board reads it as it draws, whether the dialog is saved or not.
    store_.live.penWidth = value;
}

void OptionsDialog::chooseBackgroundPicture()
{
    cdl.InitDir = core::programFolder();
    cdl.Filter = QStringLiteral("*.jpg|*.jpg");
    cdl.ShowOpen(); // a cancel keeps the earlier choice in FileName
    // The box shows whatever FileName holds after the dialog, which may still be the earlier
    // choice.
    txt->setText(cdl.FileName);
}

Choices OptionsDialog::choices() const
{
    Choices chosen;
    chosen.picturePath = txt->text();
    chosen.alignment = firstOn<SlotAlignment>(optalignment);
    chosen.angleUnit = firstOn<AngleUnit>(opttrigonometricfunctions);
    chosen.colourTexts = {ttr->text(), ttg->text(), ttb->text()};
    // The slider, not the width box's text, supplies the stored width.
    chosen.sliderValue = sddrawwidth->value();
    chosen.eraser = ck_palette_eraser->isChecked();
    return chosen;
}

void OptionsDialog::save()
{
    MainWindowSettings* target = mainWindow();
    // The picture is loaded from cdl.FileName, the same path chooseBackgroundPicture put in txt. A
    // picture that fails to load is not applied, but its path is still stored below.
    if (target && !cdl.FileName.isEmpty())
        if (const auto picture = core::loadPicture(cdl.FileName))
            target->setBackgroundPicture(*picture);
    const Choices chosen = choices();
    // With no alignment option on, the main window keeps its alignment.
    if (target && chosen.alignment)
        target->setSlotAlignment(*chosen.alignment);
    writeChoices(store_, chosen);
    // Closing deletes the dialog and resets the live eraser to checked.
    close();
}

void OptionsDialog::cancel()
{
    // Nothing is written to the store. A live pen width the slider has already written stays as it
    // is.
    close();
}

} // namespace options
