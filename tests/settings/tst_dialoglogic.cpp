// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/formatexample.h"
#include "settings/tokeninsertion.h"

#include <QtTest>

using namespace huebix;

class TestDialogLogic : public QObject {
    Q_OBJECT

private slots:
    void formatExample_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("customFormat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before-first") << -1 << QStringLiteral("%UR%") << QString();
        QTest::newRow("after-last") << 12 << QStringLiteral("%UR%") << QString();
        QTest::newRow("template-ignored-elsewhere") << 0 << QStringLiteral("%UR%") << QStringLiteral("FFCC00");
        QTest::newRow("every-token") << 11 << QStringLiteral("%UR%%UG%%UB%|%LR%%LG%%LB%|%DR%,%DG%,%DB%|%LD%")
                                     << QStringLiteral("FFCC00|ffcc00|255,204,0|52479");
        QTest::newRow("tokens-repeat") << 11 << QStringLiteral("%DR%%DR%") << QStringLiteral("255255");
    }
    void formatExample()
    {
        QFETCH(int, position);
        QFETCH(QString, customFormat);
        QFETCH(QString, expected);
        QCOMPARE(buildFormatExample(position, customFormat), expected);
    }

    void insertToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        const QString full(250, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << 0 << 0 << QStringLiteral("%UR%") << 4;
        QTest::newRow("at-end") << QStringLiteral("#%UR%") << 5 << 0 << QStringLiteral("#%UR%%UR%") << 9;
        QTest::newRow("between-characters") << QStringLiteral("ab") << 1 << 0 << QStringLiteral("a%UR%b") << 5;
        QTest::newRow("over-three-selected") << QStringLiteral("abcdef") << 1 << 3 << QStringLiteral("a%UR%ef") << 5;
        QTest::newRow("over-everything") << QStringLiteral("abc") << 0 << 3 << QStringLiteral("%UR%") << 4;
        QTest::newRow("limit-at-start") << full << 0 << 0 << QStringLiteral("%UR%") + full.left(246) << 4;
        QTest::newRow("limit-near-end") << full << 248 << 0 << full.left(248) + QStringLiteral("%U") << 250;
        QTest::newRow("limit-at-end") << full << 250 << 0 << full << 250;
        QTest::newRow("caret-past-end") << QStringLiteral("ab") << 9 << 0 << QStringLiteral("ab%UR%") << 6;
    }
    void insertToken()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        const TokenInsertion result = huebix::insertToken(text, selectionStart, selectionLength, QStringLiteral("%UR%"));
        QCOMPARE(result.text, expected);
        QCOMPARE(result.caret, caret);
    }
};

QTEST_GUILESS_MAIN(TestDialogLogic)
#include "tst_dialoglogic.moc"
