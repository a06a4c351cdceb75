// SPDX-License-Identifier: GPL-3.0-or-later
// Colour editing on the main window: scroll bars, value boxes, Set and Enter, Dec and Hex.
#include "mainwindowfixture.h"
#include "scrollbarpart.h"
#include "testenvironment.h"

#include "mainwindow/huebixapplication.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

class TestEditing : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void setAppliesValidValues_data();
    void setAppliesValidValues();
    void badValueGivesOneMessageAndKeepsColour_data();
    void badValueGivesOneMessageAndKeepsColour();
    void typedLettersBecomeCapitals();
    void valueBoxesHoldThreeCharacters();
    void aKeyTypesAtMostOneCapital_data();
    void aKeyTypesAtMostOneCapital();
    void enabledStateCycle();
    void enterRunsTheCheckEvenWhileSetIsDisabled();
    void unchangedValuesKeepTheTypedText();
    void decHexSwitchRewritesBoxesOnly();
    void tabbingSelectsClickingDoesNot();
    void scrollBarChangeRunsOnlyOnRealChange();
    void userStepChangesItsBarOnce_data();
    void userStepChangesItsBarOnce();
    void setChangesEachChangedBarOnce();
};

void TestEditing::cleanup()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY2(!w->isVisible() || w->objectName() == QLatin1String("frmMain"), qPrintable(w->objectName()));
    }
}

static void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void TestEditing::setAppliesValidValues_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("decimal") << false << "0" << "128" << "255" << 0 << 128 << 255;
    QTest::newRow("decimal-leading-zeros") << false << "007" << "00" << "12" << 7 << 0 << 12;
    QTest::newRow("hex-lower-case-typed") << true << "ff" << "80" << "00" << 255 << 128 << 0;
    QTest::newRow("hex-0a") << true << "0a" << "AB" << "1f" << 10 << 171 << 31;
}

void TestEditing::setAppliesValidValues()
{
    QFETCH(bool, hex);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    MainWindowFixture f;
    if (hex)
        f.find<QRadioButton>("optSetHex")->click();
    typeInto(f.box("txtSetRed"), red);
    typeInto(f.box("txtSetGreen"), green);
    typeInto(f.box("txtSetBlue"), blue);
    QVERIFY(f.find<QPushButton>("cmdSetColor")->isEnabled());
    f.find<QPushButton>("cmdSetColor")->click();
    QCOMPARE(f.window->scrollBarColour(), (Rgb{r, g, b}));
    QCOMPARE(f.window->paletteState().markColours[0], (Rgb{r, g, b}));
    QVERIFY(f.platform.messages.calls.isEmpty());
    QVERIFY(!f.find<QPushButton>("cmdSetColor")->isEnabled());
    QVERIFY(f.find<QRadioButton>("optSetDec")->isEnabled());
    QVERIFY(f.find<QRadioButton>("optSetHex")->isEnabled());
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestEditing::badValueGivesOneMessageAndKeepsColour_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("badBox");
    QTest::addColumn<QString>("message");
    const QString dec = QStringLiteral("The value is not allowed. Only values from 0 to 255 are allowed.");
    const QString hexMessage = QStringLiteral("The value is not allowed. Only values from 00 to FF are allowed.");
    QTest::newRow("decimal-first-bad-only") << false << "300" << "abc" << "7" << "txtSetRed" << dec;
    QTest::newRow("decimal-letter") << false << "1" << "a" << "7" << "txtSetGreen" << dec;
    QTest::newRow("decimal-empty-blue") << false << "1" << "2" << "" << "txtSetBlue" << dec;
    QTest::newRow("hex-single-digit") << true << "F" << "00" << "00" << "txtSetRed" << hexMessage;
    QTest::newRow("hex-not-a-digit") << true << "00" << "G0" << "00" << "txtSetGreen" << hexMessage;
}

void TestEditing::badValueGivesOneMessageAndKeepsColour()
{
    QFETCH(bool, hex);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(QString, badBox);
    QFETCH(QString, message);
    MainWindowFixture f;
    if (hex)
        f.find<QRadioButton>("optSetHex")->click();
    typeInto(f.box("txtSetRed"), red);
    typeInto(f.box("txtSetGreen"), green);
    typeInto(f.box("txtSetBlue"), blue);
    f.find<QPushButton>("cmdSetColor")->click();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text, message);
    QCOMPARE(f.platform.messages.calls.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 0}));
    QLineEdit* bad = f.find<QLineEdit>(badBox.toLatin1().constData());
    QVERIFY(bad->hasFocus());
    QCOMPARE(bad->selectedText(), bad->text());
    if (!bad->text().isEmpty())
        QCOMPARE(bad->selectionStart(), 0);
    QVERIFY(!f.find<QPushButton>("cmdSetColor")->isEnabled());
    QVERIFY(f.find<QRadioButton>("optSetDec")->isEnabled());
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
}

