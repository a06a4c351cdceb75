// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolbaricons.h"

#include "platform/drawnpictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace huebix;

namespace {

const QStringList ToolbarKeys{"New",     "Open", "Notepad",    "Save", "Copy",   "Paste",  "Find",
                        "Custom",  "Options", "Help", "Properties", "Back", "Forward"};

// True when some pixel of the picture is not fully transparent.
bool hasVisiblePixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

void addKeyRows()
{
    QTest::addColumn<QString>("key");
    for (const QString& key : ToolbarKeys)
        QTest::newRow(qPrintable(key)) << key;
}

} // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        QIcon::setThemeSearchPaths(m_themeSearchPaths);
        QIcon::setThemeName(m_themeName);
        QIcon::setFallbackThemeName(m_fallbackThemeName);
    }

    void everyKeyDrawsAtToolbarSize_data() { addKeyRows(); }
    void everyKeyDrawsAtToolbarSize()
    {
        QFETCH(QString, key);
        const QIcon icon = toolbarIcon(key);
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }

    void everyKeyDrawsWithoutIconTheme_data() { addKeyRows(); }
    void everyKeyDrawsWithoutIconTheme()
    {
        QFETCH(QString, key);
        QIcon::setThemeName(QStringLiteral("huebix-no-such-theme"));
        QIcon::setFallbackThemeName(QStringLiteral("huebix-no-such-theme"));
        const QIcon icon = toolbarIcon(key);
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(16, 16);
        QVERIFY(!pixmap.isNull());
        QVERIFY(hasVisiblePixels(pixmap.toImage()));
    }

    // The program's own drawings are what keeps the toolbar from going blank; each one
    // must read through the SVG image plugin and show something at 16 x 16.
    void ownDrawingsLoad_data() { addKeyRows(); }
    void ownDrawingsLoad()
    {
        QFETCH(QString, key);
        const QIcon icon = toolbarFallbackIcon(key);
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(16, 16);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(16, 16));
        QVERIFY(hasVisiblePixels(pixmap.toImage()));

        QImageReader reader(QStringLiteral(":/toolbar/%1.svg").arg(key.toLower()));
        QCOMPARE(reader.format(), QByteArray("svg"));
        QCOMPARE(reader.size(), QSize(16, 16));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(hasVisiblePixels(image));
    }

    // The pictures drawn when the program was built are the ones start-up would draw,
    // pixel for pixel, at both pre-drawn sides; other sides have none.
    void preDrawnPicturesMatchTheDrawing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("side");
        for (const QString& key : ToolbarKeys) {
            for (const int side : PreDrawnSides)
                QTest::addRow("%s-%d", qPrintable(key), side) << key << side;
        }
    }
    void preDrawnPicturesMatchTheDrawing()
    {
        QFETCH(QString, key);
        QFETCH(int, side);
        const QString svg = QStringLiteral(":/toolbar/%1.svg").arg(key.toLower());
        const QImage preDrawn = preDrawnPicture(svg, side);
        QVERIFY(!preDrawn.isNull());
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        const QImage drawn = drawPicture(renderer, side);
        QCOMPARE(preDrawn.format(), drawn.format());
        QCOMPARE(preDrawn, drawn);
        QVERIFY(hasVisiblePixels(preDrawn));
        QVERIFY(preDrawnPicture(svg, 24).isNull());
    }

    void unknownKeysGiveNullIcon_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("wrong-case") << QStringLiteral("new");
        QTest::newRow("button-key") << QStringLiteral("btnNew");
        QTest::newRow("separator") << QStringLiteral("separator");
        QTest::newRow("trailing-blank") << QStringLiteral("Help ");
    }
    void unknownKeysGiveNullIcon()
    {
        QFETCH(QString, key);
        QVERIFY(toolbarIcon(key).isNull());
        QVERIFY(toolbarFallbackIcon(key).isNull());
    }

    // A second lookup hands back the cached icon rather than loading it again.
    void repeatedLookupsShareOneIcon_data() { addKeyRows(); }
    void repeatedLookupsShareOneIcon()
    {
        QFETCH(QString, key);
        const QIcon first = toolbarIcon(key);
        const QIcon second = toolbarIcon(key);
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    // A theme that has the icon wins; a key it lacks, or an icon file it cannot draw,
    // falls back to the program's own drawing.
    void desktopThemeIsPreferred()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QDir themeDir(folder.filePath(QStringLiteral("huebix-test-theme")));
        QVERIFY(themeDir.mkpath(QStringLiteral("16x16/actions")));
        QFile index(themeDir.filePath(QStringLiteral("index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=huebix-test-theme\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(themeDir.filePath(QStringLiteral("16x16/actions/document-new.png"))));
        QFile broken(themeDir.filePath(QStringLiteral("16x16/actions/document-save.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.close();

        QIcon::setThemeSearchPaths({folder.path()});
        QIcon::setThemeName(QStringLiteral("huebix-test-theme"));

        const QImage themed = toolbarIcon(QStringLiteral("New")).pixmap(16, 16).toImage();
        QCOMPARE(themed.pixelColor(8, 8), QColor(Qt::red));

        for (const QString& key : {QStringLiteral("Open"), QStringLiteral("Save")}) {
            const QImage shown = toolbarIcon(key).pixmap(16, 16).toImage();
            QVERIFY2(!shown.isNull(), qPrintable(key));
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     toolbarFallbackIcon(key).pixmap(16, 16).toImage().convertToFormat(
                         QImage::Format_ARGB32));
        }
    }

private:
    const QStringList m_themeSearchPaths = QIcon::themeSearchPaths();
    const QString m_themeName = QIcon::themeName();
    const QString m_fallbackThemeName = QIcon::fallbackThemeName();
};

QTEST_MAIN(TestToolbarIcons)
#include "tst_toolbaricons.moc"
