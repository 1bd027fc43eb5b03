// The interface language as a value: its names, and the kept choice.
#include "options/logic/uilanguage.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using options::UiLanguage;

// Checks the interface language as a value. parseUiLanguage and uiLanguageName convert between
// UiLanguage and its text name, and uiLanguageCatalogue gives a language's catalogue name.
// loadUiLanguage and saveUiLanguage keep the choice in a file under the configuration folder.
// Before each slot, init points XDG_CONFIG_HOME at a new temporary directory, so uiLanguageFile
// resolves inside it and no slot sees another slot's file.
Q_DECLARE_METATYPE(std::optional<UiLanguage>)

class OptionsUiLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void parse_data();
    void parse();
    void namesReadBack();
    void keptChoice_data();
    void keptChoice();
    void saveIsReadBackAndFailsWithoutTouchingTheOldFile();

private:
    // Replaced in init before every slot; destroying the old object removes its directory and
    // files.
    std::unique_ptr<QTemporaryDir> home;
};

void OptionsUiLanguageTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    // QStandardPaths reads this variable for the configuration location on Unix-like systems,
    // which is how the language file ends up inside home.
    qputenv("XDG_CONFIG_HOME", home->path().toUtf8());
}

// Only exact names are accepted, apart from one trailing line end. Other letter case, other codes,
// empty text and two names all give no value.
void OptionsUiLanguageTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<UiLanguage>>("language");
    QTest::newRow("as designed") << "as-designed" << std::optional(UiLanguage::AsDesigned);
    QTest::newRow("english") << "en" << std::optional(UiLanguage::English);
    QTest::newRow("chinese") << "zh_CN" << std::optional(UiLanguage::SimplifiedChinese);
    QTest::newRow("line end of the file") << "zh_CN\n" << std::optional(UiLanguage::SimplifiedChinese);
    QTest::newRow("letter case counts") << "EN" << std::optional<UiLanguage>();
    QTest::newRow("other language") << "de" << std::optional<UiLanguage>();
    QTest::newRow("empty") << "" << std::optional<UiLanguage>();
    QTest::newRow("two names") << "en zh_CN" << std::optional<UiLanguage>();
}

void OptionsUiLanguageTest::parse()
{
    QFETCH(QString, text);
    QFETCH(std::optional<UiLanguage>, language);
    QCOMPARE(options::parseUiLanguage(text), language);
}

// Every language's name parses back to that language, so what is saved loads as the same choice;
// the as-designed choice has an empty catalogue name.
void OptionsUiLanguageTest::namesReadBack()
{
    for (UiLanguage language : {UiLanguage::AsDesigned, UiLanguage::English, UiLanguage::SimplifiedChinese})
        QCOMPARE(options::parseUiLanguage(options::uiLanguageName(language)), std::optional(language));
    QCOMPARE(options::uiLanguageCatalogue(UiLanguage::AsDesigned), QString());
    QCOMPARE(options::uiLanguageCatalogue(UiLanguage::SimplifiedChinese), QStringLiteral("zh_CN"));
}

// Anything unreadable in the kept file falls back to the as-designed language rather than failing.
void OptionsUiLanguageTest::keptChoice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<UiLanguage>("language");
    QTest::newRow("english") << QByteArray("en\n") << UiLanguage::English;
    QTest::newRow("unknown reads as designed") << QByteArray("fr\n") << UiLanguage::AsDesigned;
    QTest::newRow("binary reads as designed") << QByteArray("\0\xff\xfe", 3) << UiLanguage::AsDesigned;
    QTest::newRow("long reads as designed") << QByteArray(100, 'e') << UiLanguage::AsDesigned;
}

void OptionsUiLanguageTest::keptChoice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(UiLanguage, language);
    QCOMPARE(options::loadUiLanguage(), UiLanguage::AsDesigned); // no file yet
    // The folder is made by hand so the bytes can be written where uiLanguageFile points before
    // loadUiLanguage reads them.
    QVERIFY(QDir().mkpath(home->path() + QStringLiteral("/torvane")));
    QFile file(options::uiLanguageFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(options::loadUiLanguage(), language);
}

// Once the file is made read-only, the second save fails, and loading still gives the first
// choice, so a failed save leaves the old file as it was.
void OptionsUiLanguageTest::saveIsReadBackAndFailsWithoutTouchingTheOldFile()
{
    QCOMPARE(options::uiLanguageFile(), home->path() + QStringLiteral("/torvane/language"));
    QVERIFY(options::saveUiLanguage(UiLanguage::SimplifiedChinese));
    QCOMPARE(options::loadUiLanguage(), UiLanguage::SimplifiedChinese);
    QFile::setPermissions(options::uiLanguageFile(), QFileDevice::ReadOwner);
    QVERIFY(!options::saveUiLanguage(UiLanguage::English));
    QCOMPARE(options::loadUiLanguage(), UiLanguage::SimplifiedChinese);
}

QTEST_GUILESS_MAIN(OptionsUiLanguageTest)
#include "tst_options_uilanguage.moc"
