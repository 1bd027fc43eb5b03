#pragma once
// A label that acts on a click (launchers, toggles, picture buttons). It is a
// control of its own for the keyboard: Tab reaches it (a mouse click does not
// move the focus), Space and Enter press it as a click does, and a dotted
// frame marks it while it has the focus. Screen readers announce it as a
// button (a check box or radio button when it is on or off) named by its
// accessible name or caption.
#include <QLabel>

namespace core {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ClickLabel(const QString& text, QWidget* parent);

    // Shows "&X" in the caption as an underlined X, as on a button, while
    // text() keeps the caption as stored.
    void setShowMnemonic(bool show);
    // Shows a caption padded with runs of blanks ("     Function     Grapher")
    // as centred lines broken at those runs, while text() keeps the caption.
    void setSpaceRunsAsLines(bool lines);
    // The caption as it is drawn (lines broken at runs of blanks when asked),
    // and whether "&X" shows as an underlined X.
    QString shownText() const;
    bool showsMnemonic() const { return showMnemonic_; }

    // Whether the label is on or off (a toggle of its own, or one of a
    // group of which one is on), for screen readers; the caller draws it.
    enum class Checkable { No, Toggle, OneOfGroup };
    void setCheckable(Checkable checkable);
    Checkable checkable() const { return checkable_; }
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }
    // Drawn as unavailable (greyed) while it still takes clicks; screen
    // readers hear it as disabled.
    void setShownDisabled(bool disabled);
    bool isShownDisabled() const { return shownDisabled_; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool showMnemonic_ = false;
    bool spaceRunsAsLines_ = false;
    Checkable checkable_ = Checkable::No;
    bool checked_ = false;
    bool shownDisabled_ = false;
};

} // namespace core
