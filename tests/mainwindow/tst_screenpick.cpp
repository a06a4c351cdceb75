// SPDX-License-Identifier: GPL-3.0-or-later
// Screen colour picking on the main window against a scripted screen: the mode switch,
// the press-drag-release cycle, the magnifier, the arrow keys and Escape, and picking
// through the desktop's own picker.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

Q_DECLARE_METATYPE(huebix::DesktopPick::Outcome)

namespace {

const QString PickToolTipLocked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
const QPoint PressPoint(10, 10);

// The main window in Colour Pick Mode, with a hand on the selected sample.
struct PickFixture : MainWindowFixture {
    PickFixture()
    {
        find<QCheckBox>("chkColorPick")->setChecked(true);
    }

    ColourSample* sample(int i = 0) const { return element<ColourSample>("picSample", i); }
    QPoint pressGlobal(int i = 0) const { return sample(i)->mapToGlobal(PressPoint); }
    QLabel* preview() const { return find<QLabel>("picPick"); }
    QColor previewColour() const { return preview()->palette().color(QPalette::Window); }
    PickMagnifier* magnifier() const { return find<PickMagnifier>("picPickMagnifier"); }
    Rgb colour() const { return window->scrollBarColour(); }
    Rgb pick() const { return window->testSeam().pickColour(); }

    void press(Qt::MouseButton button = Qt::LeftButton, int i = 0)
    {
        QTest::mousePress(sample(i), button, {}, PressPoint);
    }
    void release(Qt::MouseButton button = Qt::LeftButton, int i = 0)
    {
        QTest::mouseRelease(sample(i), button, {}, PressPoint);
    }
    // A move as the window system reports it to the pressed sample, wherever the pointer is.
    void move(QPoint global, Qt::MouseButtons buttons = Qt::LeftButton, int i = 0)
    {
        QMouseEvent event(QEvent::MouseMove, sample(i)->mapFromGlobal(QPointF(global)), QPointF(global),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(sample(i), &event);
    }
    void paint(QPoint global, const QColor& colour) { platform.display.pixels.insert(global, colour); }
    // The shortest time between two reads of a drag on the sample's screen.
    int frameMs() const
    {
        const qreal rate = sample()->screen()->refreshRate();
        return rate >= 1.0 ? qCeil(1000.0 / rate) : 17;
    }

    // Everything that shows a pick in progress.
    bool looksPicking(int i = 0) const
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return preview()->isVisibleTo(window.get()) && !bar("hsbRed")->isVisibleTo(window.get())
            && !bar("hsbGreen")->isVisibleTo(window.get()) && !bar("hsbBlue")->isVisibleTo(window.get())
            && cursor && cursor->shape() == Qt::CrossCursor && QWidget::mouseGrabber() == sample(i)
            && QWidget::keyboardGrabber() == sample(i);
    }
    // Everything put back after a pick.
    bool looksIdle() const
    {
        return !preview()->isVisibleTo(window.get()) && bar("hsbRed")->isVisibleTo(window.get())
            && bar("hsbGreen")->isVisibleTo(window.get()) && bar("hsbBlue")->isVisibleTo(window.get())
            && !QGuiApplication::overrideCursor() && !QWidget::mouseGrabber() && !QWidget::keyboardGrabber();
    }
};

// Returns once every call queued so far for object has run: queued calls run in order.
void runQueuedCallsSoFar(QObject* object)
{
    bool reached = false;
    QMetaObject::invokeMethod(object, [&reached] { reached = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(reached);
}

// Returns once every read that the actions so far could have asked for has run: a drag
// reads at most a frame after a move, and timers fire in the order they fall due.
void runReadsDueWithinAFrame(const PickFixture& f)
{
    QTimer frame;
    frame.setSingleShot(true);
    frame.setTimerType(Qt::PreciseTimer);
    bool passed = false;
    QObject::connect(&frame, &QTimer::timeout, [&passed] { passed = true; });
    frame.start(f.frameMs());
    QTRY_VERIFY(passed);
}

} // namespace

class TestScreenPick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modeSwitchesTheSamplesAndTheOpenCommands();
    void pressesThatDoNotPick_data();
    void pressesThatDoNotPick();
    void dragPreviewsAndReleaseAppliesInOrder();
    void movesMergeAndReleaseReadsTheLastMove();
    void releaseWithoutMove_data();
    void releaseWithoutMove();
    void otherButtonsDuringADrag();
    void unreadablePixelsKeepTheLastColour();
    void failingReadsAreIgnored();
    void magnifierShowsThePixelsAround();
    void arrowKeysMoveThePointer_data();
    void arrowKeysMoveThePointer();
    void escapeEndsWithoutApplying();
    void focusComesBackToTheBarAfterAPick_data();
    void focusComesBackToTheBarAfterAPick();
    void anotherSelectedMarkPicks();
    void windowHiddenOrGoneDuringAPick();
    void desktopPicker_data();
    void desktopPicker();
    void desktopPickerOnlyOnALeftPressInPickMode();
    void wheelAndKeysZoomTheMagnifier();
    void desktopPickerToolTip();

private:
    int m_errors = 0;
};

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot grab the mouse or the keyboard and says so at every pick;
// the grabs themselves are checked through QWidget::mouseGrabber and keyboardGrabber.
void dropGrabWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support grabbing")))
        return;
    previousHandler(type, context, text);
}
} // namespace

