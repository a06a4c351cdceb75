// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palettelines.h"
#include "palette/palettetext.h"
#include "palette/windows1252.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QTest>

using namespace huebix;

namespace {

// A device that never ends: it hands out its pattern again and again and counts the bytes.
class EndlessDevice : public QIODevice {
public:
    explicit EndlessDevice(QByteArray pattern) : m_pattern(std::move(pattern)) {}
    bool isSequential() const override { return true; }
    qint64 served() const { return m_served; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = m_pattern[(m_served + i) % m_pattern.size()];
        m_served += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_pattern;
    qint64 m_served = 0;
};

// A device whose every read fails.
class FailingDevice : public QIODevice {
public:
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

PaletteLinesResult collectFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return collectPaletteLines(buffer);
}

QByteArray repeatedLines(int count, const QByteArray& line, const QByteArray& end)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + end;
    return bytes;
}

} // namespace

class PaletteTextTest : public QObject {
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void decoding_data();
    void decoding();
    void windows1252TableMatchesQtCodec();
    void everyByteDecodesAndEncodesBack();
    void collectLines_data();
    void collectLines();
    void endlessInputStaysBounded_data();
    void endlessInputStaysBounded();
    void readErrorReported();
};

void PaletteTextTest::encoding_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << QStringLiteral("Red") << QByteArray("Red\r\n");
    QTest::newRow("empty-line") << QString() << QByteArray("\r\n");
    QTest::newRow("windows-1252") << QStringLiteral("Grün €") << QByteArray("Gr\xFCn \x80\r\n");
    QTest::newRow("windows-1252-high-range")
        << QStringLiteral("„Œ™Ÿ“") << QByteArray("\x84\x8C\x99\x9F\x93\r\n");
    QTest::newRow("undefined-byte-character") << QStringLiteral("\u0081\u009D")
                                              << QByteArray("\x81\x9D\r\n");
    QTest::newRow("outside-windows-1252") << QStringLiteral("日本")
                                          << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\r\n");
    QTest::newRow("one-name-outside-makes-all-utf8")
        << QStringLiteral("Grün 日") << QByteArray("Gr\xC3\xBCn \xE6\x97\xA5\r\n");
    QTest::newRow("c1-control-not-in-windows-1252") << QStringLiteral("\u0080")
                                                    << QByteArray("\xC2\x80\r\n");
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QByteArray("\xF0\x9F\x98\x80\r\n");
    // In Windows-1252 "Ã©" is C3 A9, which a reader would take for UTF-8 "é".
    QTest::newRow("ansi-bytes-that-look-like-utf8")
        << QStringLiteral("Ã©") << QByteArray("\xC3\x83\xC2\xA9\r\n");
}

void PaletteTextTest::encoding()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);

    QCOMPARE(encodePaletteFile({line}), bytes);
    QCOMPARE(collectFromBytes(bytes).lines, QStringList{line});
}

void PaletteTextTest::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Red") << QStringLiteral("Red");
    QTest::newRow("windows-1252-euro") << QByteArray("\x80 5") << QStringLiteral("€ 5");
    QTest::newRow("windows-1252-undefined")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("windows-1252-latin") << QByteArray("\xA0\xE9\xFF")
                                        << QStringLiteral("\u00A0éÿ");
    QTest::newRow("utf8") << QByteArray("Gr\xC3\xBCn \xE6\x97\xA5") << QStringLiteral("Grün 日");
    QTest::newRow("utf8-four-bytes") << QByteArray("\xF0\x9F\x98\x80")
                                     << QStringLiteral("\U0001F600");
    QTest::newRow("utf8-bom-kept") << QByteArray("\xEF\xBB\xBFHi") << QStringLiteral("\uFEFFHi");
    QTest::newRow("overlong-is-ansi") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("surrogate-is-ansi") << QByteArray("\xED\xA0\x80")
                                       << QStringLiteral("í\u00A0€");
    QTest::newRow("beyond-unicode-is-ansi") << QByteArray("\xF4\x90\x80\x80")
                                            << QStringLiteral("ô\u0090€€");
    QTest::newRow("cut-sequence-is-ansi") << QByteArray("ab\xE6\x97") << QStringLiteral("abæ—");
    QTest::newRow("one-bad-byte-makes-all-ansi")
        << QByteArray("\xC3\xBC \xFC") << QStringLiteral("Ã¼ ü");
}

void PaletteTextTest::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(decodePaletteText(bytes), text);
}

void PaletteTextTest::windows1252TableMatchesQtCodec()
{
    QStringDecoder codec("windows-1252");
    if (!codec.isValid())
        QSKIP("This Qt build has no windows-1252 codec (no ICU) to compare the table with");
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            continue; // undefined in the code page; codecs differ here
        const QByteArray one(1, static_cast<char>(byte));
        QCOMPARE(fromWindows1252(one), codec.decode(one));
    }
}

