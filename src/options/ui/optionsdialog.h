#pragma once
// frmOptions, the options dialog: one tab each for the main window, the
// calculator and the drawing board. It fills its controls from the settings
// store (or with fixed defaults on the first opening of a settings dialog in
// the run), writes them back on Save and closes on Save or Cancel. The
// "Eraser" box and the draw-width slider write the live settings as they
// change.
#include "core/ui/filedialog.h"
#include "options/logic/dialogvalues.h"
#include "options/logic/settings.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;

namespace options {

class MainWindowSettings;

// The tabs of `ts`, in their order.
enum class Tab { MainMenu = 0, Calculator = 1, Palette = 2 };

class OptionsDialog : public QWidget {
    Q_OBJECT
public:
    // A new dialog is in its design state: no option on, empty boxes, the
    // slider at 1, "Eraser" checked; it is not shown.
    OptionsDialog(Settings& store, DialogOpenings& openings, QWidget* parent = nullptr);

    // Where Save applies the background picture and the slot alignment; null
    // while the main window is closed. A target that is also a QObject is
    // watched, so its destruction counts as closed.
    void setMainWindow(MainWindowSettings* mainWindow);

    // An opening from a window: counts it, shows the dialog, fills it and
    // selects that window's tab. Opening again while open refills from the
    // store, dropping unsaved edits.
    void open(Tab tab);
    // Counts the opening, selects the first tab, shows the dialog and fills it.
    void optionss();
    // The tab strip's click: shows the frames of `tab`, hides the others.
    void selectTab(Tab tab);
    Tab currentTab() const;

    // The picture button: the file dialog, then its file name into the picture box.
    void chooseBackgroundPicture();
    // Writes the store, applies the main-window settings, closes.
    void save();
    // Closes without writing.
    void cancel();

Q_SIGNALS:
    // Emitted when the dialog closes (it is then deleted).
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets every caption again in the interface language.
    void retranslate();
    // The interface language box and what a choice in it does.
    void buildLanguageBox();
    void retranslateLanguageBox();
    void showLanguage();
    void chooseLanguage(int index);

    // A tab of `ts`: its caption, the frames it shows, and where an opening
    // on it puts the focus: the option that is on in `options`, else `focus`.
    struct TabPage {
        QString caption;
        QList<QWidget*> shows;
        QButtonGroup* options = nullptr;
        QWidget* focus = nullptr;
    };

    void buildControls();
    // Each tab builds its controls and returns its row.
    TabPage mainMenuTab();
    TabPage calculatorTab();
    TabPage paletteTab();
    void buildButtons();
    QGroupBox* makeFrame(const QString& name, const QString& caption, int left, int top, int width,
                         int height);
    QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength);
    // Three options side by side in `frame`, named name(0) to name(2), in one group.
    QButtonGroup* makeOptions(QGroupBox* frame, const QString& name, const std::array<QString, 3>& captions,
                              std::array<QRadioButton*, 3>& options);

    void fill(const Filling& filled);
    Choices choices() const;

    void colourBoxChanged(QLineEdit* box);
    void widthBoxChanged();
    void sliderChanged(int value);
    void writeWidthText(const QString& text);
    void showPreview();
    MainWindowSettings* mainWindow() const;

    Settings& store_;
    DialogOpenings& openings_;
    MainWindowSettings* mainWindow_ = nullptr;
    QPointer<QObject> mainWindowObject_;
    bool mainWindowWatched_ = false;
    bool writingWidth_ = false;
    core::FileDialog cdl;

    QTabBar* ts = nullptr;
    std::vector<TabPage> tabs_; // in the order of Tab
    QGroupBox* fm_mainmenu_backgroundpicture = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* gotobackgroundpicture = nullptr;
    QGroupBox* fm_mainmenu_alignment = nullptr;
    std::array<QRadioButton*, 3> optalignment{};
    QGroupBox* fm_calculator_trigonometricfunctions = nullptr;
    std::array<QRadioButton*, 3> opttrigonometricfunctions{};
    QGroupBox* fm_palette_color = nullptr;
    QLabel* lblr = nullptr;
    QLineEdit* ttr = nullptr;
    QLabel* lblg = nullptr;
    QLineEdit* ttg = nullptr;
    QLabel* lblb = nullptr;
    QLineEdit* ttb = nullptr;
    QLabel* excolor = nullptr;
    QGroupBox* fm_palette_drawwidth = nullptr;
    QSlider* sddrawwidth = nullptr;
    QLineEdit* txtdrawwidth = nullptr;
    QCheckBox* ck_palette_eraser = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QComboBox* uilanguage = nullptr;
};

} // namespace options
