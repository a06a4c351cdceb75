// SPDX-License-Identifier: GPL-3.0-or-later
// The Colour Details window on the main window and the platform doubles: opening it,
// one instance, following every kind of colour change at once, Copy, the marks table
// and what a screen reader is told.
#include "mainwindowfixture.h"

#include "colour/referencetables.h"
#include "colourdetails/colourdetailsopener.h"
#include "colourdetails/frmcolourdetails.h"
#include "colourdetails/simulatedmarks.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/framepacer.h"
#include "mainwindow/unexpectederror.h"
#include "palettewindows/coloursquaregrid.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>

using namespace huebix;
using namespace huebix::testing;

namespace {

// The main window with the details window opened from its menu.
struct DetailsFixture : MainWindowFixture {
    FrmColourDetails* open()
    {
        action("mnuToolsColourDetails")->trigger();
        return details();
    }

    FrmColourDetails* details() const { return window->findChild<FrmColourDetails*>(); }
    // Opens the window and waits until it has the keyboard.
    FrmColourDetails* openActive()
    {
        FrmColourDetails* w = open();
        w->activateWindow();
        if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }))
            qWarning("Colour Details did not become the active window");
        return w;
    }
    QLineEdit* field(const char* name) const { return details()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString text(const char* name) const { return field(name)->text(); }
    QTableWidget* marks() const { return details()->findChild<QTableWidget*>(QStringLiteral("tblOtherMarks")); }
    QString cell(int row, int column) const { return marks()->item(row, column)->text(); }
};

QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// The offscreen platform cannot grab the mouse or the keyboard and says so at every pick.
QtMessageHandler previousHandler = nullptr;
void dropGrabWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support grabbing")))
        return;
    previousHandler(type, context, text);
}

enum class Change { ScrollBar, ValueBoxes, ColourBar, PaletteWindow, Paste, SelectMark };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestFrmColourDetails : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheToolsMenuAndF6();
    void oneWindowBroughtToTheFront();
    void closesWithTheMainWindow();
    void rowsOfTheSelectedColour();
    void copyWinsOverThePendingAutoCopy();
    void copySoonAfterAChangeStaysOnTheClipboard();
    void copyIsConfirmed();
    void tabLeavesTheMarksTable();
    void escapeCloses();
    void opensBesideTheMainWindow();
    void placeBeside_data();
    void placeBeside();
    void pacedAndSetOnlyOnChange();
    void followsADragEverySecondFrame();
    void colourVisionRows();
    void followsEveryChange_data();
    void followsEveryChange();
    void followsAScreenPick();
    void otherMarksTable();
    void screenReaderNames();

private:
    int m_errors = 0;
};

void TestFrmColourDetails::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropGrabWarnings);
}

void TestFrmColourDetails::init()
{
    m_errors = 0;
    UnexpectedErrorRouter::install([this] { ++m_errors; });
}

void TestFrmColourDetails::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    QCOMPARE(m_errors, 0);
}

void TestFrmColourDetails::opensFromTheToolsMenuAndF6()
{
    DetailsFixture f;
    QVERIFY(f.active);
    // The Tools menu grows by one item, after Options... (and Pick From Screen after it).
    QMenu* tools = f.window->findChild<QMenu*>(QStringLiteral("mnuTools"));
    const auto items = tools->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(3), f.action("mnuToolsPickFromScreen"));
    QCOMPARE(items.at(1), f.action("mnuToolsOptions"));
    QAction* item = items.at(2);
    QCOMPARE(item, f.action("mnuToolsColourDetails"));
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Colour Details..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F6));

    QVERIFY(!f.details());
    QTest::keyClick(f.window.get(), Qt::Key_F6);
    FrmColourDetails* details = f.details();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    QVERIFY(details->isWindow());
    QCOMPARE(details->windowTitle(), QStringLiteral("Colour Details"));
    // Owned by the main window, modeless: the main window still takes input.
    QCOMPARE(details->parentWidget(), f.window.get());
    QVERIFY(!details->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    details->close();
}

