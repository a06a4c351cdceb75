// SPDX-License-Identifier: GPL-3.0-or-later
// The selected colour's display, the colour bar, mark selection and the name boxes.
#include "mainwindow/frmmain.h"

#include "colour/channeltext.h"
#include "colourdetails/colourdetailsopener.h"
#include "mainwindow/clipboardcopier.h"
#include "mainwindow/colourannouncer.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/screenpick.h"
#include "mainwindow/valuebox.h"
#include "platform/fixedpalette.h"

#include "colour/referencetables.h"

#include <QLabel>
#include <QScopedValueRollback>

namespace huebix {

void FrmMain::updateColourDisplay(int red, int green, int blue)
{
    // The sample follows the document.
    m_document.setColour(m_document.selectedMark(), Rgb{red, green, blue});

    m_editing->showValues(Rgb{red, green, blue});

    lblColorBar->showShadesOf(Rgb{red, green, blue});

    m_copier->showCode(Rgb{red, green, blue});

    m_marks->noteColourEdited(m_document.selectedMark());
    // The Colour Details window follows in the same event.
    m_colourDetails->refresh();
    m_announcer->colourShown(m_document.selectedMark(), Rgb{red, green, blue});
}

QString FrmMain::spokenSelectedColour() const
{
    const int s = m_document.selectedMark();
    return spokenColour(m_document.colour(s), m_document.name(s), m_marks->isNameHighlighted(s));
}

void FrmMain::colourBarClicked(int index)
{
    // Read before setting: every set refreshes the display and rewrites the bar.
    const Rgb c = lblColorBar->cell(index);
    setScrollBars(c.red, c.green, c.blue);
}

void FrmMain::selectMark(int index)
{
    const auto noHighlights = m_marks->suspendNameHighlights();
    {
        const auto colourChanges = m_editing->suspendColourChanges();
        m_document.selectMark(index);
        const Rgb c = m_document.colour(index);
        setScrollBars(c.red, c.green, c.blue);
        m_marks->enablePickOn(index, m_screenPick->sampleToolTip());
    }
    const Rgb shown = scrollBarColour();
    updateColourDisplay(shown.red, shown.green, shown.blue);
}

MarkNameTable FrmMain::shownNames() const
{
    return m_document.names();
}

} // namespace huebix
