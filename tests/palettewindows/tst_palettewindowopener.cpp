// SPDX-License-Identifier: GPL-3.0-or-later
#include "paletteprobe.h"

#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"
#include "palettewindows/palettewindowopener.h"

#include <QAction>
#include <QPointer>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

enum class Window { Websafe, Failsafe, JavaScript };

QWidget* open(PaletteWindowOpener& opener, Window window, int sortIndex = 0)
{
    switch (window) {
    case Window::Websafe:
        return opener.openWebsafe();
    case Window::Failsafe:
        return opener.openFailsafe();
    case Window::JavaScript:
        return opener.openJavaScript(sortIndex);
    }
    return nullptr;
}

QWidget* current(const PaletteWindowOpener& opener, Window window)
{
    switch (window) {
    case Window::Websafe:
        return opener.websafe();
    case Window::Failsafe:
        return opener.failsafe();
    case Window::JavaScript:
        return opener.javaScript();
    }
    return nullptr;
}

void addWindowRows()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("formName");
    QTest::newRow("websafe") << Window::Websafe << "frmWebsafe";
    QTest::newRow("failsafe") << Window::Failsafe << "frmFailsafe";
    QTest::newRow("javascript") << Window::JavaScript << "frmJavaScript";
}

} // namespace

class TestPaletteWindowOpener : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_COMPARE(livePaletteWindows(), 0); }

    void opensModelessWithoutOwner_data() { addWindowRows(); }
    void opensModelessWithoutOwner()
    {
        QFETCH(Window, window);
        QFETCH(QString, formName);
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QCOMPARE(current(opener, window), nullptr);

        QWidget* form = open(opener, window);
        QVERIFY(form);
        QCOMPARE(form->objectName(), formName);
        QVERIFY(form->isVisible());
        QVERIFY(!form->isModal());
        QCOMPARE(form->windowModality(), Qt::NonModal);
        QCOMPARE(form->parentWidget(), nullptr);
        QCOMPARE(current(opener, window), form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // A second click brings the open window forward: same object, nothing loaded again.
    void secondOpenBringsSameWindowForward_data() { addWindowRows(); }
    void secondOpenBringsSameWindowForward()
    {
        QFETCH(Window, window);
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QWidget* form = open(opener, window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QWidget* other = open(opener, window == Window::Websafe ? Window::Failsafe : Window::Websafe);
        QVERIFY(QTest::qWaitForWindowExposed(other));
        QTRY_COMPARE(QApplication::activeWindow(), other);

        QCOMPARE(open(opener, window), form);
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QVERIFY(form->isVisible());
        QCOMPARE(livePaletteWindows(), 2);
    }

    // A minimised window opened again comes back as it was: the same window, restored.
    void minimisedWindowComesBackRestored_data() { addWindowRows(); }
    void minimisedWindowComesBackRestored()
    {
        QFETCH(Window, window);
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QWidget* form = open(opener, window);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());

        QCOMPARE(open(opener, window), form);
        QTRY_VERIFY(!form->isMinimized());
        QVERIFY(form->isVisible());
        QCOMPARE(livePaletteWindows(), 1);
    }

    // The open JavaScript window keeps the order the user switched to; the sort index
    // only counts when the window loads.
    void openJavaScriptWindowIsNotReloaded()
    {
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        FrmJavaScript* form = opener.openJavaScript(0);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->sortButton(QStringLiteral("DotNet"))->trigger();
        QVERIFY(!form->isSortedAlphabetically());

        QCOMPARE(opener.openJavaScript(0), form);
        QVERIFY(!form->isSortedAlphabetically());
        QCOMPARE(form->squareToolTip(0), QStringLiteral("black #000000"));
    }

    void reopensAfterClose_data() { addWindowRows(); }
    void reopensAfterClose()
    {
        QFETCH(Window, window);
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QPointer<QWidget> first = open(opener, window);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QVERIFY(first->close());
        QCOMPARE(current(opener, window), nullptr);
        QTRY_VERIFY(first.isNull());

        QPointer<QWidget> second = open(opener, window);
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(current(opener, window), second.data());
    }

    // Reopening right after a close, before the closed window is gone, loads a new one.
    void reopenRightAfterCloseLoadsAgain()
    {
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QPointer<FrmJavaScript> first = opener.openJavaScript(0);
        QVERIFY(first->close());
        QVERIFY(first);
        QPointer<FrmJavaScript> second = opener.openJavaScript(1);
        QVERIFY(second != first);
        QVERIFY(second->isVisible());
        QVERIFY(!second->isSortedAlphabetically());
        QTRY_VERIFY(first.isNull());
        QVERIFY(second);
    }

    void closeAllUnloadsEveryWindow()
    {
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        QPointer<QWidget> websafe = opener.openWebsafe();
        QPointer<QWidget> failsafe = opener.openFailsafe();
        QPointer<QWidget> javaScript = opener.openJavaScript(0);
        QCOMPARE(livePaletteWindows(), 3);

        opener.closeAll();
        QCOMPARE(opener.websafe(), nullptr);
        QCOMPARE(opener.failsafe(), nullptr);
        QCOMPARE(opener.javaScript(), nullptr);
        QTRY_VERIFY(websafe.isNull() && failsafe.isNull() && javaScript.isNull());
        opener.closeAll();
    }

    void destroyingOpenerDeletesOpenWindows()
    {
        AppliedColours applied;
        auto opener = std::make_unique<PaletteWindowOpener>(applied.callback());
        QPointer<QWidget> websafe = opener->openWebsafe();
        QPointer<QWidget> javaScript = opener->openJavaScript(1);
        opener.reset();
        QVERIFY(websafe.isNull());
        QVERIFY(javaScript.isNull());
    }

    void openedWindowsApplyThroughCallback()
    {
        AppliedColours applied;
        PaletteWindowOpener opener(applied.callback());
        FrmFailsafe* failsafe = opener.openFailsafe();
        pressSquare(failsafe->squareGrid(), 9);
        FrmWebsafe* websafe = opener.openWebsafe();
        pressSquare(websafe->squareGrid(), 215);
        QCOMPARE(applied.calls, (QList<Rgb>{Rgb{0, 0, 255}, Rgb{255, 255, 255}}));
    }
};

QTEST_MAIN(TestPaletteWindowOpener)
#include "tst_palettewindowopener.moc"
