/*
 * Turns a launch request into a line-based text message and back. requestComplete tells a receiver
 * when the end line has arrived, and decodeRequest rejects anything encodeRequest would not write,
 * including more files than filesTaken allows.
 */
#include "app/launchrequest.h"

#include <QDir>
#include <QList>

namespace app {
namespace {

const QByteArray header = QByteArrayLiteral("torvane-request 1");
const QByteArray endLine = QByteArrayLiteral("end");

// How many files a tool opens at once.
qsizetype filesTaken(const std::optional<Tool>& tool)
{
    // No tool, or a tool without a command-line name, takes no files, so any file line then fails
    // decoding.
    if (!tool || !toolRow(*tool).command)
        return 0;
    switch (toolRow(*tool).command->files) {
    case ToolFiles::Texts:
        return mostRequestFiles;
    case ToolFiles::OnePicture:
        return 1;
    case ToolFiles::None:
        break;
    }
    return 0;
}

} // namespace

QByteArray encodeRequest(const LaunchRequest& request)
{
    QByteArray message = header + '\n';
    if (request.tool)
        if (const std::optional<CommandName>& command = toolRow(*request.tool).command)
            message += "tool " + command->name.toUtf8() + '\n';
    for (const QString& file : request.files)
        message += "file " + file.toUtf8().toPercentEncoding("/") + '\n';
    return message + endLine + '\n';
}

bool requestComplete(const QByteArray& received)
{
    return received.endsWith('\n' + endLine + '\n');
}

std::optional<LaunchRequest> decodeRequest(const QByteArray& message)
{
    if (message.size() > largestRequest || !requestComplete(message))
        return std::nullopt;
    // Dropping the last newline leaves the header first and "end" last; the loop reads only the
    // lines between, and a tool line counts only right after the header.
    const QList<QByteArray> lines = message.chopped(1).split('\n');
    if (lines.constFirst() != header)
        return std::nullopt;
    LaunchRequest request;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("tool ") && i == 1) {
            const ToolRow* named = namedTool(QString::fromUtf8(line.mid(5)));
            if (!named)
                return std::nullopt;
            request.tool = named->tool;
        } else if (line.startsWith("file ")) {
            const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(5)));
            if (path.isEmpty() || QDir::isRelativePath(path) || path.contains(QChar()))
                return std::nullopt;
            request.files << path;
        } else {
            return std::nullopt;
        }
    }
    if (request.files.size() > filesTaken(request.tool))
        return std::nullopt;
    return request;
}

} // namespace app