void TestFrmColourDetails::oneWindowBroughtToTheFront()
{
    DetailsFixture f;
    FrmColourDetails* first = f.open();
    QVERIFY(QTest::qWaitForWindowActive(first));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    first->showMinimized();
    QTest::keyClick(f.window.get(), Qt::Key_F6);
    QCOMPARE(f.window->findChildren<FrmColourDetails*>().size(), 1);
    QCOMPARE(f.details(), first);
    QVERIFY(!first->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(first));

    // Closed, it is gone; the next opening loads a new one showing the colour of now.
    QPointer<FrmColourDetails> closed = first;
    first->close();
    QTRY_VERIFY(closed.isNull());
    f.setColour(18, 52, 171);
    f.open();
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#1234ab"));
    f.details()->close();
}

void TestFrmColourDetails::closesWithTheMainWindow()
{
    DetailsFixture f;
    QPointer<FrmColourDetails> details = f.open();
    f.window->close();
    QVERIFY(!f.window->isVisible());
    QVERIFY(details.isNull() || !details->isVisible());
    QVERIFY(f.platform.windows.unloaded.contains(QStringLiteral("frmColourDetails")));
}

void TestFrmColourDetails::rowsOfTheSelectedColour()
{
    DetailsFixture f;
    f.open();
    f.setColour(255, 204, 0);
    const QList<QPair<const char*, QString>> rows = {
        {"txtCssHex", "#ffcc00"},
        {"txtCssRgb", "rgb(255 204 0)"},
        {"txtCssHsl", "hsl(48 100% 50%)"},
        {"txtCssHwb", "hwb(48 0% 0%)"},
        {"txtHsv", QString::fromUtf8("48° 100% 100%")},
        {"txtCssLab", "lab(84.8 8 84.8)"},
        {"txtCssOklch", "oklch(86.5% 0.1768 90.4)"},
        {"txtCssDisplayP3", "color(display-p3 0.97 0.808 0.274)"},
        {"txtNearestName", QString::fromUtf8("gold, ΔE 3.4")},
        {"txtContrastWhite", "1.51:1, fails"},
        {"txtContrastBlack", "13.88:1, AAA"},
    };
    QCOMPARE(rows.size(), FrmColourDetails::RowCount);
    for (const auto& [name, text] : rows) {
        QCOMPARE(f.text(name), text);
        QVERIFY(f.field(name)->isReadOnly());
    }
    f.details()->close();
}

// A Copy is what the user wants on the clipboard: the main window's auto-copy still to come
// for the same change is dropped; the next change copies as usual.
void TestFrmColourDetails::copyWinsOverThePendingAutoCopy()
{
    DetailsFixture f;
    f.open();
    f.setColour(18, 52, 171);
    f.tick();
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyCssOklch"))->click();
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyNearestName"))->click();
    const QStringList copied = {"oklch(39.5% 0.192 265.1)", QString::fromUtf8("mediumblue, ΔE 9.2")};
    QCOMPARE(f.platform.clipboard.writes, copied);
    f.tick(5);
    QCOMPARE(f.platform.clipboard.writes, copied);

    f.setColour(18, 52, 172);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes.size(), 3);
    QCOMPARE(f.platform.clipboard.writes.last(), QStringLiteral("#1234AC"));
    // A Copy after the auto-copy was written replaces it and changes nothing else.
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyCssHex"))->click();
    f.tick(5);
    QCOMPARE(f.platform.clipboard.writes.size(), 4);
    QCOMPARE(f.platform.clipboard.writes.last(), QStringLiteral("#1234ac"));
    f.details()->close();
}

// The race as a user meets it, on the real timer: a Copy 0.1 s after a change is still
// on the clipboard a second later.
void TestFrmColourDetails::copySoonAfterAChangeStaysOnTheClipboard()
{
    DetailsFixture f;
    f.open();
    f.timer()->start();
    f.setColour(200, 100, 50);
    QTest::qWait(100);
    QVERIFY(f.platform.clipboard.writes.isEmpty());
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyCssHsl"))->click();
    QTest::qWait(1000);
    QCOMPARE(f.platform.clipboard.writes, QStringList{f.text("txtCssHsl")});
    f.timer()->stop();
    f.details()->close();
}

