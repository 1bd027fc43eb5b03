#pragma once
// A label that acts on a click (launchers, toggles, picture buttons). Screen
// readers announce it as a button named by its accessible name or caption.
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

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool showMnemonic_ = false;
    bool spaceRunsAsLines_ = false;
};

} // namespace core
