// The suite on the desktop: requests of later starts handed to the running
// suite (and only from this user), tools and files opened by request, files
// dropped on the editor and the board, and printing through the dialog.
#include "app/launchrequest.h"
#include "app/singleinstance.h"
#include "app/suite.h"
#include "editor/ui/quickprint.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"
#include "support_windows.h"

#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using app::LaunchRequest;
using app::Suite;

namespace {

// True only when the file opened and every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array, which cannot be told apart from an empty file.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Encodes text as GB18030, so the editor must recognise a file that is not UTF-8.
QByteArray gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// A socket file at `path` that nobody listens on, as a suite that ended
// without cleaning up leaves it.
bool leaveSocketFile(const QString& path, mode_t mode)
{
    // A bound socket that is closed without listening leaves its file behind, with no one to
    // accept connections on it.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A path longer than sun_path can hold with its terminating zero fails the helper.
    if (descriptor < 0 || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const bool bound = ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    // The mode is set after the bind, so each case chooses who may use the file.
    return bound && ::chmod(name.constData(), mode) == 0;
}

// The plain text of each open document, in the order the frame lists them.
QStringList documentTexts(editor::TextBoardFrame* frame)
{
    QStringList texts;
    for (editor::TextDocument* document : frame->documents())
        texts << document->text()->toPlainText();
    return texts;
}

// Every pixel is red, so one sampled pixel is enough to show the picture was loaded.
QImage redPicture()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

// Sends a drag of `files` over `target` and drops it; whether the drop was taken.
bool dropFiles(QWidget* target, const QStringList& files)
{
    // A drop is sent only if the target accepted the drag-enter event; a refused enter returns
    // false without dropping.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    // The runtime folder is made private (0700), and the socket path sits inside it. folder_ is
    // created with the test object, so all tests share it; cleanup removes the socket each time.
    void init()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder_.isValid());
        runtime_ = folder_.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime_));
        QVERIFY(::chmod(QFile::encodeName(runtime_).constData(), 0700) == 0);
        socket_ = QDir(runtime_).filePath(QStringLiteral("torvane"));
    }
    void cleanup()
    {
        QVERIFY(apptest::closeAll());
        // Removes the socket so a socket left by one test does not change the case seen by the
        // next.
        QFile::remove(socket_);
    }

    void requestMessages_data();
    void requestMessages();
    void laterStartsHandTheirFilesToTheRunningEditor();
    void socketPlaces_data();
    void socketPlaces();
    void anotherUsersPeerIsRefused();
    void toolsOpenInFrontOfTheMainWindow_data();
    void toolsOpenInFrontOfTheMainWindow();
    void boardOpensTheRequestedPicture();
    void droppedFilesOpenInTheEditor();
    void droppedPictureOpensOnTheBoard();
    void printDialogPrintsToPdf();
    void pageRangePrintsOnlyItsPages();

private:
    // A started suite listening at the test's socket, its main window shown.
    bool startSuite(Suite& suite, app::InstanceServer& server)
    {
        // The server is connected to Suite::open before it listens, so no request arrives without
        // a receiver. The wait ends when the main window is shown, or fails after five seconds.
        QObject::connect(&server, &app::InstanceServer::requested, &suite, &Suite::open);
        if (!server.listen(socket_))
            return false;
        QSignalSpy shown(&suite, &Suite::mainWindowShown);
        suite.start();
        return shown.wait(5000);
    }
    // Runs the program as a later start of the same user; its exit code, or
    // -1 when it did not end (it started a suite of its own).
    int laterStart(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TORVANE_PROGRAM), arguments);
        // The running suite answers from this event loop.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        // A crash counts as -1, the same as a process that never ended.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir folder_;
    QString runtime_;
    QString socket_;
};

