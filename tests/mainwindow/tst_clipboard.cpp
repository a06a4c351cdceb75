// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard auto-copy: the third tick writes once, drags write once, JavaScript-name mode.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/clipboardcopier.h"
#include "mainwindow/huebixapplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void timerTicksEveryTwoHundredMilliseconds();
    void timerSleepsAfterTheWriteAndWakesInStep();
    void writesOnceOnTheThirdTick();
    void dragWritesOnceWithTheFinalCode();
    void formatChoiceWritesItsCode_data();
    void formatChoiceWritesItsCode();
    void formatListKeepsOneEntrySelected_data();
    void formatListKeepsOneEntrySelected();
    void javaScriptNameMode_data();
    void javaScriptNameMode();
    void javaScriptModeRestoresTheFormat();
    void copyAndPasteColour();
    void returningFromAnotherWindowCopiesAgain();
};

// The code reaches the clipboard 600 ms after the last change: three ticks of 200 ms.
void TestClipboard::timerTicksEveryTwoHundredMilliseconds()
{
    FakePlatform platform;
    FrmMain window(platform.services());
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrClip"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 200);
}

// An idle program does not wake: after the write the timer stops until the next change,
// and then ticks when the clock would have ticked had it run on, so the write still comes
// on the third tick of the same 200 ms clock.
void TestClipboard::timerSleepsAfterTheWriteAndWakesInStep()
{
    FakePlatform platform;
    FrmMain window(platform.services());
    auto* timer = window.findChild<QTimer*>(QStringLiteral("tmrClip"));
    auto* copier = window.findChild<ClipboardCopier*>(QStringLiteral("clipboardCopier"));
    QVERIFY(timer && copier);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> writtenAt;
    connect(copier, &ClipboardCopier::aboutToWrite, this, [&] { writtenAt << clock.elapsed(); });

    // The start-up code is written, then the timer sleeps.
    QTRY_COMPARE_WITH_TIMEOUT(writtenAt.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 1000);
    const qint64 firstWrite = writtenAt.front();
    // A change half-way between two ticks of the clock: its third tick is 500 ms on.
    while (clock.elapsed() < firstWrite + 1100)
        QTest::qWait(static_cast<int>(firstWrite + 1100 - clock.elapsed()));
    QVERIFY(!timer->isActive());
    QCOMPARE(platform.clipboard.writes.size(), 1);
    const qint64 changedAt = clock.elapsed();
    window.setScrollBars(255, 204, 0);
    QVERIFY(timer->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(writtenAt.size(), 2, 5000);
    const qint64 delay = writtenAt[1] - changedAt;
    QVERIFY2(delay >= 380 && delay <= 600 + 60, qPrintable(QString::number(delay)));
    // In step with the clock: a whole number of ticks after the first write, not 600 ms
    // after the change.
    const qint64 offGrid = (writtenAt[1] - firstWrite + 100) % 200 - 100;
    QVERIFY2(qAbs(offGrid) <= 40, qPrintable(QStringLiteral("%1 ms off the clock").arg(offGrid)));
    QCOMPARE(platform.clipboard.writes.constLast(), window.findChild<QLabel*>(QStringLiteral("lblClipboard"))->text());
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 1000);
    // Ticks while asleep would have done nothing: no second write of the same change.
    QTest::qWait(700);
    QCOMPARE(platform.clipboard.writes.size(), 2);
    platform.messages.answers.enqueue(MessageAnswer::No);
    window.close();
}

void TestClipboard::writesOnceOnTheThirdTick()
{
    MainWindowFixture f;
    f.tick(5);
    f.platform.clipboard.writes.clear();
    f.setColour(255, 204, 0);
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#FFCC00"));
    f.tick(2);
    QVERIFY(f.platform.clipboard.writes.isEmpty());
    f.tick(1);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("#FFCC00")});
    f.tick(10);
    QCOMPARE(f.platform.clipboard.writes.size(), 1);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestClipboard::dragWritesOnceWithTheFinalCode()
{
    MainWindowFixture f;
    f.tick(3);
    f.platform.clipboard.writes.clear();
    QScrollBar* green = f.bar("hsbGreen");
    green->setSliderDown(true);
    for (int g = 0; g <= 204; g += 4) {
        green->setSliderPosition(g);
        f.tick(1);
    }
    green->setSliderPosition(204);
    // Holding the thumb still does not write: the drag is not over.
    f.tick(5);
    QVERIFY(f.platform.clipboard.writes.isEmpty());
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#FFCC00"));
    green->setSliderDown(false);
    f.tick(2);
    QVERIFY(f.platform.clipboard.writes.isEmpty());
    f.tick(1);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("#FFCC00")});
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestClipboard::formatChoiceWritesItsCode_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("code");
    QTest::newRow("access") << 6 << "52479";
    QTest::newRow("vb-hex") << 2 << "&H0000CCFF&";
    QTest::newRow("java") << 10 << "Color(255,204,0)";
    QTest::newRow("custom-empty") << 11 << "";
}

