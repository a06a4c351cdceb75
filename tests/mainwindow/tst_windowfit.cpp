// SPDX-License-Identifier: GPL-3.0-or-later
// Every window whole on small and large screens, at the fonts and display scales people
// choose: its frame inside the screen's available area, every control reachable (inside
// the window or in a scroll area of it) and every text whole in its control. The test runs
// once for each screen size and display scale (QT_SCALE_FACTOR) on an X server of that size;
// with HUEBIX_SCREENSHOT_DIR set it also saves what it saw.
#include "../settings/settingsfixture.h"
#include "colourdetails/frmcolourdetails.h"
#include "fakeplatform.h"
#include "help/frmabout.h"
#include "help/htmlhelp.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/textfit.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"
#include "platform/qthelpviewer.h"
#include "platform/screenfit.h"
#include "settings/frmcustomformat.h"
#include "settings/frmoptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

// The scroll area that holds widget, or null.
const QScrollArea* scrollerOf(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(w); area && area->widget()
            && (area->widget() == widget || area->widget()->isAncestorOf(widget)))
            return area;
    }
    return nullptr;
}

// What keeps a control from being used: outside the window and in no scroll area, or a
// text of the main window cut by its control.
QStringList unreachable(const QWidget* window)
{
    QStringList faults;
    const QRect inside = window->rect();
    const QWidget* fixedLayout = window->findChild<QWidget*>(QStringLiteral("frmMainClient"));
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (const QScrollArea* area = scrollerOf(w)) {
            const QRect shown(area->mapTo(window, QPoint(0, 0)), area->size());
            if (!inside.contains(shown))
                faults << QStringLiteral("%1: its scroll area reaches outside").arg(w->objectName());
        } else if (!inside.contains(at)) {
            faults << QStringLiteral("%1 (%2) at %3,%4 %5x%6 lies outside the window")
                          .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                          .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        }
        // The main window's own layout grows for its texts; the dialogs' layouts do so by themselves.
        const QSize need = fixedLayout && fixedLayout->isAncestorOf(w) ? textFitSize(w) : QSize();
        if (!need.isEmpty()
            && (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QListWidget*>(w))
            && (need.width() > w->width() + 1 || need.height() > w->height() + 1))
            faults << QStringLiteral("%1 needs %2x%3 for its text, has %4x%5")
                          .arg(w->objectName()).arg(need.width()).arg(need.height()).arg(w->width()).arg(w->height());
    }
    return faults;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryUserFolders> m_folders;
    QFont m_defaultFont;

    // The window's frame lies in the available area of its screen and every control in it
    // can be reached.
    void checkFits(QWidget* window, const QString& name)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame),
                 qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 outside the available %6x%7")
                                .arg(name).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(available.width()).arg(available.height())));
        // Room to spare for the window manager's frame, which a bare X server does not draw.
        const QRect room = available.marginsRemoved(AssumedWindowFrame);
        QVERIFY2(room.width() >= window->width() && room.height() >= window->height(),
                 qPrintable(QStringLiteral("%1: %2x%3 leaves no room for a frame in %4x%5")
                                .arg(name).arg(window->width()).arg(window->height())
                                .arg(available.width()).arg(available.height())));
        const QStringList faults = unreachable(window);
        QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
        const QString shots = qEnvironmentVariable("HUEBIX_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(window->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(shots, name, QString::fromLatin1(QTest::currentDataTag()))));
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X server");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_defaultFont = QApplication::font();
    }
    void init() { m_folders = std::make_unique<TemporaryUserFolders>(); }
    void cleanup()
    {
        m_folders.reset();
        QApplication::setFont(m_defaultFont);
    }

    void everyWindow_data()
    {
        QTest::addColumn<int>("points");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        for (int points = 9; points <= 16; ++points)
            QTest::addRow("%dpt-%dx%d-x%s", points, screen.width(), screen.height(), qPrintable(scale)) << points;
    }
    void everyWindow()
    {
        QFETCH(int, points);
        QFont font = m_defaultFont;
        font.setPointSize(points);
        QApplication::setFont(font);

        FakePlatform platform;
        PlatformServices services = platform.services();
        FrmMain main(services);
        checkFits(&main, QStringLiteral("main"));
        if (QTest::currentTestFailed())
            return;
        // Where the window scrolls, Tab brings each control it reaches into view.
        if (const auto* scroller = main.findChild<QScrollArea*>()) {
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            const QRect view = scroller->viewport()->rect();
            for (int step = 0; step < 40; ++step) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                if (scroller->widget()->isAncestorOf(focus)) {
                    const QRect at(focus->mapTo(scroller->viewport(), QPoint(0, 0)), focus->size());
                    // A text box scrolls its caret into view, a list its current entry;
                    // everything else comes wholly into view.
                    QVERIFY2(view.intersects(at), qPrintable(focus->objectName() + QStringLiteral(" out of view")));
                    const bool whole = !qobject_cast<QLineEdit*>(focus) && !qobject_cast<QAbstractScrollArea*>(focus)
                        && at.width() + 100 <= view.width()
                        && at.height() + 100 <= view.height();
                    QVERIFY2(!whole || view.contains(at), qPrintable(focus->objectName() + QStringLiteral(" partly out of view")));
                }
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            // The focus given otherwise (an access key, a label's buddy) brings its control into view too.
            for (const char* name : {"optSetDec", "optColor", "chkJSNamesOnly", "hsbBlue", "cmdWebsafe"}) {
                auto* target = main.findChild<QWidget*>(QLatin1String(name));
                target->setFocus(Qt::ShortcutFocusReason);
                QCOMPARE(QApplication::focusWidget(), target);
                const QRect at(target->mapTo(scroller->viewport(), QPoint(0, 0)), target->size());
                QVERIFY2(view.contains(at), name);
            }
        }
        // The bar stays whole cells of whole pixels, as wide as the samples together.
        const auto* bar = main.findChild<ColourBar*>(QStringLiteral("lblColorBar"));
        const auto* samples = main.findChild<QWidget*>(QStringLiteral("picSampleContainer"));
        QCOMPARE(bar->width(), samples->width());
        for (int cell = 0; cell < ColourBar::CellCount; ++cell)
            QVERIFY(bar->cellRect(cell).width() >= ColourBar::CellWidth);

        // Colour Details opens beside the main window, whole on the screen; where the screen
        // has room at either side of the main window, it covers none of it.
        {
            auto* open = main.findChild<QAction*>(QStringLiteral("mnuToolsColourDetails"));
            QVERIFY(open);
            open->trigger();
            auto* details = main.findChild<FrmColourDetails*>(QStringLiteral("frmColourDetails"));
            QVERIFY(details);
            checkFits(details, QStringLiteral("colourdetails"));
            if (QTest::currentTestFailed())
                return;
            const QRect available = details->screen()->availableGeometry();
            const QRect mainFrame = main.frameGeometry();
            // The window keeps a small gap to the main window.
            const int width = details->frameGeometry().width() + 8;
            const bool room = mainFrame.left() - available.left() >= width || available.right() - mainFrame.right() >= width;
            QVERIFY2(!room || !details->frameGeometry().intersects(mainFrame), "Colour Details covers the main window");
            details->close();
        }
        // The History window, modeless and of the program's own, fits as well.
        {
            auto* open = main.findChild<QAction*>(QStringLiteral("mnuEditHistory"));
            QVERIFY(open);
            open->trigger();
            QWidget* history = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("frmHistory"))
                    history = window;
            }
            QVERIFY(history);
            checkFits(history, QStringLiteral("history"));
            history->close();
            if (QTest::currentTestFailed())
                return;
        }

        Settings settings;
        RecordingStore store;
        {
            FrmOptions options(settings, store, services, false, &main);
            checkFits(&options, QStringLiteral("options"));
        }
        {
            HTMLHelp help(platform.help);
            FrmCustomFormat custom(settings, store, services, help, false, &main);
            checkFits(&custom, QStringLiteral("customformat"));
        }
        {
            FrmAbout about(services, &main);
            checkFits(&about, QStringLiteral("about"));
        }
        {
            HelpViewerWindow help({});
            checkFits(&help, QStringLiteral("help"));
        }
        const auto ignore = [](int, int, int) {};
        {
            FrmWebsafe websafe(ignore);
            checkFits(&websafe, QStringLiteral("websafe"));
        }
        {
            FrmFailsafe failsafe(ignore);
            checkFits(&failsafe, QStringLiteral("failsafe"));
        }
        {
            FrmJavaScript javaScript(0, ignore);
            checkFits(&javaScript, QStringLiteral("javascript"));
            // Squares made smaller stay whole and apart, and apply their own colour.
            const auto* grid = javaScript.findChild<ColourSquareGrid*>(QStringLiteral("lblJavaScriptColor"));
            for (int i = 0; i < grid->squareCount(); ++i) {
                QVERIFY(javaScript.rect().contains(grid->squareRect(i).translated(grid->pos())));
                QCOMPARE(grid->squareAt(grid->squareRect(i).center()), i);
            }
        }
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