// The copy is shown under the rows and told to a screen reader as a change of the pressed
// button's description, the event Qt's bridge passes on for the focused control.
void TestFrmColourDetails::copyIsConfirmed()
{
    DetailsFixture f;
    FrmColourDetails* details = f.openActive();
    QCOMPARE(QApplication::activeWindow(), details);
    f.setColour(255, 204, 0);
    auto* copy = details->findChild<QPushButton*>(QStringLiteral("cmdCopyCssHsl"));
    auto* confirmation = details->findChild<QLabel*>(QStringLiteral("lblCopied"));
    QVERIFY(confirmation);
    QVERIFY(confirmation->text().isEmpty());
    QVERIFY(!confirmation->isVisible());
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    QCOMPARE(f.platform.clipboard.writes.last(), QStringLiteral("hsl(48 100% 50%)"));
    QCOMPARE(confirmation->text(), QStringLiteral("Copied hsl(48 100% 50%)"));
    QVERIFY(confirmation->isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(copy);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Copied hsl(48 100% 50%)"));
    // Another row's Copy moves the confirmation; a new colour clears it.
    auto* other = details->findChild<QPushButton*>(QStringLiteral("cmdCopyCssHex"));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Space);
    QCOMPARE(confirmation->text(), QStringLiteral("Copied #ffcc00"));
    QCOMPARE(face->text(QAccessible::Description), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Description),
             QStringLiteral("Copied #ffcc00"));
    f.setColour(255, 204, 1);
    QVERIFY(confirmation->text().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(other)->text(QAccessible::Description), QString());
    details->close();
}

// Tab and Shift+Tab pass through the marks table; the arrows move inside it.
void TestFrmColourDetails::tabLeavesTheMarksTable()
{
    DetailsFixture f;
    FrmColourDetails* details = f.openActive();
    QCOMPARE(QApplication::activeWindow(), details);
    QTableWidget* table = f.marks();
    QVERIFY(!table->tabKeyNavigation());
    table->setFocus();
    QVERIFY(table->hasFocus());
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 1);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentColumn(), 1);
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QCOMPARE(QApplication::focusWidget(), details->findChild<SimulatedMarks*>(QStringLiteral("picProtanopia")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Backtab);
    QVERIFY(!table->hasFocus());
    details->close();
}

void TestFrmColourDetails::escapeCloses()
{
    DetailsFixture f;
    QPointer<FrmColourDetails> details = f.openActive();
    QCOMPARE(QApplication::activeWindow(), details.data());
    // From a field, the focus where the window opens.
    f.field("txtCssHsl")->setFocus();
    QTest::keyClick(f.field("txtCssHsl"), Qt::Key_Escape);
    QTRY_VERIFY(details.isNull() || !details->isVisible());
    QVERIFY(f.window->isVisible());
}

// Beside the main window, whole on its screen, and transient for it so it stays above it.
void TestFrmColourDetails::opensBesideTheMainWindow()
{
    DetailsFixture f;
    FrmColourDetails* details = f.open();
    QVERIFY(QTest::qWaitForWindowExposed(details));
    const QRect available = f.window->screen()->availableGeometry();
    QVERIFY2(available.contains(details->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(details->frameGeometry().x()).arg(details->frameGeometry().y())
                            .arg(details->frameGeometry().width()).arg(details->frameGeometry().height())));
    QVERIFY(details->windowHandle());
    QCOMPARE(details->windowHandle()->transientParent(), f.window->windowHandle());
    details->close();
}

// Where the window goes for an owner frame and a size, in a 1280 x 1000 area below a panel.
void TestFrmColourDetails::placeBeside_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    const QSize size(400, 600);
    QTest::newRow("right of the owner") << QRect(0, 24, 784, 502) << size << QRect(792, 24, 400, 600);
    QTest::newRow("left of the owner") << QRect(500, 100, 784, 502) << size << QRect(92, 100, 400, 600);
    QTest::newRow("no room: the side with more, inside") << QRect(300, 24, 900, 502) << size
                                                         << QRect(0, 24, 400, 600);
    QTest::newRow("low owner: moved up to fit") << QRect(0, 700, 784, 300) << size << QRect(792, 424, 400, 600);
    QTest::newRow("owner off the top") << QRect(0, -50, 784, 300) << size << QRect(792, 24, 400, 600);
}

