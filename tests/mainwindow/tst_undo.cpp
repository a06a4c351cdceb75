// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and the History window: one step per gesture, what an undo gives back, the
// saved palette as the unchanged state, and a new history for every palette filled afresh.
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testfiles.h"

#include "mainwindow/frmhistory.h"
#include "mainwindow/huebixapplication.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

enum class Gesture {
    Drag,            // press, 200 moves, release of the green thumb
    KeyRun,          // four arrow steps on the blue bar, half a second apart
    PageSteps,       // page steps on the red bar, a little under a second apart
    Set,             // three typed values and Set
    EnterInBox,      // a typed value and Enter
    ColourBarCell,   // a click on a cell of the colour bar
    ProgramColour,   // a palette square, a screen pick or a drop: the bars set by the program
    Paste,           // Copy Colour on another mark, Paste Colour (F3) here
    TypedName,       // a name typed between focus in and focus out
    NameWithEnter,   // a name typed and Enter
    JavaScriptNames, // Find JavaScript Names (F5)
};

QString htmlHex(Rgb c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.red, 2, 16, QLatin1Char('0'))
        .arg(c.green, 2, 16, QLatin1Char('0'))
        .arg(c.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// A clock the test moves by hand, for the one-second runs.
struct Clock {
    qint64 now = 1000000;
};

QString undoText(const MainWindowFixture& f)
{
    return f.action("mnuEditUndo")->text().remove(QLatin1Char('&'));
}

QString redoText(const MainWindowFixture& f)
{
    return f.action("mnuEditRedo")->text().remove(QLatin1Char('&'));
}

QUndoStack* steps(MainWindowFixture& f)
{
    return f.window->testSeam().history().stack();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editMenuEndsWithUndoRedoAndHistory();
    void oneUndoPerGesture_data();
    void oneUndoPerGesture();
    void runsOnABarSplitAtASecond();
    void selectingAMarkIsNoStep();
    void ctrlZInANameBoxIsTheBoxsOwnUndo();
    void aNameBeingTypedIsAStepBeforeAPaste();
    void undoBringsBackANotJavaScriptColourName();
    void savedPaletteIsTheUnchangedState();
    void fillingAfreshStartsANewHistory_data();
    void fillingAfreshStartsANewHistory();
    void historyWindowGoesBackToARow();

private:
    TestFolder m_dir;
    Clock m_clock;
    void useTestClock(MainWindowFixture& f)
    {
        f.window->testSeam().history().setClock([this] { return m_clock.now; });
    }
};

void TestUndo::init()
{
    m_dir.renew();
}

void TestUndo::cleanup()
{
    const auto tops = QApplication::topLevelWidgets();
    for (const QWidget* w : tops)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TestUndo::editMenuEndsWithUndoRedoAndHistory()
{
    MainWindowFixture f(false);
    QMenu* edit = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    QVERIFY(edit);
    QStringList order;
    for (QAction* action : edit->actions())
        order.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(order, (QStringList{"mnuEditCopyColor", "mnuEditPasteColor", "-", "mnuEditFind", "-", "mnuEditUndo",
                                 "mnuEditRedo", "mnuEditHistory"}));
    QCOMPARE(f.action("mnuEditUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(f.action("mnuEditRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QCOMPARE(f.action("mnuEditHistory")->text().remove(QLatin1Char('&')), QStringLiteral("History..."));
    // Nothing to undo or redo in a palette just filled.
    QVERIFY(!f.action("mnuEditUndo")->isEnabled());
    QVERIFY(!f.action("mnuEditRedo")->isEnabled());
    QCOMPARE(undoText(f), QStringLiteral("Undo"));
    f.window->close();
}

void TestUndo::oneUndoPerGesture_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("after");
    QTest::addColumn<QString>("nameAfter");
    // Only a step that changes the selected colour writes the clipboard when redone.
    QTest::addColumn<bool>("colourStep");

    // The marks start as the default palette: mark 2 (index 1) is 255, 255, 0.
    QTest::newRow("drag-of-a-thumb") << Gesture::Drag << 1 << "Colour of Mark 2" << Rgb{255, 55, 0} << "Type a colour name" << true;
    QTest::newRow("run-of-arrow-keys") << Gesture::KeyRun << 1 << "Colour of Mark 2" << Rgb{255, 255, 4}
                                       << "Type a colour name" << true;
    QTest::newRow("run-of-page-steps") << Gesture::PageSteps << 2 << "Colour of Mark 3" << Rgb{3, 255, 0}
                                       << "Type a colour name" << true;
    QTest::newRow("set") << Gesture::Set << 1 << "Colour of Mark 2" << Rgb{10, 20, 30} << "Type a colour name" << true;
    QTest::newRow("enter-in-a-value-box") << Gesture::EnterInBox << 1 << "Colour of Mark 2" << Rgb{255, 255, 99}
                                          << "Type a colour name" << true;
    QTest::newRow("colour-bar-cell") << Gesture::ColourBarCell << 1 << "Colour of Mark 2" << Rgb{255, 255, 40}
                                     << "Type a colour name" << true;
    QTest::newRow("palette-pick-or-drop") << Gesture::ProgramColour << 3 << "Colour of Mark 4" << Rgb{51, 102, 153}
                                          << "Type a colour name" << true;
    QTest::newRow("paste-colour") << Gesture::Paste << 4 << "Colour of Mark 5" << Rgb{0, 255, 0}
                                  << "Type a colour name" << true;
    QTest::newRow("typed-name") << Gesture::TypedName << 1 << "Name of Mark 2" << Rgb{255, 255, 0} << "Sky" << false;
    QTest::newRow("typed-name-and-enter") << Gesture::NameWithEnter << 5 << "Name of Mark 6" << Rgb{255, 0, 255}
                                          << "Sea" << false;
    QTest::newRow("find-javascript-names") << Gesture::JavaScriptNames << 0 << "Names of the Marks"
                                           << Rgb{255, 0, 0} << "red" << false;
}

void TestUndo::oneUndoPerGesture()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, mark);
    QFETCH(QString, text);
    QFETCH(Rgb, after);
    QFETCH(QString, nameAfter);
    QFETCH(bool, colourStep);

    MainWindowFixture f;
    QVERIFY(f.active);
    useTestClock(f);
    const PaletteMarks opened = f.window->document().marks();
    const Rgb before = opened.colours[static_cast<size_t>(mark)];
    f.selectMark(mark);

    switch (gesture) {
    case Gesture::Drag: {
        QScrollBar* green = f.bar("hsbGreen");
        green->setSliderDown(true);
        for (int step = 1; step <= 200; ++step) {
            green->setSliderPosition(255 - step);
            m_clock.now += 2000; // however slow the drag, it is one step
        }
        green->setSliderDown(false);
        break;
    }
    case Gesture::KeyRun:
        f.bar("hsbBlue")->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(f.bar("hsbBlue"), Qt::Key_Right);
            m_clock.now += 500;
        }
        break;
    case Gesture::PageSteps:
        f.bar("hsbRed")->setFocus();
        for (int i = 0; i < 3; ++i) {
            f.bar("hsbRed")->triggerAction(QAbstractSlider::SliderPageStepAdd);
            m_clock.now += 999;
        }
        break;
    case Gesture::Set:
        f.box("txtSetRed")->setText(QStringLiteral("10"));
        f.box("txtSetGreen")->setText(QStringLiteral("20"));
        f.box("txtSetBlue")->setText(QStringLiteral("30"));
        f.find<QPushButton>("cmdSetColor")->click();
        break;
    case Gesture::EnterInBox:
        f.box("txtSetBlue")->setFocus();
        f.box("txtSetBlue")->setText(QStringLiteral("99"));
        QTest::keyClick(f.box("txtSetBlue"), Qt::Key_Return);
        break;
    case Gesture::ColourBarCell:
        f.window->testSeam().clickColourBar(40);
        break;
    case Gesture::ProgramColour:
        f.setColour(51, 102, 153);
        break;
    case Gesture::Paste:
        f.selectMark(2);
        f.action("mnuEditCopyColor")->trigger();
        f.selectMark(mark);
        f.action("mnuEditPasteColor")->trigger();
        break;
    case Gesture::TypedName:
        f.nameBox(mark)->setFocus();
        f.nameBox(mark)->selectAll();
        QTest::keyClicks(f.nameBox(mark), QStringLiteral("Sky"));
        QCOMPARE(steps(f)->count(), 0); // the name is a step once the box is left
        f.bar("hsbRed")->setFocus();
        break;
    case Gesture::NameWithEnter:
        f.nameBox(mark)->setFocus();
        f.nameBox(mark)->selectAll();
        QTest::keyClicks(f.nameBox(mark), QStringLiteral("Sea"));
        QTest::keyClick(f.nameBox(mark), Qt::Key_Return);
        break;
    case Gesture::JavaScriptNames:
        f.action("mnuEditFind")->trigger();
        break;
    }

    const PaletteMarks edited = f.window->document().marks();
    QCOMPARE(edited.colours[static_cast<size_t>(mark)], after);
    QCOMPARE(edited.names[static_cast<size_t>(mark)], nameAfter);
    QCOMPARE(steps(f)->count(), 1);
    QCOMPARE(undoText(f), QStringLiteral("Undo ") + text);
    QVERIFY(f.window->isPaletteChanged());

    // Undo from another mark: it selects the mark the step changed and shows it.
    f.bar("hsbRed")->setFocus();
    f.selectMark(mark == 0 ? 1 : 0);
    f.platform.clipboard.writes.clear();
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->document().marks(), opened);
    QCOMPARE(f.window->document().selectedMark(), mark);
    QCOMPARE(f.window->scrollBarColour(), before);
    QCOMPARE(f.nameBox(mark)->text(), opened.names[static_cast<size_t>(mark)]);
    QVERIFY(!f.window->isPaletteChanged());
    QCOMPARE(redoText(f), QStringLiteral("Redo ") + text);
    // The clipboard follows as after any colour change, three ticks later.
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes.value(0), htmlHex(before));

    f.platform.clipboard.writes.clear();
    f.action("mnuEditRedo")->trigger();
    QCOMPARE(f.window->document().marks(), edited);
    QCOMPARE(f.window->scrollBarColour(), after);
    QCOMPARE(f.boxesAsDecimal(), after);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes.value(0), colourStep ? htmlHex(after) : QString());
    f.window->close();
}

