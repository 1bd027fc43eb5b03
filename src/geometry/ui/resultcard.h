#pragma once
// frmFocus, the result card: a borderless modal snapshot of the current
// figure (title, picture, inputs, results) that saves itself as a picture.
// A click almost anywhere, or a character key, closes it.
#include "core/ui/filedialog.h"
#include "geometry/logic/card.h"

#include <QDialog>
#include <QImage>
#include <array>

class QGroupBox;
class QLabel;

namespace core {
class ClickLabel;
}

namespace geometry {

class ShapeWidget;

class ResultCard : public QDialog {
    Q_OBJECT
public:
    explicit ResultCard(const CardInput& input, QWidget* parent = nullptr);

    // Click on catch: choose a file name and write the card's picture to it.
    // A cancelled dialog writes nothing; the card stays open. False when
    // nothing was written; a failed write is shown on the card (savenote).
    bool save();

    const Card& card() const { return card_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void applyCard();
    void closeOnClick(QWidget* control);

    Card card_;
    CardInput input_;

    QLabel* labelcaption = nullptr;
    QLabel* Picture2 = nullptr;
    core::ClickLabel* catchButton = nullptr; // "catch"
    ShapeWidget* Shape1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* pic = nullptr;
    QLabel* lbltitle = nullptr;
    ShapeWidget* Line1 = nullptr;
    std::array<QLabel*, 4> pr{};
    std::array<QLabel*, 4> l{};
    std::array<QLabel*, 4> ll{};
    QLabel* Picture1 = nullptr; // hidden buffer; shows what was last saved
    QLabel* savenote = nullptr; // says that the last save failed
    QImage buffer_;             // Picture1's persistent image
    core::FileDialog cdl;       // keeps its file name for this opening
};

} // namespace geometry