// In file lines "%0A" and "%25" stand for a line break and a percent sign, as the first row's
// expected paths show, while "%00" makes a request invalid. A request must start with version 1,
// name a known tool, use absolute paths, end with "end" and stay within app::largestRequest. The
// board takes at most one picture and the calculator no file.
void DesktopTest::requestMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("editor with two files")
        << QByteArray("torvane-request 1\ntool editor\nfile /a/b.txt\nfile /c%0Ad%25.txt\nend\n") << true
        << "editor" << QStringList{"/a/b.txt", "/c\nd%.txt"};
    QTest::newRow("a tool alone") << QByteArray("torvane-request 1\ntool grapher\nend\n") << true << "grapher"
                                  << QStringList{};
    QTest::newRow("only the main window")
        << QByteArray("torvane-request 1\nend\n") << true << "" << QStringList{};
    QTest::newRow("another header") << QByteArray("torvane-request 2\ntool editor\nend\n") << false << ""
                                    << QStringList{};
    QTest::newRow("unknown tool") << QByteArray("torvane-request 1\ntool shell\nend\n") << false << ""
                                  << QStringList{};
    QTest::newRow("relative path") << QByteArray("torvane-request 1\ntool editor\nfile a.txt\nend\n") << false
                                   << "" << QStringList{};
    QTest::newRow("path with a zero")
        << QByteArray("torvane-request 1\ntool editor\nfile /a%00b\nend\n") << false << "" << QStringList{};
    QTest::newRow("two pictures for the board")
        << QByteArray("torvane-request 1\ntool board\nfile /a.png\nfile /b.png\nend\n") << false << ""
        << QStringList{};
    QTest::newRow("a file for the calculator")
        << QByteArray("torvane-request 1\ntool calculator\nfile /a.txt\nend\n") << false << ""
        << QStringList{};
    QTest::newRow("unknown line") << QByteArray("torvane-request 1\nrun /bin/sh\nend\n") << false << ""
                                  << QStringList{};
    QTest::newRow("not ended") << QByteArray("torvane-request 1\ntool editor\n") << false << ""
                               << QStringList{};
    QByteArray tooLarge = "torvane-request 1\ntool editor\n";
    // Adds lines of about 4000 bytes until the message is larger than app::largestRequest.
    while (tooLarge.size() <= app::largestRequest)
        tooLarge += "file /" + QByteArray(4000, 'x') + '\n';
    QTest::newRow("too large") << tooLarge + "end\n" << false << "" << QStringList{};
}

void DesktopTest::requestMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, valid);
    QFETCH(QString, tool);
    QFETCH(QStringList, files);

    // Invalid rows only check that decoding failed.
    const std::optional<LaunchRequest> request = app::decodeRequest(message);
    QCOMPARE(request.has_value(), valid);
    if (!valid)
        return;
    // A request without a tool must compare equal to the empty string.
    QCOMPARE(request->tool ? app::toolRow(*request->tool).command->name : QString(), tool);
    QCOMPARE(request->files, files);
    // What a start sends is read back as it was.
    QCOMPARE(app::decodeRequest(app::encodeRequest(*request)), request);
}

// State: a suite runs. Action: start the program with files for the editor,
// twice. Expected: each start ends at once, and the running suite's one
// editor shows every file in its encoding.
void DesktopTest::laterStartsHandTheirFilesToTheRunningEditor()
{
    // The GB18030 file has a "\r\n" line break, and the editor shows it as "\n". The first
    // document's title is the file's full path.
    Suite suite;
    app::InstanceServer server;
    QVERIFY(startSuite(suite, server));
    const QString chinese = folder_.filePath(QStringLiteral("中文.txt"));
    const QString unicode = folder_.filePath(QStringLiteral("utf8.txt"));
    const QString third = folder_.filePath(QStringLiteral("third.txt"));
    QVERIFY(writeBytes(chinese, gb18030(QStringLiteral("三角形的面积\r\n第二行"))));
    QVERIFY(writeBytes(unicode, QStringLiteral("圆的周长 € ✓").toUtf8()));
    QVERIFY(writeBytes(third, "third"));
    const QByteArray before = readBytes(chinese);

    // Exit code 0 means the later start handed over its files and ended; -1 would mean it started
    // a suite of its own.
    QCOMPARE(laterStart({QStringLiteral("--editor"), chinese, unicode}), 0);
    auto* frame = qobject_cast<editor::TextBoardFrame*>(suite.tools().find(app::Tool::Notepad));
    QVERIFY(frame && frame->isVisible());
    QTRY_COMPARE(documentTexts(frame),
                 (QStringList{QStringLiteral("三角形的面积\n第二行"), QStringLiteral("圆的周长 € ✓")}));
    QCOMPARE(frame->documents().constFirst()->windowTitle(), chinese);

    // A second start adds its file to the same editor window, which ends up with three documents.
    QCOMPARE(laterStart({QStringLiteral("--editor"), third}), 0);
    QTRY_COMPARE(frame->documents().size(), 3);
    QCOMPARE(suite.tools().find(app::Tool::Notepad), frame);
    QCOMPARE(documentTexts(frame).constLast(), QStringLiteral("third"));

    // A start can also ask for a tool without files.
    QCOMPARE(laterStart({QStringLiteral("--tool"), QStringLiteral("calculator")}), 0);
    QTRY_VERIFY(apptest::topLevel(QStringLiteral("frmCalculator")));
    QCOMPARE(readBytes(chinese), before); // opened, never written
}

