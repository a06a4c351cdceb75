// SPDX-License-Identifier: GPL-3.0-or-later
#include "paletteprobe.h"

#include "colour/referencetables.h"
#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"

#include <QHelpEvent>
#include <QToolTip>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

enum class Form { Websafe, Failsafe, JavaScript };

std::unique_ptr<QWidget> makeForm(Form form, AppliedColours& applied)
{
    switch (form) {
    case Form::Websafe:
        return std::make_unique<FrmWebsafe>(applied.callback());
    case Form::Failsafe:
        return std::make_unique<FrmFailsafe>(applied.callback());
    case Form::JavaScript:
        return std::make_unique<FrmJavaScript>(0, applied.callback());
    }
    return nullptr;
}

QString arrayName(Form form)
{
    switch (form) {
    case Form::Websafe:
        return QStringLiteral("lblWebsafeColor");
    case Form::Failsafe:
        return QStringLiteral("lblFailsafeColor");
    case Form::JavaScript:
        return QStringLiteral("lblJavaScriptColor");
    }
    return QString();
}

void addFormRows()
{
    QTest::addColumn<Form>("form");
    QTest::newRow("websafe") << Form::Websafe;
    QTest::newRow("failsafe") << Form::Failsafe;
    QTest::newRow("javascript") << Form::JavaScript;
}

// A "#RRGGBB" text as the colour it names.
Rgb parseCode(const QString& code)
{
    const QColor colour(code);
    return Rgb{colour.red(), colour.green(), colour.blue()};
}

} // namespace