void TestUndo::runsOnABarSplitAtASecond()
{
    MainWindowFixture f;
    useTestClock(f);
    QScrollBar* blue = f.bar("hsbBlue");
    blue->setFocus();
    QTest::keyClick(blue, Qt::Key_Right);
    m_clock.now += 999;
    QTest::keyClick(blue, Qt::Key_Right); // joins: under a second
    m_clock.now += 1000;
    QTest::keyClick(blue, Qt::Key_Right); // a second later: a new step
    QTest::keyClick(f.bar("hsbGreen"), Qt::Key_Right); // another bar: a new step
    QCOMPARE(steps(f)->count(), 3);
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 3}));
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 2}));
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 0}));
    // A run that comes back to where it started is no step; it also drops what could be redone.
    QTest::keyClick(blue, Qt::Key_Right);
    QTest::keyClick(blue, Qt::Key_Left);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 0}));
    QCOMPARE(steps(f)->count(), 0);
    QVERIFY(!f.action("mnuEditRedo")->isEnabled());
    f.window->close();
}

void TestUndo::selectingAMarkIsNoStep()
{
    MainWindowFixture f;
    for (int m : {3, 1, 5, 0})
        f.selectMark(m);
    f.find<QAbstractButton>("optSetHex")->click();
    QCOMPARE(steps(f)->count(), 0);
    QVERIFY(!f.action("mnuEditUndo")->isEnabled());
    f.window->close();
}