// What stands at the socket path decides: a stale socket of this user is
// replaced; anything else is never used, never removed, and no request is
// handed to it.
void DesktopTest::socketPlaces_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("listens");
    // The cases compare the inspection result as an int. Only a stale socket of this user lets the
    // server listen; every other case must leave the path as it was.
    const int ours = int(app::SocketPlace::Ours);
    const int foreign = int(app::SocketPlace::Foreign);
    QTest::newRow("stale socket of this user") << "stale" << ours << true;
    QTest::newRow("a plain file") << "file" << foreign << false;
    QTest::newRow("a socket open to others") << "open" << foreign << false;
    QTest::newRow("a socket of another user") << "other" << foreign << false;
    QTest::newRow("a link to this user's socket") << "link" << foreign << false;
}

void DesktopTest::socketPlaces()
{
    QFETCH(QString, place);
    QFETCH(int, expected);
    QFETCH(bool, listens);

    const QString elsewhere = folder_.filePath(QStringLiteral("elsewhere"));
    if (place == QLatin1String("stale")) {
        QVERIFY(leaveSocketFile(socket_, 0700));
    } else if (place == QLatin1String("file")) {
        QVERIFY(writeBytes(socket_, "not a socket"));
    } else if (place == QLatin1String("open")) {
        QVERIFY(leaveSocketFile(socket_, 0777));
    } else if (place == QLatin1String("other")) {
        // Only the administrator can give a file to another user id.
        if (::getuid() != 0)
            QSKIP("giving a file to another user needs the administrator");
        QVERIFY(leaveSocketFile(socket_, 0700));
        QVERIFY(::chown(QFile::encodeName(socket_).constData(), 65534, 65534) == 0);
    } else if (place == QLatin1String("link")) {
        QVERIFY(leaveSocketFile(elsewhere, 0700));
        QVERIFY(QFile::link(elsewhere, socket_));
    }
    // lstat describes the entry itself, so in the link case the link is compared and not the
    // socket it points to.
    struct stat before {};
    QVERIFY(::lstat(QFile::encodeName(socket_).constData(), &before) == 0);

    QCOMPARE(int(app::inspectSocketPlace(socket_)), expected);
    // No case has a listener, so handing over a request must fail each time.
    QVERIFY(!app::handOver(LaunchRequest{app::Tool::Notepad, {}}, socket_));
    app::InstanceServer server;
    QCOMPARE(server.listen(socket_), listens);
    struct stat after {};
    QVERIFY(::lstat(QFile::encodeName(socket_).constData(), &after) == 0);
    if (!listens) {
        // The same inode before and after means the entry was neither removed nor replaced.
        QCOMPARE(after.st_ino, before.st_ino);
        return;
    }
    // The new socket is this user's alone and takes requests.
    QVERIFY(S_ISSOCK(after.st_mode));
    // The new socket has no group or other permission bits.
    QCOMPARE(after.st_mode & 077, mode_t(0));
    QCOMPARE(app::inspectSocketPlace(socket_), app::SocketPlace::Ours);
    QSignalSpy requested(&server, &app::InstanceServer::requested);
    // A later start must reach the new server, and its request must name the grapher.
    QCOMPARE(laterStart({QStringLiteral("--tool"), QStringLiteral("grapher")}), 0);
    QCOMPARE(requested.size(), 1);
    QVERIFY(requested.constFirst().constFirst().value<LaunchRequest>().tool == app::Tool::FunctionGrapher);
}

