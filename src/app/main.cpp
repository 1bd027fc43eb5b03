#include "app/launchrequest.h"
#include "app/singleinstance.h"
#include "app/suite.h"
#include "app/tooltable.h"
#include "core/ui/pictures.h"
#include "core/ui/translation.h"
#include "options/logic/uilanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

using app::LaunchRequest;
using app::mostRequestFiles;
using app::ToolFiles;
using app::ToolRow;

// Options read by Qt's own start-up (platform, style, window geometry ...);
// they are accepted here and left in place for QApplication.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"display", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},
};

enum class CommandLine { Start, Exit, Fail };

struct ReadCommandLine {
    CommandLine outcome = CommandLine::Start;
    LaunchRequest request;
    // The interface language the command line chose for this run; nothing:
    // the kept choice.
    std::optional<options::UiLanguage> language;
};

// Reads the command line before any window system is touched, so --help and
// --version answer without a display. Prints what the user asked for or the
// error with the usage. Files named for the editor must exist and not be
// folders, the picture named for the board must be one; they are passed on
// as absolute paths.
ReadCommandLine readCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Torvane, a suite of mathematics tools for school geometry and algebra."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption tool(QStringLiteral("tool"),
                                  QStringLiteral("Open a tool: %1.").arg(app::toolNameList()),
                                  QStringLiteral("tool"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Interface language of this run: %1.").arg(options::uiLanguageNames()),
        QStringLiteral("language"));
    parser.addOptions({help, version, tool, language});
    // A tool that takes files has an option of its own named after it.
    std::vector<std::pair<QCommandLineOption, const ToolRow*>> fileOptions;
    QStringList fileHelps;
    QStringList toolOptions = {QStringLiteral("--tool")};
    for (const ToolRow* row : app::commandLineTools()) {
        const app::CommandName& command = *row->command;
        if (command.files == ToolFiles::None)
            continue;
        fileOptions.emplace_back(QCommandLineOption(command.name, command.filesHelp), row);
        parser.addOption(fileOptions.back().first);
        toolOptions << QStringLiteral("--") + command.name;
        fileHelps << (command.files == ToolFiles::Texts ? QStringLiteral("text files for --%1")
                                                        : QStringLiteral("one picture for --%1"))
                         .arg(command.name);
    }
    QString filesHelp = fileHelps.join(QStringLiteral(", ")) + QLatin1Char('.');
    filesHelp[0] = filesHelp[0].toUpper();
    parser.addPositionalArgument(QStringLiteral("file"), filesHelp, QStringLiteral("[file...]"));
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name), QString(),
                                    option.takesValue ? QStringLiteral("value") : QString());
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    // Without an application object the usage line cannot name the program.
    const QString usage =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("torvane"));
    const auto fail = [&usage](const QString& error) {
        std::fprintf(stderr, "torvane: %s\n\n%s", qPrintable(error), qPrintable(usage));
        return ReadCommandLine{CommandLine::Fail, {}, {}};
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage), stdout);
        return {CommandLine::Exit, {}, {}};
    }
    if (parser.isSet(version)) {
        std::printf(
            "Torvane %s\n"
            "Copyright (C) 2026 The Torvane authors.\n"
            "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n",
            TORVANE_VERSION);
        return {CommandLine::Exit, {}, {}};
    }

    std::optional<options::UiLanguage> chosenLanguage;
    if (parser.isSet(language)) {
        chosenLanguage = options::parseUiLanguage(parser.value(language));
        if (!chosenLanguage)
            return fail(QStringLiteral("Unknown language '%1': %2.")
                            .arg(parser.value(language), options::uiLanguageNames()));
    }

    LaunchRequest request;
    const ToolRow* takesFiles = nullptr;
    int chosen = int(parser.isSet(tool));
    for (const auto& [option, row] : fileOptions)
        if (parser.isSet(option)) {
            ++chosen;
            takesFiles = row;
        }
    if (chosen > 1) {
        const QString last = toolOptions.takeLast();
        return fail(
            QStringLiteral("Give only one of %1 and %2.").arg(toolOptions.join(QStringLiteral(", ")), last));
    }
    if (parser.isSet(tool)) {
        const ToolRow* named = app::namedTool(parser.value(tool));
        if (!named)
            return fail(
                QStringLiteral("Unknown tool '%1': %2.").arg(parser.value(tool), app::toolNameList()));
        request.tool = named->tool;
    }
    if (takesFiles)
        request.tool = takesFiles->tool;

    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty() && !takesFiles)
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(files.constFirst()));
    const ToolFiles taken = takesFiles ? takesFiles->command->files : ToolFiles::None;
    const QString option = takesFiles ? QStringLiteral("--") + takesFiles->command->name : QString();
    if (taken == ToolFiles::OnePicture && files.size() > 1)
        return fail(QStringLiteral("%1 opens one picture, not %2.").arg(option).arg(files.size()));
    if (files.size() > mostRequestFiles)
        return fail(QStringLiteral("Too many files: at most %1.").arg(mostRequestFiles));
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.exists())
            return fail(QStringLiteral("No such file '%1'.").arg(file));
        // Refused here, before a window opens: a folder is no text, and the
        // board opens only a picture.
        if (taken == ToolFiles::Texts && info.isDir())
            return fail(QStringLiteral("'%1' is a folder: %2 opens text files.").arg(file, option));
        if (taken == ToolFiles::OnePicture && !core::isPictureFile(file))
            return fail(
                QStringLiteral("'%1' is not a picture: %2 opens a JPEG, PNG or BMP file.").arg(file, option));
        request.files << info.absoluteFilePath();
    }
    return {CommandLine::Start, request, chosenLanguage};
}

} // namespace

int main(int argc, char** argv)
{
    const ReadCommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.outcome) {
    case CommandLine::Exit:
        return 0;
    case CommandLine::Fail:
        return 2;
    case CommandLine::Start:
        break;
    }
    // A tool or files asked for while this user's suite runs go to that suite.
    const LaunchRequest& request = commandLine.request;
    if (request.tool && app::handOver(request))
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // Lets the desktop match the windows with the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
    // The language the command line names holds for this run only; without
    // one, the choice kept by the options dialog.
    core::setInterfaceLanguage(
        options::uiLanguageCatalogue(commandLine.language.value_or(options::loadUiLanguage())));
    app::Suite suite;
    app::InstanceServer server;
    QObject::connect(&server, &app::InstanceServer::requested, &suite, &app::Suite::open);
    server.listen();
    suite.start();
    if (request.tool)
        suite.open(request);
    return QApplication::exec();
}
