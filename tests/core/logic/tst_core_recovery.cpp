// Recovery copies: the file format and what it refuses, when a copy is due,
// and the store's runs (a live run's copies are never taken, a dead run's are,
// a clean end leaves nothing, a state folder that cannot be written only
// means no recovery).
#include "core/logic/recovery.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using core::RecoveryCopy;
using core::RecoveryStore;

namespace {

// The explicit length 12 keeps the NUL inside the payload, along with a line break and a 0xFF
// byte, and the path holds a blank and non-ASCII text; the "size as text" row below depends on
// this length of 12.
const RecoveryCopy sample{QStringLiteral("text"),
                          QJsonObject{{QStringLiteral("path"), QStringLiteral("/a b/文.txt")}},
                          QByteArray("payload\0\r\n\xFF", 12)};

QByteArray sampleBytes()
{
    return core::encodeRecoveryCopy(sample);
}

// The copies (file names) of every run's folder under `root`.
QStringList copiesUnder(const QString& root)
{
    // Only folders named run-* are searched, so the hand-made not-a-run folder is never counted.
    QStringList names;
    for (const QString& run : QDir(root).entryList({QStringLiteral("run-*")}, QDir::Dirs))
        for (const QString& name : QDir(QDir(root).filePath(run)).entryList(QDir::Files))
            names << run + QLatin1Char('/') + name;
    return names;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // False if the file cannot be opened or if fewer bytes than given are written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void copyRoundTrips()
    {
        const auto back = core::decodeRecoveryCopy(sampleBytes());
        QVERIFY(back);
        QCOMPARE(back->kind, sample.kind);
        QCOMPARE(back->details, sample.details);
        QCOMPARE(back->payload, sample.payload);
        // A copy with no details and an empty payload must also decode, with its payload still
        // empty.
        const auto empty = core::decodeRecoveryCopy(core::encodeRecoveryCopy({QStringLiteral("x"), {}, {}}));
        QVERIFY(empty && empty->payload.isEmpty());
    }

    void damagedOrForeignFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = sampleBytes();
        // Searching from 17, just past the 17-character magic line, finds the newline that ends
        // the JSON header; mid(headerEnd) keeps that newline and the payload after it.
        const qsizetype headerEnd = good.indexOf('\n', 17);
        QByteArray flipped = good;
        // Flips one bit of the last payload byte; the size stays the same, so a length check alone
        // cannot refuse this row.
        flipped[flipped.size() - 1] = char(flipped.back() ^ 1);
        const auto withHeader = [&good, headerEnd](const QByteArray& header) {
            return QByteArray("TORVANE-RECOVERY\n") + header + good.mid(headerEnd);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another program's file") << QByteArray("PK\x03\x04 some archive");
        QTest::newRow("magic only") << QByteArray("TORVANE-RECOVERY\n");
        QTest::newRow("no end of header") << QByteArray("TORVANE-RECOVERY\n{\"version\":1");
        QTest::newRow("header not JSON") << withHeader("not json");
        QTest::newRow("header an array") << withHeader("[1,2]");
        QTest::newRow("truncated payload") << good.left(good.size() - 1);
        QTest::newRow("extra bytes") << good + "x";
        QTest::newRow("payload changed") << flipped;
        // These rows edit the encoder's compact JSON text in place; if a pattern were not found
        // the bytes would stay valid, decoding would succeed and the row would fail.
        QTest::newRow("other version") << QByteArray(good).replace("\"version\":1", "\"version\":2");
        QTest::newRow("no kind") << QByteArray(good).replace("\"kind\":\"text\"", "\"kind\":\"\"");
        QTest::newRow("size as text") << QByteArray(good).replace("\"size\":12", "\"size\":\"12\"");
        // 131072 blanks (1 << 17) follow the magic line, with no newline anywhere.
        QTest::newRow("header too long") << QByteArray("TORVANE-RECOVERY\n") + QByteArray(1 << 17, ' ');
    }
    void damagedOrForeignFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!core::decodeRecoveryCopy(bytes));
    }

    void copyIsDueAfterQuietButNotPastTheLongestWait_data()
    {
        QTest::addColumn<qint64>("firstChange");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("delay");
        // The rows fit a quiet wait of 2000 capped by what is left of a longest wait of 5000 from
        // the first change: at 4500 that leaves 1000 + 5000 - 4500 = 1500, at 3000 the full 2000
        // still fits, and at 9000 the cap has passed, so the delay is 0.
        QTest::newRow("first change") << qint64(1000) << qint64(1000) << 2000;
        QTest::newRow("typing on, quiet wait fits") << qint64(1000) << qint64(3000) << 2000;
        QTest::newRow("typing on, longest wait near") << qint64(1000) << qint64(4500) << 1500;
        QTest::newRow("typing on past the longest wait") << qint64(1000) << qint64(9000) << 0;
    }
    void copyIsDueAfterQuietButNotPastTheLongestWait()
    {
        QFETCH(qint64, firstChange);
        QFETCH(qint64, now);
        QFETCH(int, delay);
        QCOMPARE(core::RecoveryTiming{}.delay(firstChange, now), delay);
    }

    void liveRunsKeepTheirCopiesDeadRunsGiveThemUp()
    {
        QTemporaryDir root;
        auto live = std::make_unique<RecoveryStore>(root.path());
        // put takes the payload as a callable; waitForWrites runs before counting so the copy is
        // on disk.
        live->put(QStringLiteral("text-1"), sample.kind, sample.details, [] { return sample.payload; });
        live->waitForWrites();
        QCOMPARE(copiesUnder(root.path()).size(), 1);

        // Another store (another program) finds nothing to take while the run lives.
        RecoveryStore starting(root.path());
        // The live store's run folder is already on disk here, yet none of its copies is handed
        // over.
        QVERIFY(starting.takeAbandoned().empty());

        // A run that ended without cleaning up: its lock is free.
        const QString dead = root.filePath(QStringLiteral("run-1-1"));
        QVERIFY(QDir().mkpath(dead));
        QVERIFY(writeFile(QDir(dead).filePath(QStringLiteral("text-1.copy")), sampleBytes()));
        // Of these files only text-1.copy should come back: text-2.copy does not decode, notes.txt
        // lacks the .copy name, and not-a-run is not a run folder.
        QVERIFY(writeFile(QDir(dead).filePath(QStringLiteral("text-2.copy")), "damaged"));
        QVERIFY(writeFile(QDir(dead).filePath(QStringLiteral("notes.txt")), sampleBytes()));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("not-a-run"))));
        QVERIFY(writeFile(root.filePath(QStringLiteral("not-a-run/x.copy")), sampleBytes()));
        const auto found = starting.takeAbandoned();
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().copy.payload, sample.payload);
        // Claimed: a third program does not get it as well.
        RecoveryStore third(root.path());
        QVERIFY(third.takeAbandoned().empty());
        // Dropping deletes the claimed dead run's whole folder.
        starting.dropAbandoned();
        QVERIFY(!QFileInfo::exists(dead));

        // Removing and the clean end.
        live->put(QStringLiteral("text-2"), sample.kind, {}, [] { return QByteArray("2"); });
        // text-2's copy arrives and text-1's goes, so one file remains.
        live->remove(QStringLiteral("text-1"));
        live->waitForWrites();
        QCOMPARE(copiesUnder(root.path()).size(), 1);
        // finish removes the live run's folder and its copies; the foreign not-a-run folder is
        // left as the only entry.
        live->finish();
        QCOMPARE(copiesUnder(root.path()), QStringList());
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("not-a-run")});
    }

    void unwritableStateFolderMeansNoRecovery()
    {
        QTemporaryDir base;
        // A plain file named state stands where a folder is needed, so state/recovery cannot be
        // created.
        QVERIFY(writeFile(base.filePath(QStringLiteral("state")), "a file, not a folder"));
        RecoveryStore store(base.filePath(QStringLiteral("state/recovery")));
        QSignalSpy unavailable(&store, &RecoveryStore::unavailable);
        // Both puts fail, yet unavailable must be emitted only once; afterwards nothing is offered
        // for recovery and finish must still be callable.
        store.put(QStringLiteral("a"), QStringLiteral("text"), {}, [] { return QByteArray("a"); });
        store.put(QStringLiteral("b"), QStringLiteral("text"), {}, [] { return QByteArray("b"); });
        store.waitForWrites();
        QVERIFY(!store.available());
        QCOMPARE(unavailable.size(), 1);
        QVERIFY(store.takeAbandoned().empty());
        store.finish();
    }

    void defaultRootFollowsXdgStateHome()
    {
        // Kept so the variable can be restored at the end; isNull tells an unset variable from one
        // set to empty.
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/tmp/state-here");
        QCOMPARE(core::defaultRecoveryRoot(), QStringLiteral("/tmp/state-here/torvane/recovery"));
        // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require, so the
        // default under the home folder is used.
        qputenv("XDG_STATE_HOME", "relative/ignored");
        QCOMPARE(core::defaultRecoveryRoot(), QDir::homePath() + "/.local/state/torvane/recovery");
        if (saved.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", saved);
    }
};

// Creates a QCoreApplication without a GUI before running the slots.
QTEST_GUILESS_MAIN(RecoveryTest)
#include "tst_core_recovery.moc"
