// SPDX-License-Identifier: GPL-3.0-or-later
// The selected colour's display: colour bar, mark selection, name boxes and their highlight.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/huebixapplication.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {
const QColor Highlight(255, 250, 205);
QColor nameColour(const QLineEdit* box)
{
    return box->palette().color(QPalette::Base);
}
} // namespace

class TestDisplay : public QObject {
    Q_OBJECT
private slots:
    void colourBarRamp_data();
    void colourBarRamp();
    void colourBarClick_data();
    void colourBarClick();
    void selectingAMarkShowsItsColourAndChangesNothing();
    void namedMarkTurnsYellowOnColourChange();
    void placeholdersAreNeverHighlighted();
    void formatChangeDoesNotHighlightButDecHexDoes();
    void nameBoxClickSelection();
    void propertyMarksFollowOnlyAtTheThirdTick();
    void pastedLineBreaksBecomeBlanks();
    void nameBoxesShowTheStartOfASetName();
};

void TestDisplay::colourBarRamp_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("er");
    QTest::addColumn<int>("eg");
    QTest::addColumn<int>("eb");
    QTest::newRow("100-150-200 start") << 100 << 150 << 200 << 0 << 0 << 50 << 100;
    QTest::newRow("100-150-200 itself") << 100 << 150 << 200 << 100 << 100 << 150 << 200;
    QTest::newRow("100-150-200 capped") << 100 << 150 << 200 << 155 << 155 << 205 << 255;
    QTest::newRow("100-150-200 end") << 100 << 150 << 200 << 255 << 255 << 255 << 255;
    QTest::newRow("black grey ramp") << 0 << 0 << 0 << 77 << 77 << 77 << 77;
    QTest::newRow("white grey ramp") << 255 << 255 << 255 << 12 << 12 << 12 << 12;
    QTest::newRow("pure red") << 255 << 0 << 0 << 30 << 255 << 30 << 30;
}

void TestDisplay::colourBarRamp()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, position);
    QFETCH(int, er);
    QFETCH(int, eg);
    QFETCH(int, eb);
    MainWindowFixture f(false);
    f.setColour(r, g, b);
    QCOMPARE(f.window->testSeam().colourBar()[static_cast<size_t>(position)], (Rgb{er, eg, eb}));
    QCOMPARE(f.find<ColourBar>("lblColorBar")->cell(position), (Rgb{er, eg, eb}));
}

void TestDisplay::colourBarClick_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("er");
    QTest::addColumn<int>("eg");
    QTest::addColumn<int>("eb");
    QTest::addColumn<int>("firstCellGreen");
    QTest::newRow("smallest channel: unchanged") << 100 << 100 << 150 << 200 << 50;
    QTest::newRow("uncapped: same ramp") << 40 << 40 << 90 << 140 << 50;
    QTest::newRow("capped at 200") << 200 << 200 << 250 << 255 << 50;
}