void TestScreenPick::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropGrabWarnings);
}

void TestScreenPick::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestScreenPick::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
    QVERIFY(!QGuiApplication::overrideCursor());
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
}

void TestScreenPick::modeSwitchesTheSamplesAndTheOpenCommands()
{
    MainWindowFixture f;
    auto* mode = f.find<QCheckBox>("chkColorPick");
    auto* container = f.find<QWidget>("picSampleContainer");
    QCOMPARE(mode->text(), QStringLiteral("Colour Pick Mode"));
    QCOMPARE(mode->toolTip(), QStringLiteral("Uncheck this check box to open palettes"));
    QVERIFY(!mode->isChecked());
    QVERIFY(!container->isEnabled());

    mode->click();
    QVERIFY(container->isEnabled());
    QVERIFY(!f.action("mnuFileOpen")->isEnabled());
    QVERIFY(!f.action("mnuFileOpenInNotepad")->isEnabled());
    QVERIFY(!f.action("btnOpen")->isEnabled());
    QVERIFY(!f.action("btnOpenInNotepad")->isEnabled());
    QCOMPARE(f.action("btnOpen")->toolTip(), PickToolTipLocked);
    QCOMPARE(f.action("btnOpenInNotepad")->toolTip(), PickToolTipLocked);
    // Nothing else is locked by the mode.
    QVERIFY(f.action("mnuFileSave")->isEnabled());
    QVERIFY(f.action("btnNew")->isEnabled());

    mode->click();
    QVERIFY(!container->isEnabled());
    QVERIFY(f.action("mnuFileOpen")->isEnabled());
    QVERIFY(f.action("mnuFileOpenInNotepad")->isEnabled());
    QVERIFY(f.action("btnOpen")->isEnabled());
    QVERIFY(f.action("btnOpenInNotepad")->isEnabled());
    QCOMPARE(f.action("btnOpen")->toolTip(), QStringLiteral("Open Palette In Huebix (Ctrl+O)"));
    QCOMPARE(f.action("btnOpenInNotepad")->toolTip(), QStringLiteral("Open Palette In Notepad (Ctrl+I)"));
}

void TestScreenPick::pressesThatDoNotPick_data()
{
    QTest::addColumn<bool>("modeOn");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("sample");
    QTest::newRow("mode off, left") << false << int(Qt::LeftButton) << 0;
    QTest::newRow("right") << true << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << true << int(Qt::MiddleButton) << 0;
    QTest::newRow("a mark not selected") << true << int(Qt::LeftButton) << 3;
}

