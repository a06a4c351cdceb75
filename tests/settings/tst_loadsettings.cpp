// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfixture.h"

#include "settings/registrystringhandler.h"
#include "settings/settings.h"

#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace huebix;
using huebix::testing::RecordingStore;
using huebix::testing::storedValue;
using huebix::testing::TemporaryUserFolders;
using huebix::testing::usedSettings;

namespace {

// A store whose reads fail with an exception at one value.
class FailingStore : public RegistryStringHandler {
public:
    QString readString(quint32 hive, const QString& key, const QString& valueName) override
    {
        if (valueName == QLatin1String("SortIndex"))
            throw std::runtime_error("cannot read");
        return RegistryStringHandler::readString(hive, key, valueName);
    }
};

} // namespace

class TestLoadSettings : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_folders = std::make_unique<TemporaryUserFolders>();
        m_folder = m_folders->home() + QStringLiteral("/Palettes");
        QVERIFY(QDir().mkpath(m_folder));
    }
    void cleanup() { m_folders.reset(); }

    void firstRunGivesDefaultsAndWritesNothing()
    {
        Settings settings = usedSettings();
        RecordingStore store;
        QVERIFY(!loadSettings(settings, store, false));
        QCOMPARE(settings.customFormat, QString());
        QCOMPARE(int(settings.formatIndex), 0);
        QCOMPARE(int(settings.currentFormatIndex), 0);
        QCOMPARE(int(settings.sortIndex), 0);
        QCOMPARE(int(settings.promptToSave), 1);
        QCOMPARE(settings.defaultFolder, m_folders->home());
        QCOMPARE(settings.standardFolder, settings.defaultFolder);
        QCOMPARE(store.writes(), QStringList());
        QVERIFY(!QFileInfo::exists(m_folders->settingsFile()));
    }

    void usableValuesAreTaken_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("customFormat");
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<int>("promptToSave");
        QTest::addColumn<QString>("standardFolder"); // "" for the home folder fixture

        const QString longest(250, QLatin1Char('x'));
        QTest::newRow("all-set") << QByteArray("CustomFormat=%UR%-%DB%\nFormatIndex=11\nSortIndex=1\n"
                                               "PromptToSave=0\nStandardFolder=@FOLDER@\n")
                                 << QStringLiteral("%UR%-%DB%") << 11 << 1 << 0 << QStringLiteral("@FOLDER@");
        QTest::newRow("custom-format-250") << QByteArray("CustomFormat=" + longest.toLatin1() + "\n") << longest
                                           << 0 << 0 << 1 << QString();
        QTest::newRow("format-index-number-value")
            << QByteArray("FormatIndex=@Variant(\\0\\0\\0\\x82\\0\\x5)\n") << QString() << 0 << 0 << 1 << QString();
        QTest::newRow("empty-values") << QByteArray("CustomFormat=\nFormatIndex=\nSortIndex=\nPromptToSave=\n"
                                                    "StandardFolder=\n")
                                      << QString() << 0 << 0 << 1 << QString();
        QTest::newRow("root-folder") << QByteArray("StandardFolder=/\n") << QString() << 0 << 0 << 1
                                     << QStringLiteral("/");
        QTest::newRow("folder-with-trailing-separator") << QByteArray("StandardFolder=@FOLDER@/\n") << QString()
                                                        << 0 << 0 << 1 << QStringLiteral("@FOLDER@/");
    }
    void usableValuesAreTaken()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, customFormat);
        QFETCH(int, formatIndex);
        QFETCH(int, sortIndex);
        QFETCH(int, promptToSave);
        QFETCH(QString, standardFolder);
        const QByteArray content = "[General]\n" + lines.replace("@FOLDER@", QFile::encodeName(m_folder));
        m_folders->writeSettingsFile(content);

        Settings settings = usedSettings();
        RecordingStore store;
        QVERIFY(!loadSettings(settings, store, false));
        QCOMPARE(settings.customFormat, customFormat);
        QCOMPARE(int(settings.formatIndex), formatIndex);
        QCOMPARE(int(settings.currentFormatIndex), formatIndex);
        QCOMPARE(int(settings.sortIndex), sortIndex);
        QCOMPARE(int(settings.promptToSave), promptToSave);
        QCOMPARE(settings.standardFolder,
                 standardFolder.isEmpty() ? m_folders->home() : standardFolder.replace(QStringLiteral("@FOLDER@"), m_folder));
        QCOMPARE(store.writes(), QStringList());
        QCOMPARE(m_folders->settingsFileContent(), content);
    }

    void unusableValueRestoresEveryDefaultOnce_data()
    {
        QTest::addColumn<QByteArray>("lines");
        // Valid values around the bad one are restored as well.
        const QByteArray valid = "SortIndex=1\nPromptToSave=0\n";
        QTest::newRow("format-index-12") << "FormatIndex=12\n" + valid;
        QTest::newRow("format-index-minus-1") << "FormatIndex=-1\n" + valid;
        QTest::newRow("format-index-leading-zero") << "FormatIndex=05\n" + valid;
        QTest::newRow("format-index-decimal-point") << "FormatIndex=1.0\n" + valid;
        QTest::newRow("format-index-leading-blank") << "FormatIndex=\" 1\"\n" + valid;
        QTest::newRow("custom-format-251") << "CustomFormat=" + QByteArray(251, 'x') + "\n" + valid;
        QTest::newRow("sort-index-2") << QByteArray("SortIndex=2\nPromptToSave=0\n");
        QTest::newRow("prompt-to-save-yes") << QByteArray("SortIndex=1\nPromptToSave=yes\n");
        QTest::newRow("folder-deleted") << valid + "StandardFolder=@FOLDER@/Gone\n";
        QTest::newRow("folder-is-a-file") << valid + "StandardFolder=@FOLDER@/palette.txt\n";
        QTest::newRow("folder-letter-case") << valid + "StandardFolder=@UPPERFOLDER@\n";
        QTest::newRow("folder-two-trailing-separators") << valid + "StandardFolder=@FOLDER@//\n";
    }
    void unusableValueRestoresEveryDefaultOnce()
    {
        QFETCH(QByteArray, lines);
        QFile file(m_folder + QStringLiteral("/palette.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString upperFolder = m_folders->home() + QStringLiteral("/PALETTES");
        lines.replace("@FOLDER@", QFile::encodeName(m_folder)).replace("@UPPERFOLDER@", QFile::encodeName(upperFolder));
        m_folders->writeSettingsFile("[General]\nCustomFormat=%UR%\n" + lines);

        Settings settings = usedSettings();
        RecordingStore store;
        QVERIFY(loadSettings(settings, store, true));
        QCOMPARE(settings.customFormat, QString());
        QCOMPARE(int(settings.formatIndex), 0);
        QCOMPARE(int(settings.currentFormatIndex), 0);
        QCOMPARE(int(settings.sortIndex), 0);
        QCOMPARE(int(settings.promptToSave), 1);
        QCOMPARE(settings.standardFolder, m_folders->home());
        const QStringList defaults = {QStringLiteral("CustomFormat="), QStringLiteral("FormatIndex=0"),
                                      QStringLiteral("SortIndex=0"), QStringLiteral("PromptToSave=1"),
                                      QStringLiteral("StandardFolder=") + m_folders->home()};
        QCOMPARE(store.writes(), defaults);
        for (const QString& written : defaults) {
            const QString name = written.section(QLatin1Char('='), 0, 0);
            QCOMPARE(storedValue(name), written.section(QLatin1Char('='), 1));
        }

        // The restored values are usable: the next start is silent.
        Settings next;
        RecordingStore nextStore;
        QVERIFY(!loadSettings(next, nextStore, false));
        QCOMPARE(nextStore.writes(), QStringList());
    }

    void readingStopsAtTheFirstUnusableValue()
    {
        m_folders->writeSettingsFile("[General]\nFormatIndex=12\nSortIndex=1\n");
        Settings settings;
        RecordingStore store;
        QVERIFY(loadSettings(settings, store, false));
        const QStringList expected = {
            QStringLiteral("read CustomFormat"), QStringLiteral("read FormatIndex"),
            QStringLiteral("write CustomFormat="), QStringLiteral("write FormatIndex=0"),
            QStringLiteral("write SortIndex=0"), QStringLiteral("write PromptToSave=1"),
            QStringLiteral("write StandardFolder=") + m_folders->home()};
        QCOMPARE(store.calls, expected);
    }

    void copyingJavaScriptNamesKeepsTheCurrentFormat()
    {
        m_folders->writeSettingsFile("[General]\nFormatIndex=5\n");
        Settings settings = usedSettings();
        RegistryStringHandler store;
        QVERIFY(!loadSettings(settings, store, true));
        QCOMPARE(int(settings.formatIndex), 5);
        QCOMPARE(int(settings.currentFormatIndex), 9);
        QVERIFY(!loadSettings(settings, store, false));
        QCOMPARE(int(settings.currentFormatIndex), 5);
    }

    void failingReadCountsAsUnusable()
    {
        Settings settings = usedSettings();
        FailingStore store;
        QVERIFY(loadSettings(settings, store, false));
        QCOMPARE(int(settings.sortIndex), 0);
        QCOMPARE(storedValue(QStringLiteral("PromptToSave")), QStringLiteral("1"));
    }

    void defaultFolderIsTheDesktopOrElseHome()
    {
        Settings settings;
        QVERIFY(getDesktopFolder(settings));
        QCOMPARE(settings.defaultFolder, m_folders->home());
        const QString desktop = m_folders->home() + QStringLiteral("/Desktop");
        QVERIFY(QDir().mkpath(desktop));
        QVERIFY(getDesktopFolder(settings));
        QCOMPARE(settings.defaultFolder, desktop);
    }

private:
    std::unique_ptr<TemporaryUserFolders> m_folders;
    QString m_folder;
};

QTEST_GUILESS_MAIN(TestLoadSettings)
#include "tst_loadsettings.moc"