void PaletteTextTest::everyByteDecodesAndEncodesBack()
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = fromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1252(text), std::optional<QByteArray>(all));
    QVERIFY(!toWindows1252(QStringLiteral("\u0080")));
    QVERIFY(!toWindows1252(QStringLiteral("\u0100")));
}

void PaletteTextTest::collectLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("tooManyLines");
    QTest::addColumn<bool>("tooLarge");

    QTest::newRow("cr-lf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << false << false;
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{"a", "b"} << false << false;
    QTest::newRow("lf-belongs-to-line") << QByteArray("a\nb\r\nc") << QStringList{"a\nb", "c"}
                                        << false << false;
    QTest::newRow("lf-after-cr-lf-starts-line") << QByteArray("a\r\n\nb")
                                                << QStringList{"a", "\nb"} << false << false;
    QTest::newRow("lf-cr") << QByteArray("a\n\rb") << QStringList{"a\n", "b"} << false << false;
    QTest::newRow("last-line-without-end") << QByteArray("a\r\nb") << QStringList{"a", "b"}
                                           << false << false;
    QTest::newRow("empty-lines") << QByteArray("\r\n\r\r\n") << QStringList{"", "", ""} << false
                                 << false;
    QTest::newRow("empty-file") << QByteArray() << QStringList{} << false << false;
    QTest::newRow("mixed-encodings-read-as-ansi")
        << QByteArray("Gr\xC3\xBCn\r\nGr\xFCn\r\n") << QStringList{"GrÃ¼n", "Grün"} << false
        << false;
    QTest::newRow("utf8-across-lines") << QByteArray("Gr\xC3\xBCn\r\n\xE6\x97\xA5")
                                       << QStringList{"Grün", "日"} << false << false;

    QStringList thousand;
    for (int i = 0; i < MaxPaletteLines; ++i)
        thousand.append(QStringLiteral("x"));
    QTest::newRow("1000-lines") << repeatedLines(1000, "x", "\r\n") << thousand << false << false;
    QTest::newRow("1000-lines-last-without-end") << repeatedLines(1000, "x", "\r\n").chopped(2)
                                                 << thousand << false << false;
    QTest::newRow("1001-lines") << repeatedLines(1001, "x", "\r\n") << QStringList{} << true
                                << false;
    QTest::newRow("1001-lines-last-without-end") << repeatedLines(1001, "x", "\r").chopped(1)
                                                 << QStringList{} << true << false;
    QTest::newRow("1001-empty-lines") << repeatedLines(1001, "", "\r") << QStringList{} << true
                                      << false;

    const QByteArray atCap(MaxPaletteFileBytes, 'x');
    QTest::newRow("line-at-byte-cap") << atCap << QStringList{QString::fromLatin1(atCap)} << false
                                      << false;
    QTest::newRow("line-beyond-byte-cap") << atCap + "x" << QStringList{} << false << true;
    QTest::newRow("short-lines-beyond-byte-cap") << repeatedLines(10, atCap.first(200000), "\r\n")
                                                 << QStringList{} << false << true;
}

void PaletteTextTest::collectLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, tooManyLines);
    QFETCH(bool, tooLarge);

    const PaletteLinesResult result = collectFromBytes(bytes);
    QCOMPARE(result.tooManyLines, tooManyLines);
    QCOMPARE(result.tooLarge, tooLarge);
    QVERIFY(!result.readError);
    QCOMPARE(result.lines, lines);
}

void PaletteTextTest::endlessInputStaysBounded_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("tooManyLines");

    QTest::newRow("one-endless-line") << QByteArray("x") << false;
    QTest::newRow("endless-lf-only") << QByteArray("ab\n") << false;
    QTest::newRow("endless-short-lines") << QByteArray("xy\r\n") << true;
}

void PaletteTextTest::endlessInputStaysBounded()
{
    QFETCH(QByteArray, pattern);
    QFETCH(bool, tooManyLines);

    EndlessDevice device(pattern);
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const PaletteLinesResult result = collectPaletteLines(device);
    QCOMPARE(result.tooManyLines, tooManyLines);
    QCOMPARE(result.tooLarge, !tooManyLines);
    QVERIFY(result.lines.isEmpty());
    QVERIFY2(device.served() <= MaxPaletteFileBytes + 1,
             qPrintable(QStringLiteral("read %1 bytes").arg(device.served())));
}

void PaletteTextTest::readErrorReported()
{
    FailingDevice device;
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const PaletteLinesResult result = collectPaletteLines(device);
    QVERIFY(result.readError);
    QVERIFY(result.lines.isEmpty());
}

QTEST_GUILESS_MAIN(PaletteTextTest)
#include "tst_palettetext.moc"