void TestDisplay::colourBarClick()
{
    QFETCH(int, position);
    QFETCH(int, er);
    QFETCH(int, eg);
    QFETCH(int, eb);
    QFETCH(int, firstCellGreen);
    MainWindowFixture f;
    f.setColour(100, 150, 200);
    auto* bar = f.find<ColourBar>("lblColorBar");
    QSignalSpy clicked(bar, &ColourBar::cellClicked);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->cellRect(position).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), position);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{er, eg, eb}));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{er, eg, eb}));
    QCOMPARE(f.window->testSeam().colourBar()[0].green, firstCellGreen);
    // A right click changes nothing.
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->cellRect(255).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{er, eg, eb}));
    if (position == 200)
        QCOMPARE(f.window->testSeam().colourBar()[0], (Rgb{0, 50, 55}));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::selectingAMarkShowsItsColourAndChangesNothing()
{
    MainWindowFixture f;
    f.nameBox(3)->setText(QStringLiteral("Sky"));
    f.selectMark(3);
    QCOMPARE(f.window->paletteState().selectedMark, qint16(3));
    QCOMPARE(f.window->scrollBarColour(), (Rgb{0, 255, 255}));
    QCOMPARE(f.boxesAsDecimal(), (Rgb{0, 255, 255}));
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#00FFFF"));
    for (int i = 0; i < MarkCount; ++i)
        QCOMPARE(f.element<ColourSample>("picSample", i)->isEnabledTo(f.find<QWidget>("picSampleContainer")), i == 3);
    QCOMPARE(nameColour(f.nameBox(3)), QColor(Qt::white));
    // Editing mark 3 leaves mark 0 as it was.
    f.setColour(1, 2, 3);
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{255, 0, 0}));
    QCOMPARE(f.window->paletteState().markColours[3], (Rgb{1, 2, 3}));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::namedMarkTurnsYellowOnColourChange()
{
    MainWindowFixture f;
    QLineEdit* name = f.nameBox(0);
    name->setText(QStringLiteral("Sky"));
    QCOMPARE(nameColour(name), QColor(Qt::white));
    f.setColour(10, 0, 0);
    QCOMPARE(nameColour(name), Highlight);
    name->setText(QStringLiteral("Sky blue"));
    QCOMPARE(nameColour(name), QColor(Qt::white));
    f.setColour(20, 0, 0);
    QCOMPARE(nameColour(name), Highlight);
    f.setColour(30, 0, 0);
    QCOMPARE(nameColour(name), Highlight);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::placeholdersAreNeverHighlighted()
{
    MainWindowFixture f;
    f.nameBox(1)->setText(QStringLiteral("x"));
    f.action("mnuEditFind")->trigger(); // names the defaults; mark 0 red
    f.setColour(1, 2, 3);          // mark 0 red -> not a JavaScript colour, named "red": highlighted
    QCOMPARE(nameColour(f.nameBox(0)), Highlight);
    f.action("mnuEditFind")->trigger();
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("Not JavaScript colour"));
    // Changing the colour again turns every "Not JavaScript colour" back into the placeholder.
    f.setColour(1, 2, 4);
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("Type a colour name"));
    QCOMPARE(nameColour(f.nameBox(0)), QColor(Qt::white));
    f.setColour(1, 2, 5);
    QCOMPARE(nameColour(f.nameBox(0)), QColor(Qt::white));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::formatChangeDoesNotHighlightButDecHexDoes()
{
    MainWindowFixture f;
    f.nameBox(0)->setText(QStringLiteral("Brick"));
    f.find<QListWidget>("lstAutocopy")->setCurrentRow(3);
    QCOMPARE(f.clipboardLabel(), QStringLiteral("RGB(255, 0, 0)"));
    QCOMPARE(nameColour(f.nameBox(0)), QColor(Qt::white));
    f.selectMark(2);
    f.selectMark(0);
    QCOMPARE(nameColour(f.nameBox(0)), QColor(Qt::white));
    f.find<QRadioButton>("optSetHex")->click();
    QCOMPARE(nameColour(f.nameBox(0)), Highlight);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::nameBoxClickSelection()
{
    MainWindowFixture f;
    QLineEdit* name = f.nameBox(2);
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, name->height() / 2));
    QCOMPARE(name->selectedText(), QStringLiteral("Type a colour name"));
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(20, name->height() / 2));
    QVERIFY(name->selectedText().isEmpty());
    QTest::mouseDClick(name, Qt::LeftButton, {}, QPoint(20, name->height() / 2));
    QCOMPARE(name->selectedText(), QStringLiteral("Type a colour name"));
    // Leaving the box arms the whole-text selection again.
    f.box("txtSetRed")->setFocus();
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(20, name->height() / 2));
    QCOMPARE(name->selectedText(), QStringLiteral("Type a colour name"));
    // Typed names are limited to 21 characters.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghijklmnopqrstu"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::propertyMarksFollowOnlyAtTheThirdTick()
{
    MainWindowFixture f;
    f.setColour(0x12, 0x34, 0x56);
    QCOMPARE(f.element<QLabel>("lblColorProp", 0)->text(), QStringLiteral("WFJ"));
    f.tick(2);
    QCOMPARE(f.element<QLabel>("lblColorProp", 0)->text(), QStringLiteral("WFJ"));
    f.tick(1);
    QCOMPARE(f.element<QLabel>("lblColorProp", 0)->text(), QString());
    f.setColour(0xC0, 0xC0, 0xC0);
    f.tick(3);
    QCOMPARE(f.element<QLabel>("lblColorProp", 0)->text(), QStringLiteral("FJ"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::pastedLineBreaksBecomeBlanks()
{
    MainWindowFixture f;
    QLineEdit* name = f.nameBox(1);
    name->setFocus();
    name->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Sea\r\nblue\nx"));
    name->paste();
    QCOMPARE(name->text(), QStringLiteral("Sea blue x"));
    QCOMPARE(name->cursorPosition(), 10);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestDisplay::nameBoxesShowTheStartOfASetName()
{
    MainWindowFixture f;
    for (int i = 0; i < MarkCount; ++i)
        QCOMPARE(f.nameBox(i)->cursorPosition(), 0);
    // A name wider than its box, set while another control has the focus.
    QLineEdit* box = f.nameBox(1);
    box->setText(QStringLiteral("A name much wider than its box is"));
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < box->fontMetrics().horizontalAdvance(QLatin1Char('A')) + 8);
    // Typed text keeps the caret at its end.
    f.nameBox(2)->setFocus();
    f.nameBox(2)->selectAll();
    QTest::keyClicks(f.nameBox(2), QStringLiteral("Sea"));
    QCOMPARE(f.nameBox(2)->cursorPosition(), 3);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestDisplay, huebix::HuebixApplication)
#include "tst_display.moc"