void TestScreenPick::pressesThatDoNotPick()
{
    QFETCH(bool, modeOn);
    QFETCH(int, button);
    QFETCH(int, sample);
    PickFixture f;
    f.find<QCheckBox>("chkColorPick")->setChecked(modeOn);
    f.setColour(1, 2, 3);
    const QPoint elsewhere(400, 300);
    f.paint(f.pressGlobal(sample), QColor(200, 100, 50));
    f.paint(elsewhere, QColor(200, 100, 50));

    const auto b = static_cast<Qt::MouseButton>(button);
    f.press(b, sample);
    QVERIFY(f.looksIdle());
    f.move(elsewhere, b, sample);
    f.release(b, sample);
    runReadsDueWithinAFrame(f);
    QVERIFY(f.looksIdle());
    QVERIFY(f.platform.display.reads.isEmpty());
    QCOMPARE(f.colour(), (Rgb{1, 2, 3}));
}

void TestScreenPick::dragPreviewsAndReleaseAppliesInOrder()
{
    PickFixture f;
    f.setColour(10, 20, 30);
    const QPoint first(700, 500);
    const QPoint second(-40, 900); // another screen, left of the window
    f.paint(first, QColor(0x12, 0x34, 0x56));
    f.paint(second, QColor(0xFE, 0xDC, 0xBA));

    QStringList changes;
    for (const char* name : {"hsbRed", "hsbGreen", "hsbBlue"})
        connect(f.bar(name), &QScrollBar::valueChanged, f.window.get(), [&changes, name] { changes << name; });

    f.press();
    QVERIFY(f.looksPicking());
    f.move(first);
    QTRY_COMPARE(f.previewColour(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(f.pick(), (Rgb{0x12, 0x34, 0x56}));
    f.move(second);
    QTRY_COMPARE(f.previewColour(), QColor(0xFE, 0xDC, 0xBA));
    // The selected colour does not follow the drag.
    QCOMPARE(f.colour(), (Rgb{10, 20, 30}));
    QVERIFY(changes.isEmpty());
    QVERIFY(f.looksPicking());

    f.release();
    QVERIFY(f.looksIdle());
    QCOMPARE(f.colour(), (Rgb{0xFE, 0xDC, 0xBA}));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{0xFE, 0xDC, 0xBA}));
    QCOMPARE(changes, (QStringList{"hsbRed", "hsbGreen", "hsbBlue"}));
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#FEDCBA"));

    // A pixel of the current colour in all but green changes only green.
    changes.clear();
    f.paint(first, QColor(0xFE, 0x00, 0xBA));
    f.press();
    f.move(first);
    f.release();
    QCOMPARE(f.colour(), (Rgb{0xFE, 0x00, 0xBA}));
    QCOMPARE(changes, (QStringList{"hsbGreen"}));
}

void TestScreenPick::movesMergeAndReleaseReadsTheLastMove()
{
    PickFixture f;
    f.setColour(0, 0, 0);
    for (int x = 0; x < 5; ++x)
        f.paint(QPoint(600 + x, 400), QColor(x, 100, 200));
    f.paint(f.pressGlobal(), QColor(9, 9, 9));

    f.press();
    QTRY_COMPARE(f.previewColour(), QColor(9, 9, 9));
    const qsizetype before = f.platform.display.reads.size();
    // Moves delivered before the event loop runs again are one read, not five.
    for (int x = 0; x < 5; ++x)
        f.move(QPoint(600 + x, 400));
    QCOMPARE(f.platform.display.reads.size(), before);
    f.release();
    QCOMPARE(f.platform.display.reads.size(), before + 1);
    QCOMPARE(f.platform.display.reads.constLast(), QPointF(604, 400));
    QCOMPARE(f.colour(), (Rgb{4, 100, 200}));
}

void TestScreenPick::releaseWithoutMove_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("the pixel under the press") << true;
    QTest::newRow("nothing readable under the press") << false;
}

