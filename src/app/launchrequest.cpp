#include "app/launchrequest.h"

#include <QDir>
#include <QList>
#include <array>

namespace app {
namespace {

const QByteArray header = QByteArrayLiteral("torvane-request 1");
const QByteArray endLine = QByteArrayLiteral("end");

// How many files a tool opens at once.
qsizetype filesTaken(const QString& tool)
{
    if (tool == QLatin1String("editor"))
        return mostRequestFiles;
    if (tool == QLatin1String("board"))
        return 1;
    return 0;
}

} // namespace

std::span<const ToolName> toolNames()
{
    static const std::array names = {
        ToolName{QStringLiteral("grapher"), Tool::FunctionGrapher},
        ToolName{QStringLiteral("calculator"), Tool::Calculator},
        ToolName{QStringLiteral("editor"), Tool::Notepad},
        ToolName{QStringLiteral("board"), Tool::Palette},
    };
    return names;
}

std::optional<Tool> namedTool(const QString& name)
{
    for (const ToolName& tool : toolNames())
        if (tool.name == name)
            return tool.tool;
    return std::nullopt;
}

QByteArray encodeRequest(const LaunchRequest& request)
{
    QByteArray message = header + '\n';
    if (!request.tool.isEmpty())
        message += "tool " + request.tool.toUtf8() + '\n';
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
    const QList<QByteArray> lines = message.chopped(1).split('\n');
    if (lines.constFirst() != header)
        return std::nullopt;
    LaunchRequest request;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("tool ") && i == 1) {
            request.tool = QString::fromUtf8(line.mid(5));
            if (!namedTool(request.tool))
                return std::nullopt;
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
