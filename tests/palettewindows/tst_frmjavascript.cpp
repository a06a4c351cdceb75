// SPDX-License-Identifier: GPL-3.0-or-later
#include "paletteprobe.h"

#include "colour/referencetables.h"
#include "palettewindows/frmjavascript.h"
#include "platform/toolbaricons.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <QToolButton>

using namespace huebix;
using namespace huebix::testing;

namespace {

QStringList allToolTips(const FrmJavaScript& window)
{
    QStringList texts;
    for (int i = 0; i < 140; ++i)
        texts.append(window.squareToolTip(i));
    return texts;
}

// Clicks a sort button on the shown window, as the user would.
void clickSortButton(FrmJavaScript& window, const QString& key)
{
    QAction* action = window.sortButton(key);
    QVERIFY(action);
    QWidget* button = window.sortToolbar()->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestFrmJavaScript : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_COMPARE(livePaletteWindows(), 0); }

    void sortToolbar()
    {
        AppliedColours applied;
        FrmJavaScript window(0, applied.callback());
        QToolBar* toolbar = window.findChild<QToolBar*>(QStringLiteral("tbrSortTools"));
        QVERIFY(toolbar);
        QCOMPARE(toolbar, window.sortToolbar());
        QCOMPARE(toolbar->geometry(), QRect(0, 0, 117, 28));

        const QList<QAction*> buttons = toolbar->actions();
        QCOMPARE(buttons.size(), 2);
        const QStringList keys{"Alphabetically", "DotNet"};
        const QStringList toolTips{"Sort alphabetically", "Sort like Visual Studio .NET"};
        const QStringList images{"Back", "Forward"};
        for (int i = 0; i < 2; ++i) {
            QAction* button = buttons[i];
            QCOMPARE(button, window.sortButton(keys[i]));
            QCOMPARE(button->data().toString(), keys[i]);
            QCOMPARE(button->toolTip(), toolTips[i]);
            QVERIFY(button->isCheckable());
            QCOMPARE(button->icon().cacheKey(), toolbarIcon(images[i]).cacheKey());
            QVERIFY(!button->text().isEmpty());
        }
        QVERIFY(buttons[0]->actionGroup());
        QCOMPARE(buttons[0]->actionGroup(), buttons[1]->actionGroup());
        QVERIFY(buttons[0]->actionGroup()->isExclusive());
        QVERIFY(window.sortButton(QStringLiteral("dotnet")) == nullptr);
    }

    void startsInStoredOrder_data()
    {
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("alphabetical") << 0 << true << "aliceblue #F0F8FF" << "yellowgreen #9ACD32";
        QTest::newRow("dotnet") << 1 << false << "black #000000" << "lightpink #FFB6C1";
    }
    void startsInStoredOrder()
    {
        QFETCH(int, sortIndex);
        QFETCH(bool, alphabetical);
        QFETCH(QString, first);
        QFETCH(QString, last);
        AppliedColours applied;
        FrmJavaScript window(sortIndex, applied.callback());
        QCOMPARE(window.isSortedAlphabetically(), alphabetical);
        QCOMPARE(window.sortButton(QStringLiteral("Alphabetically"))->isChecked(), alphabetical);
        QCOMPARE(window.sortButton(QStringLiteral("DotNet"))->isChecked(), !alphabetical);
        QCOMPARE(window.squareToolTip(0), first);
        QCOMPARE(window.squareToolTip(139), last);
        QVERIFY(applied.calls.isEmpty());
    }

    void squarePositions_data()
    {
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("alpha-0-top-left") << 0 << 0 << QRect(0, 28, 17, 17) << "aliceblue #F0F8FF";
        QTest::newRow("alpha-1") << 0 << 1 << QRect(17, 28, 16, 17) << "antiquewhite #FAEBD7";
        QTest::newRow("alpha-6-top-right") << 0 << 6 << QRect(100, 28, 17, 17) << "bisque #FFE4C4";
        QTest::newRow("alpha-7-second-row") << 0 << 7 << QRect(0, 45, 17, 16) << "black #000000";
        QTest::newRow("alpha-139-bottom-right") << 0 << 139 << QRect(100, 345, 17, 16)
                                                << "yellowgreen #9ACD32";
        QTest::newRow("dotnet-0") << 1 << 0 << QRect(0, 28, 17, 17) << "black #000000";
        QTest::newRow("dotnet-39") << 1 << 39 << QRect(67, 111, 16, 17) << "blanchedalmond #FFEBCD";
        QTest::newRow("dotnet-139") << 1 << 139 << QRect(100, 345, 17, 16) << "lightpink #FFB6C1";
    }
    void squarePositions()
    {
        QFETCH(int, sortIndex);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QFETCH(QString, toolTip);
        AppliedColours applied;
        FrmJavaScript window(sortIndex, applied.callback());
        QCOMPARE(window.squareRect(index), rect);
        QCOMPARE(window.squareToolTip(index), toolTip);
    }

    // Seven columns fill the 117 px width and twenty rows run from 28 px to the bottom.
    void squaresTileBelowToolbar()
    {
        AppliedColours applied;
        FrmJavaScript window(0, applied.callback());
        QRegion covered;
        for (int i = 0; i < 140; ++i) {
            const QRect square = window.squareRect(i);
            QVERIFY2(square.width() == 16 || square.width() == 17, qPrintable(QString::number(i)));
            QVERIFY2(square.height() == 16 || square.height() == 17, qPrintable(QString::number(i)));
            QVERIFY2(!covered.intersects(square), qPrintable(QString::number(i)));
            covered += square;
        }
        QCOMPARE(covered, QRegion(0, 28, 117, 361 - 28));
    }

