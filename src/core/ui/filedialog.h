#pragma once
// The common file dialog: set InitDir and Filter ("desc|pattern|desc|pattern"),
// call ShowOpen or ShowSave, read FileName. Every dialog starts where the
// user's files of its kind are (startPath). FileName is kept between uses of
// one object, so after a cancel it still holds the previous choice. A cancel
// is reported as failure (CancelError, on for every dialog of the suite): the
// Show calls return false and leave FileName as it was.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace core {

class FileDialog {
public:
    enum class Mode { Open, Save };

    explicit FileDialog(QWidget* owner = nullptr) : owner_(owner) {}

    QString InitDir;
    bool CancelError = true;
    QString Filter;
    QString FileName;
    // The folder to start in instead of the one last used (the folder of the
    // file a command acts on); ignored when empty or gone.
    QString StartFolder;

    // Shows the dialog; false when the user cancelled (FileName unchanged).
    bool ShowOpen();
    bool ShowSave();

    // Where the dialog opens: the folder last used in this run for the kind of
    // file the Filter names (its first pattern: "*.txt", "*.jpg"), at first
    // the user's documents folder (home when there is none), or StartFolder
    // when set; InitDir is not used. A FileName set beforehand adds its file name. For a save, a
    // folder the user cannot write to gives way to the documents folder.
    QString startPath(Mode mode) const;
    // The kind of file a filter chooses: its first pattern.
    static QString kindOf(const QString& filter);
    // Forgets the folders used in this run (tests).
    static void forgetFoldersForTesting();
    // The folder last used for a kind; empty before the first use.
    static QString lastFolder(const QString& kind);

    // The Qt name filter for Filter ("JPEG (*.jpg);;BMP (*.bmp)").
    QString qtFilter() const;

    // Replaces the interactive dialog (tests): the chooser returns the chosen
    // path, or nothing for a cancel.
    using Chooser = std::function<std::optional<QString>(Mode, const FileDialog&)>;
    static void setChooserForTesting(Chooser chooser);

private:
    bool show(Mode mode);
    QWidget* owner_;
};

} // namespace core