// State: a suite listens, its socket reachable by everyone. Action: a process
// of another user sends a well-formed request. Expected: no answer, no request.
void DesktopTest::anotherUsersPeerIsRefused()
{
    // Changing to another user id needs the administrator.
    if (::getuid() != 0)
        QSKIP("running a process as another user needs the administrator");
    app::InstanceServer server;
    QVERIFY(server.listen(socket_));
    QSignalSpy requested(&server, &app::InstanceServer::requested);
    // The folders become passable (0711) and the socket open to all (0777), so file permissions do
    // not stop the other user; any refusal must come from the server.
    for (const QString& folder : {folder_.path(), runtime_})
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0711) == 0);
    QVERIFY(::chmod(QFile::encodeName(socket_).constData(), 0777) == 0);

    const QByteArray path = QFile::encodeName(socket_);
    const QByteArray message = app::encodeRequest(LaunchRequest{app::Tool::Calculator, {}});
    int pipeEnds[2];
    QVERIFY(::pipe(pipeEnds) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The other user: connect, send, and report what came of it: 's' not
        // that user, 'c' no connection, 'r' refused (closed before or
        // without an answer), 'a' answered.
        ::close(pipeEnds[0]);
        ::signal(SIGPIPE, SIG_IGN);
        // setgid comes before setuid, because once the user id is given up the group can no longer
        // be changed. SIGPIPE is ignored above so that writing to a closed socket returns an error
        // and does not kill the child.
        char result = 's';
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            result = 'c';
            const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::copy(path.cbegin(), path.cend(), address.sun_path);
            // Any non-empty answer counts as 'a'; a failed write, or a read that returns nothing
            // or an error, counts as 'r'.
            if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                char answer[16] = {};
                const bool sent =
                    ::write(descriptor, message.constData(), size_t(message.size())) == message.size();
                result = sent && ::read(descriptor, answer, sizeof answer) > 0 ? 'a' : 'r';
            }
        }
        (void)!::write(pipeEnds[1], &result, 1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // The pipe is watched while this event loop serves the socket.
    char result = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The pipe is polled without blocking, so qWaitFor keeps the event loop running while
            // the child talks to the server.
            pollfd poll{pipeEnds[0], POLLIN, 0};
            return ::poll(&poll, 1, 0) == 1 && ::read(pipeEnds[0], &result, 1) == 1;
        },
        10000));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    // The connection must be accepted and then closed without an answer, and no request must reach
    // the suite.
    QCOMPARE(result, 'r'); // connected, then closed without an answer
    QCOMPARE(requested.size(), 0);
}

void DesktopTest::toolsOpenInFrontOfTheMainWindow_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("window");
    // One row for each tool that can be named on the command line, with the object name of its
    // window.
    for (const app::ToolRow* row : app::commandLineTools())
        QTest::newRow(qPrintable(row->command->name)) << row->command->name << row->window;
}

// State: a start asking for a tool. Expected: the main window appears, then
// the tool in front of it, as its launcher shows it.
void DesktopTest::toolsOpenInFrontOfTheMainWindow()
{
    QFETCH(QString, tool);
    QFETCH(QString, window);
    Suite suite;
    QSignalSpy shown(&suite, &Suite::mainWindowShown);
    suite.start();
    // The request comes before the main window is shown, so the tool must not open yet.
    suite.open(LaunchRequest{app::namedTool(tool)->tool, {}});
    QVERIFY(!apptest::topLevel(window)); // not before the main window
    QVERIFY(shown.wait(5000));
    QWidget* opened = apptest::topLevel(window);
    QVERIFY(opened);
    // Once the main window is shown, the tool window must open and become the active window.
    QTRY_COMPARE(QApplication::activeWindow(), opened);
    // Asked again: the same window.
    suite.open(LaunchRequest{app::namedTool(tool)->tool, {}});
    QCOMPARE(apptest::topLevel(window), opened);
}

void DesktopTest::boardOpensTheRequestedPicture()
{
    const QString picture = folder_.filePath(QStringLiteral("red.png"));
    QVERIFY(redPicture().save(picture));
    Suite suite;
    QSignalSpy shown(&suite, &Suite::mainWindowShown);
    suite.start();
    suite.open(LaunchRequest{app::Tool::Palette, {picture}});
    QVERIFY(shown.wait(5000));
    auto* board = qobject_cast<palette::PaletteWindow*>(apptest::topLevel(QStringLiteral("frmPalette")));
    QVERIFY(board);
    // The board shows the requested picture: a sampled pixel is red.
    QCOMPARE(board->board()->picture().pixelColor(10, 10), QColor(Qt::red));
}

// Files dropped on the frame's empty area or on a document open as documents;
// the document they were dropped on keeps its text.
void DesktopTest::droppedFilesOpenInTheEditor()
{
    editor::EditorSession session;
    options::DialogOpenings openings;
    editor::TextBoardFrame frame(session, openings);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QString first = folder_.filePath(QStringLiteral("first.txt"));
    const QString second = folder_.filePath(QStringLiteral("second.txt"));
    QVERIFY(writeBytes(first, gb18030(QStringLiteral("第一"))));
    QVERIFY(writeBytes(second, "second"));

    // Two files dropped on the empty area open as two documents, the GB18030 one decoded.
    QVERIFY(dropFiles(frame.area()->viewport(), {first, second}));
    QCOMPARE(documentTexts(&frame), (QStringList{QStringLiteral("第一"), QStringLiteral("second")}));

    QPlainTextEdit* text = frame.activeText();
    // Dropping a file that is already open must leave this document's text as it is, open no new
    // document, and bring the file's document to the front.
    QVERIFY(dropFiles(text->viewport(), {first}));
    QCOMPARE(text->toPlainText(), QStringLiteral("second"));
    // The file is open already: its document comes to the front.
    QCOMPARE(documentTexts(&frame).size(), 2);
    QCOMPARE(frame.activeDocument()->windowTitle(), first);

    // Dragged text still goes into the document.
    QMimeData words;
    words.setText(QStringLiteral("dropped words"));
    // Dragged text, unlike dragged files, is inserted into the document; the number of documents
    // stays at two.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.activeText()->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.activeText()->viewport(), &drop);
    QVERIFY(frame.activeText()->toPlainText().contains(QStringLiteral("dropped words")));
    QCOMPARE(documentTexts(&frame).size(), 2);
}