void TestEditing::typedLettersBecomeCapitals()
{
    MainWindowFixture f;
    typeInto(f.box("txtSetRed"), QStringLiteral("a"));
    QCOMPARE(f.box("txtSetRed")->text(), QStringLiteral("A"));
    f.find<QPushButton>("cmdSetColor")->click();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text,
             QStringLiteral("The value is not allowed. Only values from 0 to 255 are allowed."));
    f.window->close();
}

void TestEditing::valueBoxesHoldThreeCharacters()
{
    MainWindowFixture f;
    typeInto(f.box("txtSetGreen"), QStringLiteral("1000"));
    QCOMPARE(f.box("txtSetGreen")->text(), QStringLiteral("100"));
    f.window->close();
}

void TestEditing::aKeyTypesAtMostOneCapital_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("latin-letter") << QStringLiteral("f") << QStringLiteral("F");
    // Full capitals are longer than one character; the simple mapping keeps them as they are.
    QTest::newRow("sharp-s") << QStringLiteral("\u00DF") << QStringLiteral("\u00DF");
    QTest::newRow("ff-ligature") << QStringLiteral("\uFB00") << QStringLiteral("\uFB00");
    QTest::newRow("n-with-apostrophe") << QStringLiteral("\u0149") << QStringLiteral("\u0149");
    // One character beyond U+FFFF: two UTF-16 units, one capital.
    QTest::newRow("deseret-small-letter") << QString::fromUcs4(U"\U00010428") << QString::fromUcs4(U"\U00010400");
    QTest::newRow("key-typing-two-characters") << QStringLiteral("ab") << QString();
}

void TestEditing::aKeyTypesAtMostOneCapital()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindowFixture f;
    QLineEdit* box = f.box("txtSetBlue");
    typeInto(box, QString());
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(box->text(), shown);
    f.window->close();
}

