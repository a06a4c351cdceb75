// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/codeformats.h"

#include <QTest>

using namespace huebix;

class TestCodeFormats : public QObject {
    Q_OBJECT

private slots:
    void formatListTexts();
    void formatCodeText_data();
    void formatCodeText();
    void formatCodeTextOfRgb();
    void customTemplate_data();
    void customTemplate();
};

void TestCodeFormats::formatListTexts()
{
    const QStringList expected = {
        "HTML Hex", "Lower Case HTML Hex", "VB Hex", "VB", "C++ Hex", "Delphi Hex",
        "Access", ".NET HTML", ".NET OLE", ".NET Win32", "Java", "Custom",
    };
    QCOMPARE(huebix::formatListTexts(), expected);
    QCOMPARE(huebix::formatListTexts().size(), CodeFormatCount);
    QCOMPARE(huebix::formatListTexts().at(Custom), QStringLiteral("Custom"));
}

void TestCodeFormats::formatCodeText_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expected");

    const auto gold = [](const char* name, int format, const char* text) {
        QTest::newRow(name) << format << 255 << 204 << 0 << QString::fromLatin1(text);
    };
    gold("gold-html-hex", HtmlHex, "#FFCC00");
    gold("gold-lower-html-hex", LowerCaseHtmlHex, "#ffcc00");
    gold("gold-vb-hex", VbHex, "&H0000CCFF&");
    gold("gold-vb", Vb, "RGB(255, 204, 0)");
    gold("gold-cpp-hex", CppHex, "0x0000ccff");
    gold("gold-delphi-hex", DelphiHex, "$0000CCFF");
    gold("gold-access", Access, "52479");
    gold("gold-dotnet-html", DotNetHtml, "ColorTranslator.FromHtml(\"#FFCC00\")");
    gold("gold-dotnet-ole", DotNetOle, "ColorTranslator.FromOle(52479)");
    gold("gold-dotnet-win32", DotNetWin32, "ColorTranslator.FromWin32(52479)");
    gold("gold-java", Java, "Color(255,204,0)");

    const auto blueish = [](const char* name, int format, const char* text) {
        QTest::newRow(name) << format << 18 << 52 << 171 << QString::fromLatin1(text);
    };
    blueish("18-52-171-html-hex", HtmlHex, "#1234AB");
    blueish("18-52-171-lower-html-hex", LowerCaseHtmlHex, "#1234ab");
    blueish("18-52-171-vb-hex", VbHex, "&H00AB3412&");
    blueish("18-52-171-vb", Vb, "RGB(18, 52, 171)");
    blueish("18-52-171-cpp-hex", CppHex, "0x00ab3412");
    blueish("18-52-171-delphi-hex", DelphiHex, "$00AB3412");
    blueish("18-52-171-access", Access, "11219986");
    blueish("18-52-171-java", Java, "Color(18,52,171)");

    const auto black = [](const char* name, int format, const char* text) {
        QTest::newRow(name) << format << 0 << 0 << 0 << QString::fromLatin1(text);
    };
    black("black-html-hex", HtmlHex, "#000000");
    black("black-vb-hex", VbHex, "&H00000000&");
    black("black-vb", Vb, "RGB(0, 0, 0)");
    black("black-cpp-hex", CppHex, "0x00000000");
    black("black-delphi-hex", DelphiHex, "$00000000");
    black("black-access", Access, "0");
    black("black-dotnet-ole", DotNetOle, "ColorTranslator.FromOle(0)");
    black("black-java", Java, "Color(0,0,0)");

    const auto white = [](const char* name, int format, const char* text) {
        QTest::newRow(name) << format << 255 << 255 << 255 << QString::fromLatin1(text);
    };
    white("white-access", Access, "16777215");
    white("white-dotnet-win32", DotNetWin32, "ColorTranslator.FromWin32(16777215)");
    white("white-lower-html-hex", LowerCaseHtmlHex, "#ffffff");
    white("white-vb-hex", VbHex, "&H00FFFFFF&");

    // The template is only for Custom; every other format ignores it.
    QTest::newRow("template-ignored-by-html-hex") << int(HtmlHex) << 255 << 204 << 0 << "#FFCC00";
    QTest::newRow("custom-uses-template") << int(Custom) << 255 << 204 << 0 << "FFCC00";
    QTest::newRow("format-below-range") << -1 << 255 << 204 << 0 << "";
    QTest::newRow("format-above-range") << 12 << 255 << 204 << 0 << "";
}

void TestCodeFormats::formatCodeText()
{
    QFETCH(int, format);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expected);

    QCOMPARE(huebix::formatCodeText(format, red, green, blue, QStringLiteral("%UR%%UG%%UB%")), expected);
}

void TestCodeFormats::formatCodeTextOfRgb()
{
    QCOMPARE(huebix::formatCodeText(DelphiHex, Rgb{18, 52, 171}, QString()), QStringLiteral("$00AB3412"));
    QCOMPARE(huebix::formatCodeText(Custom, Rgb{18, 52, 171}, QStringLiteral("%DB%")), QStringLiteral("171"));
}

void TestCodeFormats::customTemplate_data()
{
    QTest::addColumn<QString>("customTemplate");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("expected");

    const auto gold = [](const char* name, const char* customTemplate, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(customTemplate) << 255 << 204 << 0
                            << QString::fromLatin1(text);
    };
    gold("upper-red", "%UR%", "FF");
    gold("upper-green", "%UG%", "CC");
    gold("upper-blue", "%UB%", "00");
    gold("lower-red", "%LR%", "ff");
    gold("lower-green", "%LG%", "cc");
    gold("lower-blue", "%LB%", "00");
    gold("decimal-red", "%DR%", "255");
    gold("decimal-green", "%DG%", "204");
    gold("decimal-blue", "%DB%", "0");
    gold("long-decimal", "%LD%", "52479");
    gold("tokens-among-text", "rgb(%DR%, %DG%, %DB%) /* #%LR%%LG%%LB% */",
         "rgb(255, 204, 0) /* #ffcc00 */");
    gold("no-tokens-copied", "plain text 100% sure", "plain text 100% sure");
    gold("lower-case-token-left-alone", "%ur%", "%ur%");
    gold("unknown-token-left-alone", "%XX%%UR", "%XX%%UR");
    gold("repeated-token", "%DR%-%DR% %DR%", "255-255 255");
    gold("adjacent-repeats", "%UG%%UG%", "CCCC");
    gold("empty-template", "", "");
    gold("only-spaces", "  ", "  ");

    // Red 219 is "DB": the red step writes "%DB%", which the later blue step replaces.
    QTest::newRow("red-219-completes-blue-token") << QStringLiteral("%%UR%%") << 219 << 0 << 7 << "7";
    // Lower-case "db" is no token, so nothing further happens.
    QTest::newRow("lower-case-pair-stays") << QStringLiteral("%%LR%%") << 219 << 0 << 7 << "%db%";
    QTest::newRow("green-219-completes-blue-token") << QStringLiteral("#%%UG%%") << 0 << 219 << 42 << "#42";
}

void TestCodeFormats::customTemplate()
{
    QFETCH(QString, customTemplate);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, expected);

    QCOMPARE(fillCustomTemplate(customTemplate, red, green, blue), expected);
    QCOMPARE(huebix::formatCodeText(Custom, red, green, blue, customTemplate), expected);
}

QTEST_GUILESS_MAIN(TestCodeFormats)
#include "tst_codeformats.moc"
