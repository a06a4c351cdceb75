// SPDX-License-Identifier: GPL-3.0-or-later
// The Colour Details window on the main window and the platform doubles: opening it,
// one instance, following every kind of colour change at once, Copy, the marks table
// and what a screen reader is told.
#include "mainwindowfixture.h"

#include "colour/referencetables.h"
#include "colourdetails/frmcolourdetails.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/unexpectederror.h"
#include "palettewindows/coloursquaregrid.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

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
    void copyPutsTheFieldTextAndLeavesTheAutoCopyAlone();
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
        {"txtHsv", QString::fromUtf8("48° 100% 100%")},
        {"txtCssLab", "lab(84.8 8.24 84.79)"},
        {"txtCssOklch", "oklch(86.5% 0.1768 90.4)"},
        {"txtNearestName", QString::fromUtf8("gold, ΔE 3.6")},
        {"txtContrastWhite", "1.51:1, fails"},
        {"txtContrastBlack", "13.88:1, AAA"},
    };
    for (const auto& [name, text] : rows) {
        QCOMPARE(f.text(name), text);
        QVERIFY(f.field(name)->isReadOnly());
    }
    f.details()->close();
}

void TestFrmColourDetails::copyPutsTheFieldTextAndLeavesTheAutoCopyAlone()
{
    DetailsFixture f;
    f.open();
    f.setColour(18, 52, 171);
    f.tick();
    const int ticks = f.window->testSeam().clipboardTicks();
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyCssOklch"))->click();
    f.details()->findChild<QPushButton*>(QStringLiteral("cmdCopyNearestName"))->click();
    QCOMPARE(f.platform.clipboard.writes,
             (QStringList{"oklch(39.5% 0.1922 265.1)", QString::fromUtf8("darkslateblue, ΔE 8.2")}));
    // The main window's copy still comes on its own tick, with its own text.
    QCOMPARE(f.window->testSeam().clipboardTicks(), ticks);
    f.tick(2);
    QCOMPARE(f.platform.clipboard.writes.size(), 3);
    QCOMPARE(f.platform.clipboard.writes.last(), QStringLiteral("#1234AB"));
    f.details()->close();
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
    QCOMPARE(f.text("txtNearestName"), QString::fromUtf8("darkslateblue, ΔE 8.2"));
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
