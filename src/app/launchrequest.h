#pragma once
// What a start of the program asks the suite for: a tool to open in front of
// the main window, with the files it opens (the editor's text files, the
// board's picture). A later start of the same user hands its request to the
// running suite as a short text message; decodeRequest takes only what a
// request can be, within fixed bounds.
#include "app/tooltable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

struct LaunchRequest {
    std::optional<Tool> tool; // a tool the command line names; nothing: only the main window
    QStringList files;        // absolute paths, for the editor (any number) or the board (one)
    bool operator==(const LaunchRequest&) const = default;
};

// Bounds of a message: its size in bytes and the number of files.
constexpr qsizetype largestRequest = 1 << 20;
constexpr qsizetype mostRequestFiles = 1000;

// The message for a request, one line each: "torvane-request 1", "tool
// <name>", "file <percent-encoded path>" ..., "end".
QByteArray encodeRequest(const LaunchRequest& request);

// The request of a whole message; nothing for a message that is not one
// (another header, a tool the command line does not name, a relative path,
// more files than the tool takes, too large, not ended).
std::optional<LaunchRequest> decodeRequest(const QByteArray& message);

// Whether `received` (what has arrived so far) holds a whole message.
bool requestComplete(const QByteArray& received);

} // namespace app