void TestFrmColourDetails::placeBeside()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, placed);
    const QRect available(0, 24, 1280, 1000);
    const QRect result = ColourDetailsOpener::placeBeside(owner, size, available);
    QCOMPARE(result, placed);
    QVERIFY(available.contains(result));
}

// The window paints at most once per display frame, as the main window does, and a
// refresh that changes nothing sets no field.
void TestFrmColourDetails::pacedAndSetOnlyOnChange()
{
    DetailsFixture f;
    FrmColourDetails* details = f.open();
    QVERIFY(details->findChild<FramePacer*>());
    f.setColour(18, 52, 171);
    QSignalSpy hex(f.field("txtCssHex"), &QLineEdit::textChanged);
    QSignalSpy name(f.field("txtNearestName"), &QLineEdit::textChanged);
    QSignalSpy lab(f.field("txtCssLab"), &QLineEdit::textChanged);
    // Another mark's name changes the marks table only.
    f.nameBox(2)->setText(QStringLiteral("Brand green"));
    QCOMPARE(hex.count(), 0);
    QCOMPARE(name.count(), 0);
    // One step of blue: the hex changes, the name does not.
    f.setColour(18, 52, 172);
    QCOMPARE(hex.count(), 1);
    QCOMPARE(name.count(), 0);
    QCOMPARE(lab.count(), 1);
    details->close();
}

// During a scroll bar drag the window catches up every second frame, with the colour of
// then; letting go shows the final colour at once.
void TestFrmColourDetails::followsADragEverySecondFrame()
{
    DetailsFixture f;
    f.open();
    QScrollBar* green = f.bar("hsbGreen");
    green->setSliderDown(true);
    green->setValue(10);
    green->setValue(20);
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#ff0000"));
    QTRY_COMPARE_WITH_TIMEOUT(f.text("txtCssHex"), QStringLiteral("#ff1400"), 500);
    green->setValue(30);
    green->setSliderDown(false);
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#ff1e00"));
    f.details()->close();
}

// Each row shows the six marks as simulated and says which look alike, in its accessible name too.
void TestFrmColourDetails::colourVisionRows()
{
    DetailsFixture f;
    FrmColourDetails* details = f.open();
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblAsSeenWith"))->text(), QStringLiteral("As seen with"));
    // The default marks: red, yellow, lime, cyan, blue, magenta.
    const Rgb defaults[6] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}};
    const char* names[4] = {"Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia"};
    for (int v = 0; v < ColourVisionCount; ++v) {
        const QString name = QString::fromLatin1(names[v]);
        auto* row = details->findChild<SimulatedMarks*>(QStringLiteral("pic") + name);
        auto* verdict = details->findChild<QLabel*>(QStringLiteral("lbl") + name + QStringLiteral("Alike"));
        QVERIFY(row && verdict);
        QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lbl") + name)->text(), name);
        for (int mark = 0; mark < 6; ++mark)
            QCOMPARE(row->colours()[size_t(mark)], simulateColourVision(defaults[mark], ColourVision(v)));
        QVERIFY(!verdict->text().isEmpty());
        QCOMPARE(accessibleName(row), name + QStringLiteral(": ") + verdict->text());
        QVERIFY(row->focusPolicy() & Qt::TabFocus);
    }
    // Yellow made a grey of the same lightness as mark 1's red as achromatopsia sees it.
    auto* achromatopsia = details->findChild<QLabel*>(QStringLiteral("lblAchromatopsiaAlike"));
    QCOMPARE(achromatopsia->text(), QStringLiteral("Marks 1 and 6 look alike; marks 2, 3 and 4 look alike"));
    f.selectMark(1);
    f.setColour(127, 127, 127);
    // Mark 2 now looks like mark 1 and leaves lime and cyan alone.
    QCOMPARE(achromatopsia->text(), QStringLiteral("Marks 1, 2 and 6 look alike; marks 3 and 4 look alike"));
    QCOMPARE(accessibleName(details->findChild<SimulatedMarks*>(QStringLiteral("picAchromatopsia"))),
             QStringLiteral("Achromatopsia: ") + achromatopsia->text());
    details->close();
}

