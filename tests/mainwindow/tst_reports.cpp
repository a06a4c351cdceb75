// SPDX-License-Identifier: GPL-3.0-or-later
// Colour Properties, Find JavaScript Names, and the reference palette windows seen from the main window.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "mainwindow/huebixapplication.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {
const QString NL2 = QStringLiteral("\r\n\r\n");
QWidget* topLevel(const QString& name)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}
} // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void colourProperties_data();
    void colourProperties();
    void yesRenamesTheMark();
    void findNamesAllMarks();
    void findOnAColourWithoutName();
    void paletteButtonsOpenOneWindowEach();
    void paletteSquareAppliesThroughTheScrollBars();
    void closingTheMainWindowClosesPaletteWindows();
};

void TestReports::colourProperties_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("asks");
    const QString websafe = QStringLiteral("The selected colour is a websafe colour.");
    const QString notWebsafe = QStringLiteral("The selected colour is not a websafe colour.");
    const QString failsafe = QStringLiteral("The selected colour will look good in failsafe mode.");
    const QString notFailsafe = QStringLiteral("The selected colour will not look good in failsafe mode.");
    const QString js = QStringLiteral("The selected colour is a JavaScript colour.") + NL2
                     + QStringLiteral("In JavaScript, the name of the selected colour is ");
    const QString ask = NL2 + QStringLiteral("Do you want to change the name of the selected colour to ");
    const QString cyan = websafe + NL2 + failsafe + NL2 + js + QStringLiteral("cyan (also known as aqua).");
    QTest::newRow("cyan-unnamed") << 0 << 255 << 255 << "Type a colour name" << cyan + ask + "cyan?" << true;
    QTest::newRow("cyan-named-cyan") << 0 << 255 << 255 << "cyan" << cyan << false;
    QTest::newRow("cyan-named-aqua") << 0 << 255 << 255 << "aqua" << cyan + ask + "cyan?" << true;
    QTest::newRow("magenta") << 255 << 0 << 255 << "magenta"
                             << websafe + NL2 + failsafe + NL2 + js + "magenta (also known as fuchsia)." << false;
    QTest::newRow("silver") << 192 << 192 << 192 << "silver"
                            << notWebsafe + NL2 + failsafe + NL2 + js + "silver." << false;
    QTest::newRow("silver-capital-asks") << 192 << 192 << 192 << "Silver"
                                         << notWebsafe + NL2 + failsafe + NL2 + js + "silver." + ask + "silver?" << true;
    QTest::newRow("ffcc00") << 255 << 204 << 0 << "Sun"
                            << websafe + NL2 + notFailsafe + NL2 + "The selected colour is not a JavaScript colour." << false;
    QTest::newRow("aliceblue") << 240 << 248 << 255 << "x"
                               << notWebsafe + NL2 + notFailsafe + NL2 + js + "aliceblue." + ask + "aliceblue?" << true;
}