void TestClipboard::formatChoiceWritesItsCode()
{
    QFETCH(int, format);
    QFETCH(QString, code);
    MainWindowFixture f;
    f.setColour(255, 204, 0);
    f.tick(3);
    f.platform.clipboard.writes.clear();
    f.find<QListWidget>("lstAutocopy")->setCurrentRow(format);
    QCOMPARE(f.clipboardLabel(), code);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{code});
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestClipboard::formatListKeepsOneEntrySelected_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("selected");
    QTest::newRow("ctrl-click-on-the-selected-entry") << 0 << false << 0;
    QTest::newRow("ctrl-space-on-the-selected-entry") << 0 << true << 0;
    QTest::newRow("ctrl-click-on-another-entry") << 2 << false << 2;
}

void TestClipboard::formatListKeepsOneEntrySelected()
{
    QFETCH(int, row);
    QFETCH(bool, byKey);
    QFETCH(int, selected);
    MainWindowFixture f;
    auto* list = f.find<QListWidget>("lstAutocopy");
    list->setCurrentRow(0);
    QCOMPARE(list->selectedItems().size(), 1);
    if (byKey) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(row)).center());
    }
    QCOMPARE(list->currentRow(), selected);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(selected)});
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestClipboard::javaScriptNameMode_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("name");
    QTest::newRow("cyan-not-aqua") << 0 << 255 << 255 << "cyan";
    QTest::newRow("magenta-not-fuchsia") << 255 << 0 << 255 << "magenta";
    QTest::newRow("aliceblue") << 240 << 248 << 255 << "aliceblue";
    QTest::newRow("no-name-empties") << 1 << 2 << 3 << "";
}

void TestClipboard::javaScriptNameMode()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, name);
    MainWindowFixture f;
    f.setColour(r, g, b);
    f.tick(3);
    f.platform.clipboard.writes.clear();
    f.find<QCheckBox>("chkJSNamesOnly")->click();
    QCOMPARE(f.clipboardLabel(), name);
    auto* list = f.find<QListWidget>("lstAutocopy");
    QVERIFY(!list->isEnabled());
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{name});
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestClipboard::javaScriptModeRestoresTheFormat()
{
    MainWindowFixture f;
    auto* list = f.find<QListWidget>("lstAutocopy");
    list->setCurrentRow(4);
    auto* names = f.find<QCheckBox>("chkJSNamesOnly");
    names->click();
    QCOMPARE(f.clipboardLabel(), QStringLiteral("red"));
    // Activation does not touch the list in this mode.
    f.window->testSeam().deactivate();
    f.window->testSeam().activate();
    QCOMPARE(list->currentRow(), -1);
    names->click();
    QVERIFY(list->isEnabled());
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(f.clipboardLabel(), QStringLiteral("0x000000ff"));
    f.window->close();
}

void TestClipboard::copyAndPasteColour()
{
    MainWindowFixture f;
    f.nameBox(4)->setText(QStringLiteral("Deep"));
    f.selectMark(2);
    f.action("mnuEditCopyColor")->trigger();
    QVERIFY(f.action("mnuEditPasteColor")->isEnabled());
    QVERIFY(f.action("btnPasteColor")->isEnabled());
    QVERIFY(f.platform.clipboard.writes.isEmpty()); // Copy Colour does not touch the clipboard
    f.selectMark(4);
    f.action("mnuEditPasteColor")->trigger();
    QCOMPARE(f.window->paletteState().markColours[4], (Rgb{0, 255, 0}));
    QCOMPARE(f.nameBox(4)->text(), QStringLiteral("Deep"));
    // New keeps the held colour and Paste stays enabled.
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.action("mnuFileNew")->trigger();
    QVERIFY(f.action("mnuEditPasteColor")->isEnabled());
    f.action("mnuEditPasteColor")->trigger();
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{0, 255, 0}));
    // Pasting the colour a mark already has leaves the palette unchanged.
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.action("mnuFileNew")->trigger();
    f.selectMark(2);
    f.action("mnuEditPasteColor")->trigger();
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
}

void TestClipboard::returningFromAnotherWindowCopiesAgain()
{
    MainWindowFixture f;
    auto* list = f.find<QListWidget>("lstAutocopy");
    list->setCurrentRow(5);
    f.tick(3);
    f.platform.clipboard.writes.clear();
    f.window->testSeam().deactivate();
    list->setCurrentRow(1); // what another window may leave behind is put right on return
    f.window->testSeam().activate();
    QCOMPARE(list->currentRow(), 5);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes, QStringList{QStringLiteral("$000000FF")});
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestClipboard, huebix::HuebixApplication)
#include "tst_clipboard.moc"
