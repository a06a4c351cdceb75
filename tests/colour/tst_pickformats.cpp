// SPDX-License-Identifier: GPL-3.0-or-later
// The format names `huebix --pick --format` takes, and the text each gives.
#include "colour/pickformats.h"

#include <QtTest>

using namespace huebix;

class TestPickFormats : public QObject {
    Q_OBJECT
private slots:
    void namedFormatsGiveTheirText_data();
    void namedFormatsGiveTheirText();
    void otherNamesAreRefused_data();
    void otherNamesAreRefused();
    void everyListedNameIsTaken();
};

void TestPickFormats::namedFormatsGiveTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Red 255, green 204, blue 0.
    QTest::newRow("list text") << QStringLiteral("VB Hex") << QStringLiteral("&H0000CCFF&");
    QTest::newRow("any case, spaces around") << QStringLiteral("  lower case html HEX ") << QStringLiteral("#ffcc00");
    QTest::newRow(".NET HTML") << QStringLiteral(".net html") << QStringLiteral("ColorTranslator.FromHtml(\"#FFCC00\")");
    QTest::newRow("Custom uses the template") << QStringLiteral("custom") << QStringLiteral("R=255");
    QTest::newRow("css-hex") << QStringLiteral("css-hex") << QStringLiteral("#ffcc00");
    QTest::newRow("css-rgb") << QStringLiteral("CSS-RGB") << QStringLiteral("rgb(255 204 0)");
    QTest::newRow("css-hsl") << QStringLiteral("css-hsl") << QStringLiteral("hsl(48 100% 50%)");
    QTest::newRow("css-oklch") << QStringLiteral("css-oklch") << QStringLiteral("oklch(86.5% 0.1768 90.4)");
}

void TestPickFormats::namedFormatsGiveTheirText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const std::optional<PickFormat> format = pickFormatNamed(name);
    QVERIFY(format);
    QCOMPARE(pickFormatText(*format, Rgb{255, 204, 0}, QStringLiteral("R=%DR%")), text);
}

void TestPickFormats::otherNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("a colour") << QStringLiteral("teal");
    QTest::newRow("part of a name") << QStringLiteral("VB Hex Colour");
    QTest::newRow("css without a text") << QStringLiteral("css");
    QTest::newRow("a Colour Details row not offered") << QStringLiteral("css-lab");
}

void TestPickFormats::otherNamesAreRefused()
{
    QFETCH(QString, name);
    QVERIFY(!pickFormatNamed(name));
}

void TestPickFormats::everyListedNameIsTaken()
{
    // The names an unknown format's message lists are the ones that work: all sixteen.
    const QStringList names = pickFormatNames();
    QCOMPARE(names.size(), 16);
    for (const QString& name : names)
        QVERIFY2(pickFormatNamed(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestPickFormats)
#include "tst_pickformats.moc"