// Each way the selected colour changes shows in the window within the same event:
// nothing runs the event loop between the change and the check.
void TestFrmColourDetails::followsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("hex");

    QTest::newRow("scroll bar") << Change::ScrollBar << "#ffcc00";
    QTest::newRow("value boxes and Set") << Change::ValueBoxes << "#1234ab";
    QTest::newRow("colour bar") << Change::ColourBar << "#ff8080";
    QTest::newRow("palette window") << Change::PaletteWindow << "#000033";
    QTest::newRow("paste") << Change::Paste << "#ff0000";
    QTest::newRow("another mark") << Change::SelectMark << "#00ffff";
}

void TestFrmColourDetails::followsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(QString, hex);
    DetailsFixture f;
    f.open();
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#ff0000")); // the default first mark

    switch (change) {
    case Change::ScrollBar:
        f.bar("hsbGreen")->setValue(204);
        break;
    case Change::ValueBoxes:
        f.box("txtSetRed")->setText(QStringLiteral("18"));
        f.box("txtSetGreen")->setText(QStringLiteral("52"));
        f.box("txtSetBlue")->setText(QStringLiteral("171"));
        f.find<QPushButton>("cmdSetColor")->click();
        break;
    case Change::ColourBar:
        // Red's bar: position 128 lightens it by 128 in every channel.
        QCOMPARE(f.window->testSeam().colourBar()[128], (Rgb{255, 128, 128}));
        f.window->testSeam().clickColourBar(128);
        hex = QStringLiteral("#ff8080");
        break;
    case Change::PaletteWindow: {
        f.find<QPushButton>("cmdWebsafe")->click();
        QWidget* websafe = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmWebsafe") && w->isVisible())
                websafe = w;
        QVERIFY(websafe);
        auto* grid = websafe->findChild<ColourSquareGrid*>(QStringLiteral("lblWebsafeColor"));
        QTest::mousePress(grid, Qt::LeftButton, {}, grid->squareRect(1).center());
        QCOMPARE(f.text("txtCssHex"), hex);
        websafe->close();
        break;
    }
    case Change::Paste:
        f.action("mnuEditCopyColor")->trigger();
        f.selectMark(4);
        QCOMPARE(f.text("txtCssHex"), QStringLiteral("#0000ff"));
        f.action("mnuEditPasteColor")->trigger();
        break;
    case Change::SelectMark:
        f.selectMark(3);
        break;
    }
    QCOMPARE(f.text("txtCssHex"), hex);
    const Rgb c = f.window->scrollBarColour();
    QCOMPARE(f.text("txtCssRgb"), QStringLiteral("rgb(%1 %2 %3)").arg(c.red).arg(c.green).arg(c.blue));
    f.details()->close();
}