    void sortButtonsSwitchOrder()
    {
        AppliedColours applied;
        FrmJavaScript window(0, applied.callback());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        clickSortButton(window, QStringLiteral("DotNet"));
        QVERIFY(!window.isSortedAlphabetically());
        QCOMPARE(window.squareToolTip(0), QStringLiteral("black #000000"));
        QCOMPARE(window.squareToolTip(139), QStringLiteral("lightpink #FFB6C1"));
        pressSquare(window.squareGrid(), 0);
        QCOMPARE(applied.calls, (QList<Rgb>{Rgb{0, 0, 0}}));

        clickSortButton(window, QStringLiteral("Alphabetically"));
        QVERIFY(window.isSortedAlphabetically());
        QVERIFY(!window.sortButton(QStringLiteral("DotNet"))->isChecked());
        QCOMPARE(window.squareToolTip(0), QStringLiteral("aliceblue #F0F8FF"));
        pressSquare(window.squareGrid(), 0);
        QCOMPARE(applied.calls.last(), (Rgb{0xF0, 0xF8, 0xFF}));
    }

    void clickingPressedButtonKeepsOrder_data()
    {
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<QString>("key");
        QTest::newRow("alphabetical") << 0 << "Alphabetically";
        QTest::newRow("dotnet") << 1 << "DotNet";
    }
    void clickingPressedButtonKeepsOrder()
    {
        QFETCH(int, sortIndex);
        QFETCH(QString, key);
        AppliedColours applied;
        FrmJavaScript window(sortIndex, applied.callback());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList before = allToolTips(window);
        const bool alphabetical = window.isSortedAlphabetically();

        clickSortButton(window, key);
        QCOMPARE(window.isSortedAlphabetically(), alphabetical);
        QVERIFY(window.sortButton(key)->isChecked());
        QCOMPARE(allToolTips(window), before);
        QVERIFY(applied.calls.isEmpty());
    }

    // Whichever order is on display, every square applies the colour it shows.
    void appliedColourIsShownColour_data()
    {
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<QString>("switchTo");
        QTest::newRow("alphabetical") << 0 << QString();
        QTest::newRow("dotnet") << 1 << QString();
        QTest::newRow("alphabetical-then-dotnet") << 0 << "DotNet";
        QTest::newRow("dotnet-then-alphabetical") << 1 << "Alphabetically";
    }
    void appliedColourIsShownColour()
    {
        QFETCH(int, sortIndex);
        QFETCH(QString, switchTo);
        AppliedColours applied;
        FrmJavaScript window(sortIndex, applied.callback());
        if (!switchTo.isEmpty()) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            clickSortButton(window, switchTo);
        }
        const ColourTables& tables = colourTables();
        const bool alphabetical = window.isSortedAlphabetically();
        const auto& entries = alphabetical ? tables.javaScriptEntries : tables.dotNetEntries;
        for (int i = 0; i < 140; ++i) {
            applied.calls.clear();
            pressSquare(window.squareGrid(), i);
            QCOMPARE(applied.calls.size(), 1);
            const Rgb colour = applied.calls.first();
            QCOMPARE(toQColor(colour), window.squareGrid()->squareColour(i));
            QCOMPARE(window.squareToolTip(i), entries[i]);
            const QString code = entries[i].section(QLatin1Char(' '), 1);
            QCOMPARE(toQColor(colour), QColor(code));
        }
    }

    // Two names for one value: the squares apply the same colour, the tooltips differ.
    void sharedValuesApplySameColour_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondName");
        QTest::newRow("aqua-cyan") << 2 << 20 << "aqua" << "cyan";
        QTest::newRow("fuchsia-magenta") << 45 << 79 << "fuchsia" << "magenta";
    }
    void sharedValuesApplySameColour()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, firstName);
        QFETCH(QString, secondName);
        AppliedColours applied;
        FrmJavaScript window(0, applied.callback());
        pressSquare(window.squareGrid(), first);
        pressSquare(window.squareGrid(), second);
        QCOMPARE(applied.calls.size(), 2);
        QCOMPARE(applied.calls[0], applied.calls[1]);
        QCOMPARE(window.squareToolTip(first).section(QLatin1Char(' '), 0, 0), firstName);
        QCOMPARE(window.squareToolTip(second).section(QLatin1Char(' '), 0, 0), secondName);
        QCOMPARE(window.squareToolTip(first).section(QLatin1Char(' '), 1),
                 window.squareToolTip(second).section(QLatin1Char(' '), 1));
    }

    // A press on the toolbar strip above the squares applies nothing.
    void pressOnToolbarAppliesNothing()
    {
        AppliedColours applied;
        FrmJavaScript window(0, applied.callback());
        QCOMPARE(window.squareGrid()->squareAt(QPoint(110, 10)), -1);
        QTest::mousePress(window.squareGrid(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 10));
        QVERIFY(applied.calls.isEmpty());
    }
};

QTEST_MAIN(TestFrmJavaScript)
#include "tst_frmjavascript.moc"