void DesktopTest::droppedPictureOpensOnTheBoard()
{
    options::Settings settings;
    palette::PaletteWindow window(settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString picture = folder_.filePath(QStringLiteral("red.png"));
    QVERIFY(redPicture().save(picture));
    const QImage blank = window.board()->picture();

    // A drop of two pictures is refused, and the board keeps the picture it had.
    QVERIFY(!dropFiles(window.board(), {picture, picture})); // one picture at a time
    QCOMPARE(window.board()->picture(), blank);
    QVERIFY(dropFiles(window.board(), {picture}));
    QCOMPARE(window.board()->picture().pixelColor(10, 10), QColor(Qt::red));
}

// Print... with a PDF file chosen in the dialog writes the document's text
// there, laid out as quick print lays it out; the preview shows its pages.
void DesktopTest::printDialogPrintsToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    editor::EditorSession session;
    options::DialogOpenings openings;
    editor::TextBoardFrame frame(session, openings);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.newtextdocument()->text()->setPlainText(QStringLiteral("Triangle sides 3 4 5\nArea 6"));

    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    // The frame's printer is set to write a PDF file before the dialog opens, so accepting the
    // dialog writes that file.
    frame.printer().setOutputFormat(QPrinter::PdfFormat);
    frame.printer().setOutputFileName(pdf);
    frame.findChild<QAction*>(QStringLiteral("printdialog"))->trigger();
    QPrintDialog* dialog = nullptr;
    // The dialog is found by its object name once it is visible; accepting it prints.
    QTRY_VERIFY((dialog = frame.findChild<QPrintDialog*>(QStringLiteral("printdialog"))) &&
                dialog->isVisible());
    dialog->accept();
    // Waits until the file has content, since printing may finish later.
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Triangle sides 3 4 5")) &&
                 printed.contains(QStringLiteral("Area 6")),
             qPrintable(printed));
    // After a successful print the frame's note must be empty.
    QVERIFY(frame.note().isEmpty());

    frame.findChild<QAction*>(QStringLiteral("printpreview"))->trigger();
    QPrintPreviewDialog* preview = nullptr;
    QTRY_VERIFY((preview = frame.findChild<QPrintPreviewDialog*>(QStringLiteral("printpreview"))) &&
                preview->isVisible());
    // The preview only has to open; it is dismissed without printing.
    preview->reject();
}

// The pages chosen in the dialog are laid out as for the whole document, and
// only they are printed.
void DesktopTest::pageRangePrintsOnlyItsPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList lines;
    // Three hundred lines must fill at least three pages, or the range check below would mean
    // nothing.
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("line %1").arg(i);
    QTextDocument text(lines.join(QLatin1Char('\n')));
    const QString pdf = folder_.filePath(QStringLiteral("range.pdf"));
    // Reads one page of the PDF as text, as a list of non-empty lines.
    const auto pagesOf = [&pdf](int page) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), pdf, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    {
        // The whole document is printed first to learn the text of pages 2 and 3. The writer's
        // scope ends before pdftotext reads the file.
        QPdfWriter writer(pdf);
        QVERIFY2(editor::printText(text, writer) >= 3, "the fixture fills at least three pages");
    }
    const QStringList second = pagesOf(2);
    const QStringList third = pagesOf(3);
    QVERIFY(!second.isEmpty() && !third.isEmpty());

    {
        QPdfWriter ranged(pdf);
        // Printing pages 2 to 3 must give two pages: the first holds the old page 2 and the second
        // the old page 3. This shows the pages were laid out as for the whole document.
        QCOMPARE(editor::printText(text, ranged, {2, 3}), 2);
    }
    QCOMPARE(pagesOf(1), second);
    QCOMPARE(pagesOf(2), third);
}

QTEST_MAIN(DesktopTest)
#include "tst_app_desktop.moc"