class TestReferencePalettes : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        QToolTip::hideText();
        QTRY_COMPARE(livePaletteWindows(), 0);
    }

    void formProperties_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<int>("squares");
        QTest::newRow("websafe") << Form::Websafe << "frmWebsafe" << "Websafe" << QSize(756, 126) << 216;
        QTest::newRow("failsafe") << Form::Failsafe << "frmFailsafe" << "Failsafe" << QSize(756, 47) << 16;
        QTest::newRow("javascript") << Form::JavaScript << "frmJavaScript" << "JavaScript"
                                    << QSize(117, 361) << 140;
    }
    void formProperties()
    {
        QFETCH(Form, form);
        QFETCH(QString, formName);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(int, squares);
        AppliedColours applied;
        const auto window = makeForm(form, applied);

        QCOMPARE(window->objectName(), formName);
        QCOMPARE(window->property("huebixForm"), QVariant(true));
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->size(), clientSize);
        QCOMPARE(window->minimumSize(), clientSize);
        QCOMPARE(window->maximumSize(), clientSize);
        QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(window->autoFillBackground());

        auto* grid = window->findChild<ColourSquareGrid*>(arrayName(form));
        QVERIFY(grid);
        QCOMPARE(grid->squareCount(), squares);
        QVERIFY(!grid->accessibleName().isEmpty());
        QVERIFY(applied.calls.isEmpty());
    }

    void websafeSquares_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("0-bottom-left-black") << 0 << 0 << 5 << "#000000";
        QTest::newRow("1-blue-one-step-up") << 1 << 0 << 4 << "#000033";
        QTest::newRow("5-top-left-blue") << 5 << 0 << 0 << "#0000FF";
        QTest::newRow("6-next-green-block") << 6 << 6 << 5 << "#003300";
        QTest::newRow("36-red-one-step-right") << 36 << 1 << 5 << "#330000";
        QTest::newRow("60-mixed") << 60 << 25 << 5 << "#33CC00";
        QTest::newRow("210-bottom-right-yellow") << 210 << 35 << 5 << "#FFFF00";
        QTest::newRow("215-top-right-white") << 215 << 35 << 0 << "#FFFFFF";
    }
    void websafeSquares()
    {
        QFETCH(int, index);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, toolTip);
        AppliedColours applied;
        FrmWebsafe window(applied.callback());

        QCOMPARE(window.squareRect(index), QRect(21 * column, 21 * row, 21, 21));
        QCOMPARE(window.squareToolTip(index), toolTip);
        QCOMPARE(window.squareGrid()->squareColour(index), QColor(toolTip));

        pressSquare(window.squareGrid(), index);
        QCOMPARE(applied.calls, QList<Rgb>{parseCode(toolTip)});
    }

    // Every square of the websafe grid has its own place: together they fill the window.
    void websafeSquaresTileTheWindow()
    {
        AppliedColours applied;
        FrmWebsafe window(applied.callback());
        QRegion covered;
        for (int i = 0; i < 216; ++i) {
            const QRect square = window.squareRect(i);
            QCOMPARE(square.size(), QSize(21, 21));
            QVERIFY2(!covered.intersects(square), qPrintable(QString::number(i)));
            covered += square;
        }
        QCOMPARE(covered, QRegion(window.rect()));
    }

    void failsafeSquares_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("0-black") << 0 << 0 << "#000000";
        QTest::newRow("1-purple") << 1 << 47 << "#800080";
        QTest::newRow("3-teal-rounds-up") << 3 << 142 << "#008080";
        QTest::newRow("9-blue") << 9 << 425 << "#0000FF";
        QTest::newRow("14-silver") << 14 << 661 << "#C0C0C0";
        QTest::newRow("15-white") << 15 << 708 << "#FFFFFF";
    }
    void failsafeSquares()
    {
        QFETCH(int, index);
        QFETCH(int, left);
        QFETCH(QString, toolTip);
        AppliedColours applied;
        FrmFailsafe window(applied.callback());

        const QRect square = window.squareRect(index);
        QCOMPARE(square.left(), left);
        QCOMPARE(square.top(), 0);
        QCOMPARE(square.height(), 47);
        QCOMPARE(window.squareToolTip(index), toolTip);
        QCOMPARE(window.squareGrid()->squareColour(index), QColor(toolTip));

        pressSquare(window.squareGrid(), index);
        QCOMPARE(applied.calls, QList<Rgb>{parseCode(toolTip)});
    }

    // Neighbours overlap (by one pixel, the rounded 12 twips) and the later square lies
    // on top; the row spans the window from edge to edge.
    void failsafeSquaresOverlapTheirNeighbours()
    {
        AppliedColours applied;
        FrmFailsafe window(applied.callback());
        QCOMPARE(window.squareRect(0).left(), 0);
        QCOMPARE(window.squareRect(15).right(), 755);
        for (int i = 0; i < 16; ++i) {
            const QRect square = window.squareRect(i);
            QVERIFY2(square.width() == 48 || square.width() == 49, qPrintable(QString::number(i)));
            if (i == 15)
                continue;
            const QRect next = window.squareRect(i + 1);
            QCOMPARE(square.intersected(next).width(), 1);

            applied.calls.clear();
            QTest::mousePress(window.squareGrid(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(next.left(), 20));
            QCOMPARE(applied.calls,
                     QList<Rgb>{parseCode(colourTables().failsafeCodes[i + 1])});
        }
    }

    // The colour applied is the table entry of the square's position, and it is the
    // colour the square shows and its tooltip names.
    void everySquareAppliesItsColour_data() { addFormRows(); }
    void everySquareAppliesItsColour()
    {
        QFETCH(Form, form);
        AppliedColours applied;
        const auto window = makeForm(form, applied);
        auto* grid = window->findChild<ColourSquareGrid*>(arrayName(form));
        QVERIFY(grid);
        const ColourTables& tables = colourTables();
        for (int i = 0; i < grid->squareCount(); ++i) {
            applied.calls.clear();
            pressSquare(grid, i);
            QCOMPARE(applied.calls.size(), 1);
            const Rgb colour = applied.calls.first();
            QCOMPARE(toQColor(colour), grid->squareColour(i));
            const QString toolTip = grid->squareToolTip(i);
            QCOMPARE(parseCode(toolTip.mid(toolTip.indexOf(QLatin1Char('#')))), colour);
            if (form == Form::Websafe)
                QCOMPARE(colour, tables.websafeChannels[i]);
            else if (form == Form::Failsafe)
                QCOMPARE(toolTip, tables.failsafeCodes[i]);
            else
                QCOMPARE(toolTip, tables.javaScriptEntries[i]);
        }
    }

    void onlyLeftPressApplies_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("action");
        for (const auto& [form, name] : {std::pair{Form::Websafe, "websafe"},
                                         std::pair{Form::Failsafe, "failsafe"},
                                         std::pair{Form::JavaScript, "javascript"}}) {
            for (const char* action : {"right-press", "middle-press", "left-release", "move"})
                QTest::addRow("%s-%s", name, action) << form << QString::fromLatin1(action);
        }
    }
    void onlyLeftPressApplies()
    {
        QFETCH(Form, form);
        QFETCH(QString, action);
        AppliedColours applied;
        const auto window = makeForm(form, applied);
        auto* grid = window->findChild<ColourSquareGrid*>(arrayName(form));
        QVERIFY(grid);
        const QPoint centre = grid->squareRect(3).center();

        if (action == QLatin1String("right-press"))
            QTest::mousePress(grid, Qt::RightButton, Qt::NoModifier, centre);
        else if (action == QLatin1String("middle-press"))
            QTest::mousePress(grid, Qt::MiddleButton, Qt::NoModifier, centre);
        else if (action == QLatin1String("left-release"))
            QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, centre);
        else
            QTest::mouseMove(grid, centre);
        QVERIFY(applied.calls.isEmpty());
    }

    // Hovering a square shows that square's tooltip.
    void hoverShowsSquareToolTip_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("websafe-5") << Form::Websafe << 5 << "#0000FF";
        QTest::newRow("failsafe-1") << Form::Failsafe << 1 << "#800080";
        QTest::newRow("javascript-0") << Form::JavaScript << 0 << "aliceblue #F0F8FF";
    }
    void hoverShowsSquareToolTip()
    {
        QFETCH(Form, form);
        QFETCH(int, index);
        QFETCH(QString, toolTip);
        AppliedColours applied;
        const auto window = makeForm(form, applied);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* grid = window->findChild<ColourSquareGrid*>(arrayName(form));
        QVERIFY(grid);

        const QPoint position = grid->squareRect(index).center();
        QHelpEvent help(QEvent::ToolTip, position, grid->mapToGlobal(position));
        QApplication::sendEvent(grid, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), toolTip);
    }
};

QTEST_MAIN(TestReferencePalettes)
#include "tst_referencepalettes.moc"
