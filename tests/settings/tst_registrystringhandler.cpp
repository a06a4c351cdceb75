// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfixture.h"

#include "settings/registrystringhandler.h"

#include <QtTest>
#include <memory>

using namespace huebix;
using huebix::testing::TemporaryUserFolders;

namespace {
const QString Key = QStringLiteral("Software\\Orvande\\Huebix 2004");
constexpr quint32 CurrentUser = HKEY_CURRENT_USER_HIVE;
} // namespace

class TestRegistryStringHandler : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folders = std::make_unique<TemporaryUserFolders>(); }
    void cleanup() { m_folders.reset(); }

    void valuesAreTopLevelKeysOfTheApplicationFile()
    {
        RegistryStringHandler store;
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("FormatIndex"), QStringLiteral("5")));
        QCOMPARE(m_folders->settingsFileContent(), QByteArray("[General]\nFormatIndex=5\n"));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QStringLiteral("5"));
    }

    void textSurvivesTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("commas") << QStringLiteral("RGB(%DR%, %DG%, %DB%)");
        QTest::newRow("blanks-around") << QStringLiteral(" 1 ");
        QTest::newRow("at-variant") << QStringLiteral("@Variant(x)");
        QTest::newRow("ini-punctuation") << QStringLiteral("a;b#c=d\"e\\f[g]");
        QTest::newRow("windows-path") << QStringLiteral("C:\\Data\\Palettes");
        QTest::newRow("non-latin") << QStringLiteral("Farbe \u00e4\u00f6\u00fc \u8272");
        QTest::newRow("line-break") << QStringLiteral("line 1\r\nline 2");
    }
    void textSurvivesTheFile()
    {
        QFETCH(QString, text);
        RegistryStringHandler store;
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("CustomFormat"), text));
        // Read it back from the file alone, in a store that has never seen the value.
        const QByteArray written = m_folders->settingsFileContent();
        m_folders.reset();
        m_folders = std::make_unique<TemporaryUserFolders>();
        m_folders->writeSettingsFile(written);
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("CustomFormat")), text);
    }

    void typedValuesReadAsMissing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("variant-number") << QByteArray("FormatIndex=@Variant(\\0\\0\\0\\x82\\0\\x5)");
        QTest::newRow("list") << QByteArray("FormatIndex=1, 2");
        QTest::newRow("rectangle") << QByteArray("FormatIndex=@Rect(0 0 1 1)");
    }
    void typedValuesReadAsMissing()
    {
        QFETCH(QByteArray, line);
        m_folders->writeSettingsFile("[General]\n" + line + "\nSortIndex=1\n");
        RegistryStringHandler store;
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QString());
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("SortIndex")), QStringLiteral("1"));
    }

    void textEndsAtItsFirstZeroCharacter()
    {
        m_folders->writeSettingsFile("[General]\nCustomFormat=ab\\0cd\n");
        RegistryStringHandler store;
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("CustomFormat")), QStringLiteral("ab"));
    }

    void missingKeyOrValueReadsEmpty()
    {
        RegistryStringHandler store;
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QString());
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("SortIndex"), QStringLiteral("1")));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QString());
        QCOMPARE(store.readString(CurrentUser, QStringLiteral("Software\\Orvande\\Other"), QStringLiteral("SortIndex")),
                 QString());
    }

    void organisationWideValuesAreNotRead()
    {
        QVERIFY(QDir().mkpath(m_folders->configFolder()));
        QFile organisationFile(m_folders->configFolder() + QStringLiteral("/Orvande.conf"));
        QVERIFY(organisationFile.open(QIODevice::WriteOnly));
        organisationFile.write("[General]\nFormatIndex=3\n");
        organisationFile.close();
        RegistryStringHandler store;
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QString());
    }

    void keyPathsReachTheSameKey_data()
    {
        QTest::addColumn<QString>("keyPath");
        QTest::newRow("leading-and-trailing") << QStringLiteral("\\Software\\Orvande\\Huebix 2004\\");
        QTest::newRow("several-each-side") << QStringLiteral("\\\\\\Software\\Orvande\\Huebix 2004\\\\");
        QTest::newRow("software-in-other-case") << QStringLiteral("SOFTWARE\\Orvande\\Huebix 2004");
    }
    void keyPathsReachTheSameKey()
    {
        QFETCH(QString, keyPath);
        RegistryStringHandler store;
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("FormatIndex"), QStringLiteral("3")));
        QCOMPARE(store.readString(CurrentUser, keyPath, QStringLiteral("FormatIndex")), QStringLiteral("3"));
        QVERIFY(store.writeString(CurrentUser, keyPath, QStringLiteral("FormatIndex"), QStringLiteral("4")));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QStringLiteral("4"));
    }

    void deeperPartsAreGroups()
    {
        RegistryStringHandler store;
        const QString deeper = Key + QStringLiteral("\\Recent\\Files");
        QVERIFY(store.writeString(CurrentUser, deeper, QStringLiteral("First"), QStringLiteral("a.txt")));
        QCOMPARE(m_folders->settingsFileContent(), QByteArray("[Recent]\nFiles\\First=a.txt\n"));
        QCOMPARE(store.readString(CurrentUser, deeper, QStringLiteral("First")), QStringLiteral("a.txt"));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("First")), QString());
    }

    void unknownPlacesFail_data()
    {
        QTest::addColumn<quint32>("hive");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("valueName");
        const QString name = QStringLiteral("FormatIndex");
        QTest::newRow("local-machine-hive") << 0x80000002u << Key << name;
        QTest::newRow("organisation-only") << CurrentUser << QStringLiteral("Software\\Orvande") << name;
        QTest::newRow("not-under-software") << CurrentUser << QStringLiteral("Control\\Orvande\\Huebix 2004") << name;
        QTest::newRow("empty-part") << CurrentUser << QStringLiteral("Software\\\\Orvande\\Huebix 2004") << name;
        QTest::newRow("only-backslashes") << CurrentUser << QStringLiteral("\\\\\\") << name;
        QTest::newRow("empty-deeper-part") << CurrentUser << QStringLiteral("Software\\Orvande\\Huebix 2004\\\\Deeper") << name;
        QTest::newRow("slash-in-value-name") << CurrentUser << Key << QStringLiteral("Sub/Value");
        QTest::newRow("backslash-in-value-name") << CurrentUser << Key << QStringLiteral("Sub\\Value");
        QTest::newRow("empty-value-name") << CurrentUser << Key << QString();
    }
    void unknownPlacesFail()
    {
        QFETCH(quint32, hive);
        QFETCH(QString, keyPath);
        QFETCH(QString, valueName);
        RegistryStringHandler store;
        QVERIFY(!store.writeString(hive, keyPath, valueName, QStringLiteral("1")));
        QCOMPARE(store.readString(hive, keyPath, valueName), QString());
        QVERIFY(!store.deleteValue(hive, keyPath, valueName));
        QVERIFY(!QFileInfo::exists(m_folders->configFolder() + QStringLiteral("/Orvande")));
    }

    void writeThatCannotBeStoredFails()
    {
        // A file where the organisation's folder belongs: the value file cannot be created.
        QFile blocker(m_folders->configFolder() + QStringLiteral("/Orvande"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RegistryStringHandler store;
        QVERIFY(!store.writeString(CurrentUser, Key, QStringLiteral("FormatIndex"), QStringLiteral("1")));
    }

    void damagedFileGivesWhatCanBeReadAndIsRepairedByAWrite()
    {
        m_folders->writeSettingsFile("[General\nFormatIndex=3\n");
        // The first reader of the file is told that it is damaged; later ones are not.
        // Both must read the same.
        for (int reader = 0; reader < 2; ++reader) {
            RegistryStringHandler store;
            QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QStringLiteral("3"));
        }
        RegistryStringHandler store;
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("SortIndex"), QStringLiteral("1")));
        QCOMPARE(m_folders->settingsFileContent(), QByteArray("[General]\nFormatIndex=3\nSortIndex=1\n"));
    }

    void deleteValue()
    {
        RegistryStringHandler store;
        QVERIFY(!store.deleteValue(CurrentUser, Key, QStringLiteral("FormatIndex")));
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("FormatIndex"), QStringLiteral("1")));
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("SortIndex"), QStringLiteral("1")));
        QVERIFY(store.deleteValue(CurrentUser, Key, QStringLiteral("FormatIndex")));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("FormatIndex")), QString());
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("SortIndex")), QStringLiteral("1"));
        QVERIFY(!store.deleteValue(CurrentUser, Key, QStringLiteral("FormatIndex")));
    }

    void deleteKey()
    {
        RegistryStringHandler store;
        const QString deeper = Key + QStringLiteral("\\Recent");
        QVERIFY(!store.deleteKey(CurrentUser, deeper));
        QVERIFY(store.writeString(CurrentUser, Key, QStringLiteral("SortIndex"), QStringLiteral("1")));
        QVERIFY(store.writeString(CurrentUser, deeper, QStringLiteral("First"), QStringLiteral("a.txt")));
        // Like the registry, a key that still has sub-keys stays.
        QVERIFY(!store.deleteKey(CurrentUser, Key));
        QVERIFY(store.deleteKey(CurrentUser, QLatin1Char('\\') + deeper + QLatin1Char('\\')));
        QCOMPARE(store.readString(CurrentUser, deeper, QStringLiteral("First")), QString());
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("SortIndex")), QStringLiteral("1"));
        QVERIFY(store.deleteKey(CurrentUser, Key));
        QCOMPARE(store.readString(CurrentUser, Key, QStringLiteral("SortIndex")), QString());
        QVERIFY(!store.deleteKey(CurrentUser, Key));
    }

    void trimKeyPath_data()
    {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Software\\A") << QStringLiteral("Software\\A");
        QTest::newRow("both-ends") << QStringLiteral("\\\\Software\\A\\") << QStringLiteral("Software\\A");
        QTest::newRow("inner-kept") << QStringLiteral("\\A\\\\B\\") << QStringLiteral("A\\\\B");
        QTest::newRow("backslashes-only") << QStringLiteral("\\\\\\") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void trimKeyPath()
    {
        QFETCH(QString, keyPath);
        QFETCH(QString, expected);
        QCOMPARE(RegistryStringHandler::trimKeyPath(keyPath), expected);
    }

private:
    std::unique_ptr<TemporaryUserFolders> m_folders;
};

QTEST_GUILESS_MAIN(TestRegistryStringHandler)
#include "tst_registrystringhandler.moc"
