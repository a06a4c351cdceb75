// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolbaricons.h"

#include "platform/applicationicon.h"
#include "platform/drawnpictures.h"
#include "platform/fixedpalette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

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

// The WCAG contrast of a picture's outline on the toolbar: of the median pixel of its edge
// (the mostly opaque pixels beside transparent ones), drawn on the toolbar's colour.
double outlineContrast(const QImage& picture, const QColor& background)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const auto opaque = [&argb](int x, int y) {
        return x >= 0 && y >= 0 && x < argb.width() && y < argb.height() && qAlpha(argb.pixel(x, y)) >= 128;
    };
    QImage shown(argb.size(), QImage::Format_RGB32);
    shown.fill(background);
    QPainter(&shown).drawImage(0, 0, argb);
    QList<double> edge;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (opaque(x, y) && (!opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1)))
                edge.append(contrastRatio(shown.pixelColor(x, y), background));
        }
    }
    if (edge.isEmpty())
        return 1.0;
    std::sort(edge.begin(), edge.end());
    return edge.at(edge.size() / 2);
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

    // The pictures drawn when the program was built, and those drawn at run time for other
    // pixel ratios, are Qt SVG's own drawing of the picture, pixel for pixel; sides that were
    // not drawn when building have no pre-drawn picture.
    void picturesMatchTheSvgDrawing_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("preDrawn");
        for (const QString& key : ToolbarKeys) {
            const QString svg = QStringLiteral(":/toolbar/%1.svg").arg(key.toLower());
            for (const int side : PreDrawnToolbarSides)
                QTest::addRow("%s-%d", qPrintable(key), side) << svg << side << true;
            QTest::addRow("%s-24-at-run-time", qPrintable(key)) << svg << 24 << false;
        }
        for (const int side : ApplicationIconSides)
            QTest::addRow("window-icon-%d", side) << QStringLiteral(":/app/huebix.svg") << side << true;
        QTest::addRow("window-icon-20-at-run-time") << QStringLiteral(":/app/huebix.svg") << 20 << false;
    }
    void picturesMatchTheSvgDrawing()
    {
        QFETCH(QString, svg);
        QFETCH(int, side);
        QFETCH(bool, preDrawn);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        renderer.render(&painter);
        painter.end();
        QVERIFY(hasVisiblePixels(expected));

        const QImage drawn = drawPicture(svg, side);
        QCOMPARE(drawn.format(), expected.format());
        QCOMPARE(drawn, expected);
        const QImage built = preDrawnPicture(svg, side);
        QCOMPARE(built.isNull(), !preDrawn);
        if (preDrawn)
            QCOMPARE(built, expected);
    }

    // The pictures make themselves out on light and dark toolbars, at both usual densities.
    void picturesReadOnTheToolbar_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("toolbar");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<qreal>("ratio");
        const struct {
            const char* name;
            QColor toolbar;
            QColor text;
        } themes[] = {
            {"light", QColor(0xEF, 0xEF, 0xEF), Qt::black},
            {"dark", QColor(0x23, 0x21, 0x21), QColor(0xFC, 0xFC, 0xFC)},
            {"dark-grey", QColor(0x35, 0x35, 0x35), Qt::white},
            {"dark-without-light-text", QColor(0x23, 0x21, 0x21), QColor(0x40, 0x40, 0x40)},
        };
        for (const auto& theme : themes) {
            for (const qreal ratio : {1.0, 2.0}) {
                for (const QString& key : ToolbarKeys)
                    QTest::addRow("%s-%s-x%g", qPrintable(key), theme.name, ratio) << key << theme.toolbar << theme.text << ratio;
            }
        }
    }
    void picturesReadOnTheToolbar()
    {
        QFETCH(QString, key);
        QFETCH(QColor, toolbar);
        QFETCH(QColor, text);
        QFETCH(qreal, ratio);
        const QImage picture = toolbarPicture(key, ratio, toolbar, text);
        QCOMPARE(picture.size(), QSize(16, 16) * ratio);
        const double contrast = outlineContrast(picture, toolbar);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("outline contrast %1:1").arg(contrast, 0, 'f', 2)));
    }
    // The main window's toolbar draws on the application's colours.
    void iconsFollowTheToolbarColour()
    {
        const QPalette before = QGuiApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Window, QColor(0x23, 0x21, 0x21));
        dark.setColor(QPalette::WindowText, Qt::white);
        QGuiApplication::setPalette(dark);
        const QImage onDark = toolbarFallbackIcon(QStringLiteral("Save")).pixmap(QSize(16, 16)).toImage();
        QGuiApplication::setPalette(before);
        QVERIFY(outlineContrast(onDark, QColor(0x23, 0x21, 0x21)) >= 3.0);
        const QImage onLight = toolbarFallbackIcon(QStringLiteral("Save")).pixmap(QSize(16, 16)).toImage();
        QVERIFY(outlineContrast(onLight, before.color(QPalette::Window)) >= 3.0);
    }

    void unreadablePicturesDrawNothing()
    {
        QVERIFY(drawPicture(QStringLiteral(":/toolbar/none.svg"), 16).isNull());
        QVERIFY(preDrawnPicture(QStringLiteral(":/toolbar/none.svg"), 16).isNull());
        QVERIFY(preDrawnPicture(QStringLiteral(":/toolbar/new.svg"), 0).isNull());
    }

    // The window icon carries every size a window manager asks for, as drawn when building.
    void windowIconHasItsSizes()
    {
        const QIcon icon = applicationIcon();
        QList<QSize> sizes;
        for (const int side : ApplicationIconSides)
            sizes.append(QSize(side, side));
        QCOMPARE(icon.availableSizes(), sizes);
        QCOMPARE(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 preDrawnPicture(QStringLiteral(":/app/huebix.svg"), 48));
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
