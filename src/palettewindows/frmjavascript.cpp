// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettewindows/frmjavascript.h"

#include "colour/channeltext.h"
#include "colour/referencetables.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/paletteform.h"
#include "palettewindows/palettelayout.h"
#include "platform/screenfit.h"
#include "platform/toolbaricons.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <utility>

namespace huebix {

namespace {

const QString AlphabeticallyKey = QStringLiteral("Alphabetically");
const QString DotNetKey = QStringLiteral("DotNet");

QColor colourOf(qint32 colourLong)
{
    const Rgb rgb = splitColourLong(colourLong);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

FrmJavaScript::FrmJavaScript(int sortIndex, ApplyColour applyColour)
    : QWidget(nullptr)
    , m_applyColour(std::move(applyColour))
{
    setUpPaletteForm(this, QStringLiteral("frmJavaScript"), QStringLiteral("JavaScript"),
                     JavaScriptClientSize);

    QList<QRect> rects;
    rects.reserve(JavaScriptSquareCount);
    for (int i = 0; i < JavaScriptSquareCount; ++i)
        rects.append(javaScriptSquareRect(i));
    lblJavaScriptColor = new ColourSquareGrid(QStringLiteral("lblJavaScriptColor"), rects, this);
    lblJavaScriptColor->setGeometry(rect());
    lblJavaScriptColor->setAccessibleName(QStringLiteral("JavaScript colours"));
    connect(lblJavaScriptColor, &ColourSquareGrid::squarePressed, this,
            &FrmJavaScript::applySquareColour);

    tbrSortTools = new QToolBar(this);
    tbrSortTools->setObjectName(QStringLiteral("tbrSortTools"));
    tbrSortTools->setMovable(false);
    tbrSortTools->setFloatable(false);
    tbrSortTools->setIconSize(QSize(16, 16));
    tbrSortTools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbrSortTools->setAccessibleName(QStringLiteral("Sort order"));
    tbrSortTools->setGeometry(0, 0, JavaScriptClientSize.width(), JavaScriptToolbarHeight);

    auto* group = new QActionGroup(tbrSortTools);
    group->setExclusive(true);
    const auto addButton = [&](const QString& key, const QString& toolTip, const QString& image) {
        // The text doubles as the accessible name of the picture-only button.
        auto* button = new QAction(toolbarIcon(image), toolTip, group);
        button->setObjectName(key);
        button->setData(key);
        button->setToolTip(toolTip);
        button->setCheckable(true);
        tbrSortTools->addAction(button);
        // Reached by Tab from the squares, so the order can be changed without a mouse.
        tbrSortTools->widgetForAction(button)->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    m_alphabeticallyButton =
        addButton(AlphabeticallyKey, QStringLiteral("Sort alphabetically"), QStringLiteral("Back"));
    m_dotNetButton = addButton(DotNetKey, QStringLiteral("Sort like Visual Studio .NET"),
                               QStringLiteral("Forward"));
    connect(tbrSortTools, &QToolBar::actionTriggered, this,
            &FrmJavaScript::sortButtonTriggered);
    tbrSortTools->raise();

    load(sortIndex);
    // A screen too small for the squares at their size gets them smaller.
    fitWindowToRoom(this);
}

bool FrmJavaScript::isSortedAlphabetically() const
{
    return m_alphabeticallyButton->isChecked();
}

QAction* FrmJavaScript::sortButton(const QString& key) const
{
    if (key == AlphabeticallyKey)
        return m_alphabeticallyButton;
    if (key == DotNetKey)
        return m_dotNetButton;
    return nullptr;
}

QRect FrmJavaScript::squareRect(int index) const
{
    return lblJavaScriptColor->squareRect(index).translated(lblJavaScriptColor->pos());
}

QString FrmJavaScript::squareToolTip(int index) const
{
    return lblJavaScriptColor->squareToolTip(index);
}

void FrmJavaScript::load(int sortIndex)
{
    // The stored sort order is only ever 0 or 1; anything else shows the alphabetical
    // order, so the squares and the colour a press applies always agree.
    if (sortIndex == 1) {
        sortLikeDotNet();
        m_dotNetButton->setChecked(true);
    } else {
        sortAlphabetically();
        m_alphabeticallyButton->setChecked(true);
    }
}

void FrmJavaScript::sortAlphabetically()
{
    const ColourTables& tables = colourTables();
    for (int i = 0; i < JavaScriptSquareCount; ++i)
        lblJavaScriptColor->setSquare(i, colourOf(tables.javaScriptColours[i]),
                                      tables.javaScriptEntries[i]);
}

void FrmJavaScript::sortLikeDotNet()
{
    const ColourTables& tables = colourTables();
    for (int i = 0; i < JavaScriptSquareCount; ++i)
        lblJavaScriptColor->setSquare(i, colourOf(tables.dotNetColours[i]),
                                      tables.dotNetEntries[i]);
}

void FrmJavaScript::sortButtonTriggered(QAction* button)
{
    const QString key = button->data().toString();
    if (key == AlphabeticallyKey)
        sortAlphabetically();
    else if (key == DotNetKey)
        sortLikeDotNet();
}

void FrmJavaScript::applySquareColour(int index)
{
    // The same pressed state picks the table here and the squares on display.
    const ColourTables& tables = colourTables();
    const qint32 colour = isSortedAlphabetically() ? tables.javaScriptColours[index]
                                                   : tables.dotNetColours[index];
    const Rgb rgb = splitColourLong(colour);
    if (m_applyColour)
        m_applyColour(rgb.red, rgb.green, rgb.blue);
}

} // namespace huebix