void TestScreenPick::releaseWithoutMove()
{
    QFETCH(bool, readable);
    PickFixture f;
    // An earlier pick left its colour in the pick values.
    const QPoint earlier(650, 450);
    f.paint(earlier, QColor(7, 8, 9));
    f.press();
    f.move(earlier);
    f.release();
    f.setColour(50, 60, 70);
    if (readable)
        f.paint(f.pressGlobal(), QColor(50, 61, 70));

    f.press();
    f.release();
    QVERIFY(f.looksIdle());
    if (readable) {
        QCOMPARE(f.colour(), (Rgb{50, 61, 70}));
    } else {
        // An old colour is never applied by a click: the colour stays.
        QCOMPARE(f.colour(), (Rgb{50, 60, 70}));
        QCOMPARE(f.pick(), (Rgb{7, 8, 9}));
    }
}

void TestScreenPick::otherButtonsDuringADrag()
{
    PickFixture f;
    const QPoint a(610, 410);
    const QPoint b(620, 420);
    f.paint(a, QColor(1, 1, 1));
    f.paint(b, QColor(2, 2, 2));
    f.press();
    f.move(a);
    QTRY_COMPARE(f.pick(), (Rgb{1, 1, 1}));

    f.press(Qt::RightButton);
    QVERIFY(f.looksPicking());
    // Only moves with the left button alone are read.
    f.move(b, Qt::LeftButton | Qt::RightButton);
    f.release(Qt::RightButton);
    QVERIFY(f.looksPicking());
    // The left release reads whatever move still waits: none was taken, so a stays picked.
    f.release();
    QVERIFY(f.looksIdle());
    QCOMPARE(f.pick(), (Rgb{1, 1, 1}));
    QCOMPARE(f.colour(), (Rgb{1, 1, 1}));
    QVERIFY(!f.platform.display.reads.contains(QPointF(b)));

    // The next drag's left-button move is read as usual.
    f.press();
    f.move(b);
    f.release();
    QVERIFY(f.looksIdle());
    QCOMPARE(f.colour(), (Rgb{2, 2, 2}));
}

void TestScreenPick::unreadablePixelsKeepTheLastColour()
{
    PickFixture f;
    const QPoint a(630, 430);
    f.paint(a, QColor(40, 50, 60));
    f.press();
    f.move(a);
    QTRY_COMPARE(f.pick(), (Rgb{40, 50, 60}));
    const qsizetype before = f.platform.display.reads.size();
    f.move(QPoint(-5000, -5000)); // beyond every screen
    QTRY_COMPARE(f.platform.display.reads.size(), before + 1);
    QCOMPARE(f.previewColour(), QColor(40, 50, 60));
    f.release();
    QCOMPARE(f.colour(), (Rgb{40, 50, 60}));
}

void TestScreenPick::failingReadsAreIgnored()
{
    PickFixture f;
    f.setColour(11, 22, 33);
    f.platform.display.failReads = true;
    f.press();
    QTRY_COMPARE(f.platform.display.reads.size(), 1);
    f.move(QPoint(640, 440));
    QTRY_COMPARE(f.platform.display.reads.size(), 2);
    QVERIFY(f.looksPicking());
    f.release();
    QVERIFY(f.looksIdle());
    QCOMPARE(f.colour(), (Rgb{11, 22, 33}));
    QVERIFY(f.platform.messages.calls.isEmpty());
    // cleanup() checks that nothing reached the unexpected-error path
}