void TestUndo::ctrlZInANameBoxIsTheBoxsOwnUndo()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    f.setColour(9, 9, 9); // a step to undo, so a Ctrl+Z the window took would show
    QLineEdit* name = f.nameBox(0);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Moss"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), TypeAColourName);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{9, 9, 9}));
    QCOMPARE(steps(f)->count(), 1);
    f.window->close();
}

void TestUndo::aNameBeingTypedIsAStepBeforeAPaste()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    f.action("mnuEditCopyColor")->trigger();
    f.selectMark(3);
    QLineEdit* name = f.nameBox(3);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Teal"));
    f.action("mnuEditPasteColor")->trigger(); // F3 with the focus still in the name box
    QCOMPARE(steps(f)->count(), 2);
    QCOMPARE(undoText(f), QStringLiteral("Undo Colour of Mark 4"));
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->document().colour(3), (Rgb{0, 255, 255}));
    QCOMPARE(f.window->document().name(3), QStringLiteral("Teal"));
    QCOMPARE(undoText(f), QStringLiteral("Undo Name of Mark 4"));
    f.window->close();
}

void TestUndo::undoBringsBackANotJavaScriptColourName()
{
    MainWindowFixture f;
    f.setColour(1, 2, 3);
    f.action("mnuEditFind")->trigger(); // 1, 2, 3 has no JavaScript name
    QCOMPARE(f.nameBox(0)->text(), NotJavaScriptColour);
    // A colour change turns every "Not JavaScript colour" back; its undo gives them back.
    f.setColour(255, 0, 0);
    QCOMPARE(f.nameBox(0)->text(), TypeAColourName);
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.nameBox(0)->text(), NotJavaScriptColour);
    QCOMPARE(f.window->document().name(0), NotJavaScriptColour);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{1, 2, 3}));
    f.window->close();
}