void TestReports::colourProperties()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, name);
    QFETCH(QString, report);
    QFETCH(bool, asks);
    MainWindowFixture f;
    f.setColour(r, g, b);
    f.nameBox(0)->setText(name);
    f.platform.messages.answers.enqueue(asks ? MessageAnswer::No : MessageAnswer::Ok);
    f.action("mnuHelpColorProperties")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    const MessageCall& call = f.platform.messages.calls.first();
    QCOMPARE(call.text, report);
    QCOMPARE(call.title, QStringLiteral("Colour Properties"));
    QCOMPARE(call.icon, MessageIcon::Information);
    QCOMPARE(call.buttons, asks ? MessageButtons::YesNo : MessageButtons::Ok);
    QCOMPARE(f.nameBox(0)->text(), name); // No and OK leave the name alone
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestReports::yesRenamesTheMark()
{
    MainWindowFixture f;
    f.selectMark(3);
    f.platform.messages.answers.enqueue(MessageAnswer::Yes);
    f.action("mnuHelpColorProperties")->trigger();
    QCOMPARE(f.nameBox(3)->text(), QStringLiteral("cyan"));
    QCOMPARE(f.nameBox(3)->cursorPosition(), 4);
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestReports::findNamesAllMarks()
{
    MainWindowFixture f;
    f.action("mnuEditFind")->trigger();
    const QStringList expected{"red", "yellow", "lime", "cyan", "blue", "magenta"};
    for (int i = 0; i < MarkCount; ++i) {
        QCOMPARE(f.nameBox(i)->text(), expected.at(i));
        QCOMPARE(f.nameBox(i)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QVERIFY(f.window->isPaletteChanged());
    // A second run changes nothing.
    const MarkNameTable before = f.window->shownNames();
    f.action("mnuEditFind")->trigger();
    QCOMPARE(f.window->shownNames(), before);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestReports::findOnAColourWithoutName()
{
    MainWindowFixture f;
    f.setColour(0x12, 0x34, 0x56);
    f.selectMark(1);
    f.setColour(240, 248, 255);
    f.action("mnuEditFind")->trigger();
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("Not JavaScript colour"));
    QCOMPARE(f.nameBox(1)->text(), QStringLiteral("aliceblue"));
    f.action("mnuEditFind")->trigger();
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("Not JavaScript colour"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestReports::paletteButtonsOpenOneWindowEach()
{
    MainWindowFixture f;
    f.find<QAbstractButton>("cmdWebsafe")->click();
    QWidget* websafe = topLevel(QStringLiteral("frmWebsafe"));
    QVERIFY(websafe);
    QVERIFY(!websafe->parentWidget());
    f.find<QAbstractButton>("cmdWebsafe")->click();
    QCOMPARE(topLevel(QStringLiteral("frmWebsafe")), websafe);
    f.find<QAbstractButton>("cmdFailsafe")->click();
    f.find<QAbstractButton>("cmdJavaScript")->click();
    QVERIFY(topLevel(QStringLiteral("frmFailsafe")));
    QVERIFY(topLevel(QStringLiteral("frmJavaScript")));
    f.window->close();
    QVERIFY(!topLevel(QStringLiteral("frmWebsafe")));
}

void TestReports::paletteSquareAppliesThroughTheScrollBars()
{
    MainWindowFixture f;
    f.find<QAbstractButton>("cmdWebsafe")->click();
    auto* websafe = qobject_cast<FrmWebsafe*>(topLevel(QStringLiteral("frmWebsafe")));
    QVERIFY(websafe);
    // One click is one square pressed and one colour applied: each bar that differs moves once.
    QSignalSpy pressed(websafe->squareGrid(), &ColourSquareGrid::squarePressed);
    QSignalSpy red(f.bar("hsbRed"), &QScrollBar::valueChanged);
    QSignalSpy green(f.bar("hsbGreen"), &QScrollBar::valueChanged);
    QSignalSpy blue(f.bar("hsbBlue"), &QScrollBar::valueChanged);
    const QPoint square = websafe->squareGrid()->mapFrom(websafe, websafe->squareRect(5).center());
    QTest::mousePress(websafe->squareGrid(), Qt::LeftButton, {}, square);
    QTest::mouseRelease(websafe->squareGrid(), Qt::LeftButton, {}, square);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 5);
    QCOMPARE(red.count(), 1);
    QCOMPARE(green.count(), 0);
    QCOMPARE(blue.count(), 1);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{0, 0, 255}));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{0, 0, 255}));
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#0000FF"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestReports::closingTheMainWindowClosesPaletteWindows()
{
    MainWindowFixture f;
    f.find<QAbstractButton>("cmdJavaScript")->click();
    f.find<QAbstractButton>("cmdFailsafe")->click();
    f.window->close();
    QVERIFY(f.platform.windows.unloaded.contains(QStringLiteral("frmJavaScript")));
    QVERIFY(f.platform.windows.unloaded.contains(QStringLiteral("frmFailsafe")));
    QVERIFY(!topLevel(QStringLiteral("frmJavaScript")));
}

HUEBIX_GUI_TEST_MAIN(TestReports, huebix::HuebixApplication)
#include "tst_reports.moc"
