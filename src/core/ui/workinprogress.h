#pragma once
// The face a tool window that holds the user's work shows the suite (the text
// editor's documents, the drawing board's drawing): it opens the files of a
// start or a request, asks about unsaved work before the program ends, brings
// its recovery copies up to date when no question may be asked, and takes
// back the work a run that ended abruptly left. The suite reaches the tools
// only through it.
#include <QStringList>

namespace core {

struct RecoveryCopy;

class WorkInProgress {
public:
    // Opens the files named (absolute paths), as a drop of them would.
    virtual void openFiles(const QStringList& paths) = 0;
    // Asks about each piece of unsaved work in turn (Save, Don't save,
    // Cancel); true when all of it may now be thrown away.
    virtual bool settleWork() = 0;
    // Whether unsaved work remains that the user was not asked about.
    virtual bool holdsUnsettledWork() const = 0;
    // Writes the recovery copies that are due, at once.
    virtual void copyWorkForRecovery() = 0;
    // Takes back the work of a recovery copy this tool wrote, unsaved; false
    // for a copy that is not this tool's.
    virtual bool restoreWork(const RecoveryCopy& copy) = 0;

protected:
    ~WorkInProgress() = default;
};

} // namespace core
