// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace huebix;

class TestSettingsFolders : public QObject {
    Q_OBJECT

private slots:
    void isUsableFolder_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for a fresh folder holding "Palettes"
        QTest::addColumn<bool>("usable");
        QTest::newRow("folder") << QStringLiteral("@/Palettes") << true;
        QTest::newRow("one-trailing-separator") << QStringLiteral("@/Palettes/") << true;
        QTest::newRow("two-trailing-separators") << QStringLiteral("@/Palettes//") << false;
        // Where the file system ignores letter case this path opens the folder, and only the
        // comparison with the spelling in the listing turns it down; where letter case counts
        // (Linux) the path does not exist, and the row holds whatever the comparison does.
        QTest::newRow("other-letter-case") << QStringLiteral("@/palettes") << false;
        QTest::newRow("hidden-folder") << QStringLiteral("@/.hidden") << true;
        QTest::newRow("missing") << QStringLiteral("@/Gone") << false;
        QTest::newRow("file") << QStringLiteral("@/palette.txt") << false;
        QTest::newRow("root") << QStringLiteral("/") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void isUsableFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Palettes")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".hidden")));
        QFile file(dir.filePath(QStringLiteral("palette.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(huebix::isUsableFolder(path.replace(QLatin1Char('@'), dir.path())), usable);
    }

    void lastPathPart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        const QString backslash = QStringLiteral("\\");
        QTest::newRow("windows-path") << QStringLiteral("C:\\Data\\Pal") << backslash << QStringLiteral("Pal");
        QTest::newRow("no-separator") << QStringLiteral("Pal") << backslash << QStringLiteral("Pal");
        QTest::newRow("trailing-separator") << QStringLiteral("C:\\Data\\") << backslash << QString();
        QTest::newRow("empty-text") << QString() << backslash << QString();
        QTest::newRow("empty-separator") << QStringLiteral("a/b") << QString() << QStringLiteral("a/b");
        QTest::newRow("slash") << QStringLiteral("/home/user") << QStringLiteral("/") << QStringLiteral("user");
    }
    void lastPathPart()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(huebix::lastPathPart(text, separator), expected);
    }

    void trimChosenFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cancel") << QString() << QString();
        QTest::newRow("root-keeps-separator") << QStringLiteral("/") << QStringLiteral("/");
        QTest::newRow("trailing-separator-removed") << QStringLiteral("/home/work/") << QStringLiteral("/home/work");
        QTest::newRow("only-one-removed") << QStringLiteral("/home/work//") << QStringLiteral("/home/work/");
        QTest::newRow("plain") << QStringLiteral("/home/work") << QStringLiteral("/home/work");
    }
    void trimChosenFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QCOMPARE(huebix::trimChosenFolder(chosen), expected);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFolders)
#include "tst_settingsfolders.moc"
