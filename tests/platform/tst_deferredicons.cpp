// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/deferredicons.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <memory>

using namespace huebix;

namespace {

QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

QImage imageOf(const QIcon& icon, int side)
{
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestDeferredIcons : public QObject {
    Q_OBJECT
private slots:
    // Runs first, while this process has read no picture yet: a window with a menu bar and
    // a toolbar is built and shown without any image format plugin being loaded.
    void barsLoadNoImagePlugin()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no /proc/self/maps to read the loaded libraries from");
        QVERIFY(!mappedFiles().contains("imageformats/"));
        deferExtensionIcons();
        QVERIFY(qobject_cast<DeferredIconStyle*>(QApplication::style()));
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&New"));
        window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Copy"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!mappedFiles().contains("imageformats/"));
    }

    // Drawn at last, the arrows are the wrapped style's own, for either direction.
    void arrowsAreTheStylesOwn_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("side");
        for (const bool rtl : {false, true}) {
            for (const int side : {16, 32}) {
                QTest::addRow("horizontal-%s-%d", rtl ? "rtl" : "ltr", side)
                    << int(QStyle::SP_ToolBarHorizontalExtensionButton) << rtl << side;
                QTest::addRow("vertical-%s-%d", rtl ? "rtl" : "ltr", side)
                    << int(QStyle::SP_ToolBarVerticalExtensionButton) << rtl << side;
            }
        }
    }
    void arrowsAreTheStylesOwn()
    {
        QFETCH(int, pixmap);
        QFETCH(bool, rightToLeft);
        QFETCH(int, side);
        const auto which = static_cast<QStyle::StandardPixmap>(pixmap);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOption option;
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        const QIcon expected = plain->standardIcon(which, &option);
        const QIcon icon = deferred.standardIcon(which, &option);
        QVERIFY(!icon.isNull());
        QVERIFY(!expected.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        QCOMPARE(imageOf(icon, side), imageOf(expected, side));
    }

    // Every other picture comes straight from the wrapped style.
    void otherPicturesAreNotDeferred()
    {
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon expected = plain->standardIcon(QStyle::SP_DialogOkButton);
        const QIcon icon = deferred.standardIcon(QStyle::SP_DialogOkButton);
        QCOMPARE(imageOf(icon, 16), imageOf(expected, 16));
    }
};

QTEST_MAIN(TestDeferredIcons)
#include "tst_deferredicons.moc"