void TestScreenPick::magnifierShowsThePixelsAround()
{
    PickFixture f;
    const QPoint centre(300, 200);
    const int r = PickMagnifier::Radius;
    // Every pixel but the top-left corner of the square is known, each of its own colour.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx != -r || dy != -r)
                f.paint(centre + QPoint(dx, dy), QColor(100 + dx, 100 + dy, 7));
    f.press();
    QVERIFY(f.magnifier()->isVisibleTo(f.window.get()));
    QVERIFY(f.magnifier()->geometry().intersects(f.preview()->rect()));
    f.move(centre);
    QTRY_COMPARE(f.pick(), (Rgb{100, 100, 7}));
    const QImage pixels = f.magnifier()->pixels();
    QCOMPARE(pixels.size(), QSize(PickMagnifier::Side, PickMagnifier::Side));
    QCOMPARE(pixels.pixelColor(r, r), QColor(100, 100, 7));
    QCOMPARE(pixels.pixelColor(r + 1, r), QColor(101, 100, 7));
    QCOMPARE(pixels.pixelColor(r, r - 2), QColor(100, 98, 7));
    QCOMPARE(pixels.pixelColor(2 * r, 2 * r), QColor(103, 103, 7));
    QCOMPARE(pixels.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(f.magnifier()->size(), QSize(PickMagnifier::Side * 8, PickMagnifier::Side * 8));
    f.release();
}

void TestScreenPick::arrowKeysMoveThePointer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 1);
    QTest::newRow("shift left") << int(Qt::Key_Left) << true << QPoint(-10, 0);
    QTest::newRow("shift down") << int(Qt::Key_Down) << true << QPoint(0, 10);
}

void TestScreenPick::arrowKeysMoveThePointer()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, offset);
    PickFixture f;
    const QPoint start(500, 300);
    f.paint(start, QColor(1, 2, 3));
    f.paint(start + offset, QColor(4, 5, 6));
    f.press();
    f.move(start);
    QTRY_COMPARE(f.pick(), (Rgb{1, 2, 3}));

    QTest::keyClick(f.sample(), static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(f.platform.display.pointerMoves, (QList<QPointF>{QPointF(start + offset)}));
    // The new position is read without waiting for a move report.
    QTRY_COMPARE(f.pick(), (Rgb{4, 5, 6}));
    QVERIFY(f.looksPicking());
    f.release();
    QCOMPARE(f.colour(), (Rgb{4, 5, 6}));
}

void TestScreenPick::escapeEndsWithoutApplying()
{
    PickFixture f;
    f.setColour(90, 80, 70);
    const QPoint a(520, 320);
    f.paint(a, QColor(1, 2, 3));
    f.press();
    f.move(a);
    QTRY_COMPARE(f.previewColour(), QColor(1, 2, 3));
    QTest::keyClick(f.sample(), Qt::Key_Escape);
    QVERIFY(f.looksIdle());
    QCOMPARE(f.colour(), (Rgb{90, 80, 70}));
    // The release that follows belongs to no pick.
    f.release();
    QCOMPARE(f.colour(), (Rgb{90, 80, 70}));
    // Outside a pick the keys are not the pick's.
    QTest::keyClick(f.sample(), Qt::Key_Left);
    QVERIFY(f.platform.display.pointerMoves.isEmpty());
}

void TestScreenPick::focusComesBackToTheBarAfterAPick_data()
{
    QTest::addColumn<QString>("barName");
    QTest::addColumn<bool>("escape");
    QTest::newRow("red bar, released") << QStringLiteral("hsbRed") << false;
    QTest::newRow("red bar, escape") << QStringLiteral("hsbRed") << true;
    QTest::newRow("blue bar, released") << QStringLiteral("hsbBlue") << false;
}

void TestScreenPick::focusComesBackToTheBarAfterAPick()
{
    QFETCH(QString, barName);
    QFETCH(bool, escape);
    PickFixture f;
    QVERIFY(f.active);
    QScrollBar* bar = f.bar(qPrintable(barName));
    bar->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    const QPoint a(540, 340);
    f.paint(a, QColor(11, 22, 33));

    // The bars hide while the preview shows, which takes the focus from them.
    f.press();
    QVERIFY(f.looksPicking());
    QVERIFY(QApplication::focusWidget() != bar);
    f.move(a);
    if (escape)
        QTest::keyClick(f.sample(), Qt::Key_Escape);
    else
        f.release();
    QVERIFY(f.looksIdle());
    QCOMPARE(QApplication::focusWidget(), bar);
}