void TestFrmColourDetails::followsAScreenPick()
{
    DetailsFixture f;
    f.open();
    f.find<QCheckBox>("chkColorPick")->setChecked(true);
    auto* sample = f.element<ColourSample>("picSample", 0);
    const QPoint global(700, 500);
    f.platform.display.pixels.insert(global, QColor(0x12, 0x34, 0xAB));
    QTest::mousePress(sample, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, sample->mapFromGlobal(QPointF(global)), QPointF(global), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sample, &move);
    QTRY_COMPARE(f.window->testSeam().pickColour(), (Rgb{0x12, 0x34, 0xAB}));
    // The drag only previews; the details keep the selected colour until the release.
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#ff0000"));
    QTest::mouseRelease(sample, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(f.text("txtCssHex"), QStringLiteral("#1234ab"));
    QCOMPARE(f.text("txtNearestName"), QString::fromUtf8("mediumblue, ΔE 9.2"));
    f.find<QCheckBox>("chkColorPick")->setChecked(false);
    f.details()->close();
}

// The five other marks: the name box text or "Mark n", the contrast with its verdict and
// a swatch of the selected colour on the mark's colour; names follow as they are typed.
void TestFrmColourDetails::otherMarksTable()
{
    DetailsFixture f;
    f.open();
    f.setColour(128, 128, 128); // mark 1 grey; the others red... magenta from the default palette
    f.nameBox(2)->setText(QStringLiteral("Brand green"));
    QTableWidget* table = f.marks();
    QCOMPARE(table->rowCount(), 5);
    const QStringList names = {"Mark 2", "Brand green", "Mark 4", "Mark 5", "Mark 6"};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(f.cell(row, 0), names.at(row));
    // Grey against yellow, lime, cyan, blue, magenta.
    const QStringList contrasts = {"3.67:1, AA large text", "2.87:1, fails", "3.14:1, AA large text",
                                   "2.17:1, fails", "1.25:1, fails"};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(f.cell(row, 1), contrasts.at(row));
    QTableWidgetItem* swatch = table->item(3, 2);
    QCOMPARE(swatch->foreground().color(), QColor(128, 128, 128));
    QCOMPARE(swatch->background().color(), QColor(0, 0, 255));
    QVERIFY(!swatch->text().isEmpty());

    // Selecting another mark puts the first one in the table, under its placeholder name.
    f.selectMark(4);
    QCOMPARE(f.cell(0, 0), QStringLiteral("Mark 1"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("2.17:1, fails"));
    QCOMPARE(f.cell(4, 0), QStringLiteral("Mark 6"));
    QCOMPARE(table->item(0, 2)->background().color(), QColor(128, 128, 128));
    QCOMPARE(table->item(0, 2)->foreground().color(), QColor(0, 0, 255));

    // Names written by Find JavaScript Names show at once; "Not JavaScript colour" is a placeholder.
    f.setColour(0x12, 0x34, 0x56);
    f.action("mnuEditFind")->trigger();
    QCOMPARE(f.nameBox(4)->text(), QStringLiteral("Not JavaScript colour"));
    QCOMPARE(f.cell(0, 0), QStringLiteral("gray"));
    QCOMPARE(f.cell(1, 0), QStringLiteral("yellow"));
    QCOMPARE(f.nameBox(2)->text(), QStringLiteral("lime"));
    QCOMPARE(f.cell(2, 0), QStringLiteral("lime"));
    f.details()->close();
}

void TestFrmColourDetails::screenReaderNames()
{
    DetailsFixture f;
    f.open();
    const auto& captions = FrmColourDetails::captions();
    const auto fields = f.details()->findChildren<QLineEdit*>();
    const auto buttons = f.details()->findChildren<QPushButton*>();
    QCOMPARE(fields.size(), FrmColourDetails::RowCount);
    QCOMPARE(buttons.size(), FrmColourDetails::RowCount);
    QStringList fieldNames;
    QStringList buttonNames;
    for (int i = 0; i < FrmColourDetails::RowCount; ++i) {
        fieldNames << accessibleName(fields.at(i));
        buttonNames << accessibleName(buttons.at(i));
        QCOMPARE(buttons.at(i)->text(), QStringLiteral("Copy"));
        // What the reader announces for a field is what it shows.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(fields.at(i));
        QCOMPARE(face->text(QAccessible::Value), fields.at(i)->text());
    }
    QStringList expectedFields;
    QStringList expectedButtons;
    for (const QString& caption : captions) {
        expectedFields << caption;
        expectedButtons << QStringLiteral("Copy ") + caption;
    }
    QCOMPARE(fieldNames, expectedFields);
    QCOMPARE(buttonNames, expectedButtons);
    // Each caption is shown beside its field.
    for (int i = 0; i < FrmColourDetails::RowCount; ++i) {
        auto* label = qobject_cast<QLabel*>(fields.at(i)->parentWidget()->findChildren<QLabel*>().at(i));
        QCOMPARE(label->text(), captions[static_cast<size_t>(i)]);
        QCOMPARE(label->buddy(), fields.at(i));
    }
    QCOMPARE(accessibleName(f.marks()), QStringLiteral("Against the other marks"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.marks());
    QVERIFY(table->tableInterface());
    QAccessibleInterface* swatch = table->tableInterface()->cellAt(0, 2);
    QVERIFY(swatch);
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Sample text in #ff0000 on #ffff00"));
    f.details()->close();
}

QTEST_MAIN(TestFrmColourDetails)
#include "tst_frmcolourdetails.moc"
