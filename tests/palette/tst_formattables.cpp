// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of code formats and exchange formats: what settings and palette files store
// comes from the records and keeps the values earlier versions wrote.
#include "colour/codeformats.h"
#include "palette/paletteexchange.h"
#include "palette/palettefile.h"

#include <QtTest>

using namespace huebix;

class TestFormatTables : public QObject {
    Q_OBJECT
private slots:
    void storedIndexesKeepTheirValues_data();
    void storedIndexesKeepTheirValues();
    void paletteFileRowsComeFromTheTable();
    void exchangeFormatsComeFromTheTable();
};

void TestFormatTables::storedIndexesKeepTheirValues_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("fileRow");
    // What the FormatIndex setting and the palette files of every earlier version hold.
    const char* captions[] = {"HTML Hex", "Lower Case HTML Hex", "VB Hex", "VB", "C++ Hex", "Delphi Hex",
                              "Access", ".NET HTML", ".NET OLE", ".NET Win32", "Java"};
    for (int i = 0; i < 11; ++i)
        QTest::newRow(captions[i]) << i << QString::fromLatin1(captions[i]) << i << i;
    QTest::newRow("Custom") << int(Custom) << QStringLiteral("Custom") << 11 << -1;
}

void TestFormatTables::storedIndexesKeepTheirValues()
{
    QFETCH(int, format);
    QFETCH(QString, caption);
    QFETCH(int, storedIndex);
    QFETCH(int, fileRow);
    const CodeFormatRecord& record = codeFormatOf(static_cast<CodeFormat>(format));
    QCOMPARE(QString::fromLatin1(record.caption), caption);
    QCOMPARE(record.storedIndex, storedIndex);
    QCOMPARE(record.paletteFileRow, fileRow);
    QCOMPARE(codeFormatRecord(storedIndex), &record);
    // The lists show the record's caption at its stored index.
    QCOMPARE(formatListTexts().at(storedIndex), caption);
    QCOMPARE(formatCodeText(storedIndex, 255, 204, 0, QStringLiteral("%UR%")), record.write(255, 204, 0, QStringLiteral("%UR%")));
}

void TestFormatTables::paletteFileRowsComeFromTheTable()
{
    QCOMPARE(codeFormatRecord(-1), nullptr);
    QCOMPARE(codeFormatRecord(LargestStoredCodeFormat + 1), nullptr);
    MarkNameTable names;
    names.fill(TypeAColourName);
    const MarkColourTable colours{Rgb{255, 204, 0}, Rgb{1, 2, 3}, Rgb{0, 0, 0},
                                  Rgb{9, 9, 9}, Rgb{10, 20, 30}, Rgb{255, 255, 255}};
    const QStringList lines = paletteFileLines(names, colours, QStringLiteral("%DR%"));
    QCOMPARE(lines.size(), 100);
    // Each mark's block: a blank line, the name, the eleven fixed rows, the Custom line.
    constexpr int BlockStart = 16;
    constexpr int BlockLines = 2 + PaletteFileFormatRows + 1;
    QCOMPARE(BlockStart + 6 * BlockLines, 100);
    for (int m = 0; m < MarkCount; ++m) {
        const Rgb c = colours[static_cast<size_t>(m)];
        const int first = BlockStart + m * BlockLines + 2;
        for (const CodeFormatRecord& record : CodeFormats) {
            if (record.paletteFileRow == -1)
                continue;
            QCOMPARE(lines.at(first + record.paletteFileRow),
                     QLatin1String(record.caption) + QStringLiteral(": ") + record.write(c.red, c.green, c.blue, {}));
        }
        QCOMPARE(lines.at(first + PaletteFileFormatRows), QStringLiteral("Custom: %1").arg(c.red));
    }
    QCOMPARE(lines.at(BlockStart + 2), QStringLiteral("HTML Hex: #FFCC00"));
    QCOMPARE(lines.at(BlockStart + 2 + 10), QStringLiteral("Java: Color(255,204,0)"));
}

void TestFormatTables::exchangeFormatsComeFromTheTable()
{
    QCOMPARE(exportFilters(), (QStringList{"GIMP palette (*.gpl)", "Adobe Swatch Exchange (*.ase)",
                                           "CSS custom properties (*.css)"}));
    QCOMPARE(importFilters(), (QStringList{"Palettes (*.gpl *.ase)", "GIMP palette (*.gpl)",
                                           "Adobe Swatch Exchange (*.ase)"}));
    for (const ExchangeFormatRecord& record : ExchangeFormats) {
        QCOMPARE(&exchangeFormatOf(record.format), &record);
        // A name without an extension gets the record's, and the palette is named without it.
        const int filter = static_cast<int>(&record - ExchangeFormats);
        const ExportTarget target = exportTargetFor(QStringLiteral("/p/site.colours"), filter);
        QCOMPARE(target.path, QStringLiteral("/p/site.colours") + QLatin1String(record.extension));
        QCOMPARE(target.format, record.format);
        QCOMPARE(exportedPaletteName(target), QStringLiteral("site.colours"));
        // What a readable format writes, Import recognises as that format and reads back.
        MarkNameTable names;
        names.fill(QStringLiteral("Moss"));
        MarkColourTable colours{};
        colours[0] = Rgb{12, 34, 56};
        const QByteArray bytes = record.write(names, colours, QStringLiteral("site"));
        if (!record.read)
            continue;
        for (const ExchangeFormatRecord& other : ExchangeFormats) {
            if (other.recognises)
                QCOMPARE(other.recognises(bytes), &other == &record);
        }
        const auto imported = readExchangePalette(bytes);
        QVERIFY(imported);
        QCOMPARE(imported->colours[0], (Rgb{12, 34, 56}));
        QCOMPARE(imported->names[0], QStringLiteral("Moss"));
    }
}

QTEST_GUILESS_MAIN(TestFormatTables)
#include "tst_formattables.moc"