void TestScreenPick::anotherSelectedMarkPicks()
{
    PickFixture f;
    f.selectMark(2);
    const QPoint a(530, 330);
    f.paint(a, QColor(33, 44, 55));
    f.press(Qt::LeftButton, 2);
    QVERIFY(f.looksPicking(2));
    f.move(a, Qt::LeftButton, 2);
    f.release(Qt::LeftButton, 2);
    QVERIFY(f.looksIdle());
    QCOMPARE(f.window->paletteState().markColours[2], (Rgb{33, 44, 55}));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{255, 0, 0}));
}

void TestScreenPick::windowHiddenOrGoneDuringAPick()
{
    {
        PickFixture f;
        f.press();
        QVERIFY(f.looksPicking());
        f.window->hide();
        QVERIFY(f.looksIdle());
    }
    PickFixture f;
    f.press();
    QVERIFY(f.looksPicking());
    f.window.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!QWidget::mouseGrabber());
}

void TestScreenPick::desktopPicker_data()
{
    QTest::addColumn<DesktopPick::Outcome>("outcome");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("message");
    QTest::newRow("picked") << DesktopPick::Outcome::Picked << true << QString();
    QTest::newRow("cancelled") << DesktopPick::Outcome::Cancelled << false << QString();
    QTest::newRow("failed") << DesktopPick::Outcome::Failed << false
                            << QStringLiteral("The desktop's colour picker could not pick a colour.");
    QTest::newRow("no picker answers")
        << DesktopPick::Outcome::Unavailable << false
        << QStringLiteral("Huebix cannot read the screen on this desktop, and the desktop's colour picker did not "
                          "answer.\r\n\r\nPicking a colour here needs the desktop portal (xdg-desktop-portal) "
                          "with its colour picker.");
}

void TestScreenPick::desktopPicker()
{
    QFETCH(DesktopPick::Outcome, outcome);
    QFETCH(bool, applied);
    QFETCH(QString, message);
    PickFixture f;
    f.setColour(5, 6, 7);
    f.platform.display.throughDesktop = true;
    f.platform.display.desktopAnswer = DesktopPick{outcome, QColor(200, 150, 100)};

    f.press();
    QVERIFY(f.looksIdle()); // the desktop shows its own picker
    f.release();
    QCOMPARE(f.platform.display.desktopPicks, 1);
    QTRY_COMPARE(f.colour(), applied ? (Rgb{200, 150, 100}) : (Rgb{5, 6, 7}));
    // The desktop's answer comes through the event loop: wait until it has been handled.
    runQueuedCallsSoFar(f.window.get());
    QCOMPARE(f.colour(), applied ? (Rgb{200, 150, 100}) : (Rgb{5, 6, 7}));
    if (message.isEmpty()) {
        QVERIFY(f.platform.messages.calls.isEmpty());
    } else {
        QCOMPARE(f.platform.messages.calls.size(), 1);
        QCOMPARE(f.platform.messages.calls[0].title, QStringLiteral("Huebix"));
        QCOMPARE(f.platform.messages.calls[0].text, message);
        QCOMPARE(f.platform.messages.calls[0].icon, MessageIcon::Exclamation);
    }
    QVERIFY(f.platform.display.reads.isEmpty());

    // The next press asks again.
    f.press();
    f.release();
    QCOMPARE(f.platform.display.desktopPicks, 2);
}

void TestScreenPick::desktopPickerOnlyOnALeftPressInPickMode()
{
    PickFixture f;
    f.platform.display.throughDesktop = true;
    f.press(Qt::RightButton);
    f.release(Qt::RightButton);
    f.find<QCheckBox>("chkColorPick")->setChecked(false);
    f.press();
    f.release();
    QCOMPARE(f.platform.display.desktopPicks, 0);
}