void TestEditing::enabledStateCycle()
{
    MainWindowFixture f;
    auto* set = f.find<QPushButton>("cmdSetColor");
    auto* dec = f.find<QRadioButton>("optSetDec");
    auto* hex = f.find<QRadioButton>("optSetHex");
    typeInto(f.box("txtSetBlue"), QStringLiteral("9"));
    QVERIFY(set->isEnabled());
    QVERIFY(!dec->isEnabled() && !hex->isEnabled());
    // A refresh while text is pending overwrites it and disables Set; Dec/Hex stay off.
    f.bar("hsbGreen")->setValue(40);
    QCOMPARE(f.box("txtSetBlue")->text(), QStringLiteral("0"));
    QVERIFY(!set->isEnabled());
    QVERIFY(!dec->isEnabled() && !hex->isEnabled());
    QTest::keyClick(f.box("txtSetBlue"), Qt::Key_Return);
    QVERIFY(dec->isEnabled() && hex->isEnabled());
    QVERIFY(f.platform.messages.calls.isEmpty());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestEditing::enterRunsTheCheckEvenWhileSetIsDisabled()
{
    MainWindowFixture f;
    QLineEdit* green = f.box("txtSetGreen");
    green->setFocus();
    QVERIFY(!f.find<QPushButton>("cmdSetColor")->isEnabled());
    QTest::keyClick(green, Qt::Key_Enter);
    QVERIFY(f.platform.messages.calls.isEmpty());
    QCOMPARE(green->selectedText(), QStringLiteral("0"));
    // Enter with a bad text reports it.
    typeInto(f.box("txtSetRed"), QStringLiteral("999"));
    QTest::keyClick(f.box("txtSetRed"), Qt::Key_Return);
    QCOMPARE(f.platform.messages.calls.size(), 1);
    f.window->close();
}

void TestEditing::unchangedValuesKeepTheTypedText()
{
    MainWindowFixture f;
    f.setColour(7, 0, 0);
    typeInto(f.box("txtSetRed"), QStringLiteral("007"));
    f.find<QPushButton>("cmdSetColor")->click();
    QCOMPARE(f.box("txtSetRed")->text(), QStringLiteral("007"));
    QVERIFY(!f.find<QPushButton>("cmdSetColor")->isEnabled());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestEditing::decHexSwitchRewritesBoxesOnly()
{
    MainWindowFixture f;
    f.setColour(255, 204, 0);
    f.find<QRadioButton>("optSetHex")->click();
    QCOMPARE(f.box("txtSetRed")->text(), QStringLiteral("FF"));
    QCOMPARE(f.box("txtSetGreen")->text(), QStringLiteral("CC"));
    QCOMPARE(f.box("txtSetBlue")->text(), QStringLiteral("00"));
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 204, 0}));
    f.find<QRadioButton>("optSetDec")->click();
    QCOMPARE(f.box("txtSetGreen")->text(), QStringLiteral("204"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestEditing::tabbingSelectsClickingDoesNot()
{
    MainWindowFixture f;
    QLineEdit* red = f.box("txtSetRed");
    QLineEdit* green = f.box("txtSetGreen");
    red->setFocus(Qt::MouseFocusReason);
    red->deselect();
    QTest::keyClick(red, Qt::Key_Tab);
    QVERIFY(green->hasFocus());
    QCOMPARE(green->selectedText(), green->text());
    QTest::mouseClick(f.box("txtSetBlue"), Qt::LeftButton);
    QVERIFY(f.box("txtSetBlue")->selectedText().isEmpty());
    f.window->close();
}

void TestEditing::scrollBarChangeRunsOnlyOnRealChange()
{
    MainWindowFixture f;
    f.tick(3);
    const int writes = static_cast<int>(f.platform.clipboard.writes.size());
    // Setting a bar to its own value is no change: no refresh, no new clipboard cycle.
    f.bar("hsbRed")->setValue(255);
    QCOMPARE(f.window->testSeam().clipboardTicks(), 3);
    f.tick(3);
    QCOMPARE(f.platform.clipboard.writes.size(), writes);
    // A user step changes exactly one channel and refreshes once.
    f.bar("hsbBlue")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(f.window->scrollBarColour(), (Rgb{255, 0, 1}));
    QCOMPARE(f.boxesAsDecimal(), (Rgb{255, 0, 1}));
    QCOMPARE(f.clipboardLabel(), QStringLiteral("#FF0001"));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestEditing::userStepChangesItsBarOnce_data()
{
    QTest::addColumn<QString>("barName");
    QTest::addColumn<int>("part"); // a part of the bar clicked, or none for a key
    QTest::addColumn<int>("key");
    QTest::addColumn<Rgb>("expected");
    const int none = int(QStyle::SC_None);
    QTest::newRow("red-right-arrow-button") << "hsbRed" << int(QStyle::SC_ScrollBarAddLine) << 0
                                            << Rgb{101, 150, 200};
    QTest::newRow("green-left-arrow-button") << "hsbGreen" << int(QStyle::SC_ScrollBarSubLine) << 0
                                             << Rgb{100, 149, 200};
    QTest::newRow("blue-page-right") << "hsbBlue" << int(QStyle::SC_ScrollBarAddPage) << 0 << Rgb{100, 150, 201};
    QTest::newRow("blue-home") << "hsbBlue" << none << int(Qt::Key_Home) << Rgb{100, 150, 0};
    QTest::newRow("red-end") << "hsbRed" << none << int(Qt::Key_End) << Rgb{255, 150, 200};
}

// A user's step on one bar is one change of that bar, with the new value, and none of the others.
void TestEditing::userStepChangesItsBarOnce()
{
    QFETCH(QString, barName);
    QFETCH(int, part);
    QFETCH(int, key);
    QFETCH(Rgb, expected);
    MainWindowFixture f;
    f.setColour(100, 150, 200);
    QScrollBar* bars[] = {f.bar("hsbRed"), f.bar("hsbGreen"), f.bar("hsbBlue")};
    QSignalSpy red(bars[0], &QScrollBar::valueChanged);
    QSignalSpy green(bars[1], &QScrollBar::valueChanged);
    QSignalSpy blue(bars[2], &QScrollBar::valueChanged);
    QSignalSpy* spies[] = {&red, &green, &blue};

    QScrollBar* bar = f.bar(qPrintable(barName));
    if (part != int(QStyle::SC_None))
        QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPartCentre(bar, static_cast<QStyle::SubControl>(part)));
    else
        QTest::keyClick(bar, static_cast<Qt::Key>(key));

    const int values[] = {expected.red, expected.green, expected.blue};
    for (int i = 0; i < 3; ++i) {
        if (bars[i] == bar) {
            QCOMPARE(spies[i]->count(), 1);
            QCOMPARE(spies[i]->at(0).at(0).toInt(), values[i]);
        } else {
            QCOMPARE(spies[i]->count(), 0);
        }
    }
    QCOMPARE(f.window->paletteState().markColours[0], expected);
    QCOMPARE(f.boxesAsDecimal(), expected);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

// Set moves each bar whose value differs once, straight to the typed value.
void TestEditing::setChangesEachChangedBarOnce()
{
    MainWindowFixture f;
    f.setColour(10, 20, 30);
    QSignalSpy red(f.bar("hsbRed"), &QScrollBar::valueChanged);
    QSignalSpy green(f.bar("hsbGreen"), &QScrollBar::valueChanged);
    QSignalSpy blue(f.bar("hsbBlue"), &QScrollBar::valueChanged);
    typeInto(f.box("txtSetRed"), QStringLiteral("11"));
    typeInto(f.box("txtSetBlue"), QStringLiteral("255"));
    QCOMPARE(red.count() + green.count() + blue.count(), 0); // typing alone changes no bar
    f.find<QPushButton>("cmdSetColor")->click();
    QCOMPARE(red.count(), 1);
    QCOMPARE(red.at(0).at(0).toInt(), 11);
    QCOMPARE(green.count(), 0);
    QCOMPARE(blue.count(), 1);
    QCOMPARE(blue.at(0).at(0).toInt(), 255);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestEditing, huebix::HuebixApplication)
#include "tst_editing.moc"
