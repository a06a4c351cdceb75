// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/palettehistory.h"

#include "mainwindow/palettestep.h"

#include <QScopedValueRollback>
#include <QUndoStack>
#include <chrono>

namespace huebix {

namespace {
// Key or page steps on one bar closer together than this are one step.
constexpr qint64 RunPauseMs = 1000;

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

PaletteHistory::PaletteHistory(PaletteDocument& document, Apply apply, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_apply(std::move(apply))
    , m_stack(new QUndoStack(this))
    , m_clock(steadyMilliseconds)
{
    m_stack->setObjectName(QStringLiteral("paletteHistory"));
    m_baseline = m_document.marks();
}

PaletteHistory::~PaletteHistory() = default;

PaletteHistory::Gesture PaletteHistory::gesture(Kind kind)
{
    if (m_applying)
        return Gesture(nullptr);
    if (m_gestureDepth == 0) {
        // A name being typed is a step of its own, before what this gesture does.
        flushNameEdit();
        m_gestureKind = kind;
    }
    ++m_gestureDepth;
    return Gesture(this);
}

void PaletteHistory::endGesture()
{
    if (--m_gestureDepth > 0)
        return;
    record(m_gestureKind);
}

void PaletteHistory::beginNameEdit(int mark)
{
    flushNameEdit();
    m_nameMark = mark;
}

void PaletteHistory::endNameEdit()
{
    flushNameEdit();
    m_nameMark = -1;
}

void PaletteHistory::flushNameEdit()
{
    if (m_nameMark != -1 && m_gestureDepth == 0)
        record(Kind::Single);
}

void PaletteHistory::endDrag()
{
    m_dragOpen = false;
}

void PaletteHistory::record(Kind kind)
{
    const PaletteMarks now = m_document.marks();
    if (now == m_baseline)
        return;
    const StepChange change = describeChange(m_baseline, now);
    const qint64 time = m_clock();
    bool joins = false;
    if (kind != Kind::Single && change.bar != -1 && m_last.valid && m_last.kind == kind && m_last.mark == change.mark
        && m_last.bar == change.bar && m_stack->index() == m_stack->count()) {
        joins = kind == Kind::BarDrag ? m_dragOpen : time - m_last.time < RunPauseMs;
    }
    const int countBefore = m_stack->count();
    {
        const QScopedValueRollback<bool> pushing(m_pushing, true);
        m_stack->push(new PaletteStep(*this, change, m_baseline, now, kind != Kind::Single, joins));
    }
    m_baseline = now;
    // A run that came back to where it started is no step at all: the stack drops it.
    m_last = Last{!(joins && m_stack->count() < countBefore), kind, change.mark, change.bar, time};
    m_dragOpen = kind == Kind::BarDrag;
}

void PaletteHistory::apply(const PaletteMarks& marks, int mark)
{
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        m_apply(marks, mark);
    }
    m_baseline = m_document.marks();
    if (!m_pushing)
        m_last.valid = false;
}

void PaletteHistory::clear()
{
    m_stack->clear();
    m_baseline = m_document.marks();
    m_last.valid = false;
    m_dragOpen = false;
}

void PaletteHistory::setClean()
{
    flushNameEdit();
    m_stack->setClean();
    m_last.valid = false;
}

void PaletteHistory::resetClean()
{
    m_stack->resetClean();
}

void PaletteHistory::undo()
{
    flushNameEdit();
    m_stack->undo();
}

void PaletteHistory::redo()
{
    flushNameEdit();
    m_stack->redo();
}

void PaletteHistory::setIndex(int index)
{
    flushNameEdit();
    m_stack->setIndex(index);
}

} // namespace huebix