void TestScreenPick::wheelAndKeysZoomTheMagnifier()
{
    PickFixture f;
    const QPoint centre(300, 200);
    const QColor around(200, 30, 40);
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            f.paint(centre + QPoint(dx, dy), around);
    // The wheel reaches the widget under the pointer, here the window's own.
    const auto wheel = [&f](int angle) {
        QWheelEvent event(QPointF(5, 5), QPointF(f.window->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, angle),
                          Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.window.get(), &event);
    };
    // The view keeps its size and shows the read pixels sharp, the picked one outlined.
    const auto showsZoom = [&f, &around](int zoom) {
        PickMagnifier* m = f.magnifier();
        if (m->zoom() != zoom || m->size() != QSize(PickMagnifier::Extent, PickMagnifier::Extent))
            return false;
        if (!QTest::qWaitFor([&] { return m->pixels().width() == 2 * m->radius() + 1; }))
            return false;
        if (m->radius() * 2 * zoom < PickMagnifier::Extent - zoom) // too few pixels to fill the view
            return false;
        const QImage view = m->grab().toImage();
        const int corner = (PickMagnifier::Extent - zoom) / 2;
        const int middle = corner + zoom / 2;
        return view.pixelColor(corner - 1, middle) == Qt::black && view.pixelColor(corner, middle) == Qt::white
            && view.pixelColor(middle, middle) == around && view.pixelColor(corner + zoom + 1, middle) == around
            && view.pixelColor(1, 1) == around;
    };

    wheel(120); // no pick yet: the wheel is the window's
    QCOMPARE(f.magnifier()->zoom(), 8);
    f.press();
    f.move(centre);
    QTRY_COMPARE(f.pick(), (Rgb{200, 30, 40}));
    QVERIFY(showsZoom(8));
    wheel(120);
    QVERIFY(showsZoom(16));
    QTest::keyClick(f.sample(), Qt::Key_Plus);
    QVERIFY(showsZoom(32));
    QTest::keyClick(f.sample(), Qt::Key_Plus); // the largest stays
    wheel(120);
    QVERIFY(showsZoom(32));
    wheel(-240); // two notches at once
    QVERIFY(showsZoom(8));
    QTest::keyClick(f.sample(), Qt::Key_Minus);
    QVERIFY(showsZoom(4));
    wheel(-120); // the smallest stays
    QVERIFY(showsZoom(4));
    wheel(60); // half a notch, then the other half
    QCOMPARE(f.magnifier()->zoom(), 4);
    wheel(60);
    QVERIFY(showsZoom(8));
    QTest::keyClick(f.sample(), Qt::Key_Equal); // + without Shift on many keyboards
    QVERIFY(showsZoom(16));
    f.release();
    QCOMPARE(f.colour(), (Rgb{200, 30, 40}));

    // The next pick starts at the zoom the last one left.
    f.press();
    f.move(centre + QPoint(1, 1));
    QVERIFY(showsZoom(16));
    f.release();
}

void TestScreenPick::desktopPickerToolTip()
{
    const QString click = QStringLiteral("Click here to pick a colour anywhere on the screen");
    FakePlatform platform;
    platform.display.throughDesktop = true;
    FrmMain window(platform.services());
    const auto sample = [&window](int i) {
        for (ColourSample* s : window.findChildren<ColourSample*>(QStringLiteral("picSample")))
            if (s->property("index").toInt() == i)
                return s;
        return static_cast<ColourSample*>(nullptr);
    };
    QCOMPARE(sample(0)->toolTip(), click);
    for (QAbstractButton* option : window.findChildren<QAbstractButton*>(QStringLiteral("optColor")))
        if (option->property("index").toInt() == 3)
            option->click();
    QCOMPARE(sample(3)->toolTip(), click);
    QCOMPARE(sample(0)->toolTip(), QString());
    window.testSeam().fillColourMarks(QString());
    QCOMPARE(sample(0)->toolTip(), click);
    QCOMPARE(sample(3)->toolTip(), QString());
}

HUEBIX_GUI_TEST_MAIN(TestScreenPick, huebix::HuebixApplication)
#include "tst_screenpick.moc"
