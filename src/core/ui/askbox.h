#pragma once
// The two questions the suite asks about the user's work: whether to save a
// document before it is thrown away, and whether to bring back the work a
// run that ended abruptly left behind. Object names let tools and tests find
// the box and its buttons: `asksave` with `asksave_save`, `asksave_discard`,
// `asksave_cancel`; `askrestore` with `askrestore_yes`, `askrestore_no`.
#include <QString>
#include <optional>

class QWidget;

namespace core {

enum class SaveAnswer { Save, Discard, Cancel };

// The words of a save question in the asking window's language.
struct SaveQuestion {
    QString caption;
    QString text;
    QString save;
    QString discard;
    QString cancel;
};

// The save question for the editor's document `name` and for the drawing board.
SaveQuestion documentSaveQuestion(const QString& name);
SaveQuestion drawingSaveQuestion();

// Asks modally over `parent`; closing the box counts as Cancel.
SaveAnswer askSave(QWidget* parent, const SaveQuestion& question);

// Offers back the work listed in `what` (one line per piece): true to
// restore, false to delete it, nothing when the box was closed unanswered
// (the work is kept for the next start).
std::optional<bool> askRestore(QWidget* parent, const QString& what);

} // namespace core