void TestUndo::savedPaletteIsTheUnchangedState()
{
    MainWindowFixture f;
    f.setColour(1, 1, 1);
    f.setColour(2, 2, 2);
    f.platform.files.answers.enqueue(m_dir->filePath(QStringLiteral("p.txt")));
    f.action("mnuFileSaveAs")->trigger();
    QVERIFY(!f.window->isPaletteChanged());
    QVERIFY(steps(f)->isClean());

    f.action("mnuEditUndo")->trigger();
    QVERIFY(f.window->isPaletteChanged());
    QVERIFY(!steps(f)->isClean());
    f.action("mnuEditRedo")->trigger();
    QVERIFY(!f.window->isPaletteChanged());
    QVERIFY(steps(f)->isClean());

    f.setColour(3, 3, 3);
    QVERIFY(f.window->isPaletteChanged());
    f.action("mnuEditUndo")->trigger();
    // Back at the saved palette: closing asks nothing.
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
    QVERIFY(f.platform.messages.calls.isEmpty());
}

void TestUndo::fillingAfreshStartsANewHistory_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changedAfter");
    QTest::newRow("new") << "mnuFileNew" << false;
    QTest::newRow("open") << "mnuFileOpen" << false;
    // An import was never saved in Huebix: nothing in its history is the unchanged state.
    QTest::newRow("import") << "mnuFileImport" << true;
}

void TestUndo::fillingAfreshStartsANewHistory()
{
    QFETCH(QString, command);
    QFETCH(bool, changedAfter);
    MainWindowFixture f;
    const QString saved = m_dir->filePath(QStringLiteral("saved.txt"));
    f.setColour(7, 7, 7);
    f.platform.files.answers.enqueue(saved);
    f.action("mnuFileSaveAs")->trigger();
    const QString gimp = m_dir->filePath(QStringLiteral("in.gpl"));
    writeFile(gimp, "GIMP Palette\n1 2 3\tImported\n");

    f.setColour(8, 8, 8);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(command == QLatin1String("mnuFileImport") ? gimp : saved);
    f.window->findChild<QAction*>(command)->trigger();
    QCOMPARE(steps(f)->count(), 0);
    QVERIFY(!f.action("mnuEditUndo")->isEnabled());
    QCOMPARE(f.window->isPaletteChanged(), changedAfter);
    QCOMPARE(steps(f)->isClean(), !changedAfter);
    // The new history's first step undoes to the palette as filled.
    const PaletteMarks filled = f.window->document().marks();
    f.setColour(200, 100, 50);
    f.action("mnuEditUndo")->trigger();
    QCOMPARE(f.window->document().marks(), filled);
    QCOMPARE(f.window->isPaletteChanged(), changedAfter);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestUndo::historyWindowGoesBackToARow()
{
    MainWindowFixture f;
    f.setColour(10, 0, 0);
    f.setColour(20, 0, 0);
    f.setColour(30, 0, 0);
    f.action("mnuEditHistory")->trigger();
    FrmHistory* history = f.window->testSeam().historyWindow();
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QUndoView* view = history->view();
    QCOMPARE(view->model()->rowCount(), 4); // the palette as filled, then three steps
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("Colour of Mark 1"));
    // Every step's row shows a swatch; the first row, the palette before any step, none.
    QStyleOptionViewItem option;
    option.initFrom(view);
    const QFontMetrics metrics = view->fontMetrics();
    const int text = metrics.horizontalAdvance(QStringLiteral("Colour of Mark 1"));
    QVERIFY(view->itemDelegate()->sizeHint(option, view->model()->index(1, 0)).width() >= text + metrics.height());
    QVERIFY(view->itemDelegate()->sizeHint(option, view->model()->index(0, 0)).width()
            < metrics.horizontalAdvance(view->emptyLabel()) + metrics.height());

    const QRect row = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(f.window->scrollBarColour(), (Rgb{10, 0, 0}));
    QCOMPARE(steps(f)->index(), 1);
    // Escape closes the window; the steps stay.
    history->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(history));
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!f.window->testSeam().historyWindow());
    QCOMPARE(steps(f)->count(), 3);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestUndo, huebix::HuebixApplication)
#include "tst_undo.moc"
