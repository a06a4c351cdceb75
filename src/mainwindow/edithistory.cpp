// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/edithistory.h"

#include "mainwindow/editingpanel.h"
#include "mainwindow/frmhistory.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/unexpectederror.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace huebix {

EditHistory::EditHistory(PaletteDocument& document, PaletteHistory::Apply apply, QWidget* window)
    : QObject(window)
    , m_owner(window)
    , m_steps(new PaletteHistory(document, std::move(apply), this))
{
}

EditHistory::~EditHistory()
{
    // A window of its own, as the palette windows are; it shows this history.
    delete m_window;
}

void EditHistory::addToEditMenu(QMenu* edit)
{
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEditSeparator2"));
    // The texts say what will be undone or redone ("Undo Colour of Mark 1"). Both go through
    // the history, so a name being typed becomes a step first.
    QUndoStack* stack = m_steps->stack();
    QAction* undo = stack->createUndoAction(m_owner, QStringLiteral("&Undo"));
    disconnect(undo, &QAction::triggered, stack, &QUndoStack::undo);
    undo->setObjectName(QStringLiteral("mnuEditUndo"));
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(undo, &QAction::triggered, this, guarded([this](bool) { m_steps->undo(); }));

    QAction* redo = stack->createRedoAction(m_owner, QStringLiteral("&Redo"));
    disconnect(redo, &QAction::triggered, stack, &QUndoStack::redo);
    redo->setObjectName(QStringLiteral("mnuEditRedo"));
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    connect(redo, &QAction::triggered, this, guarded([this](bool) { m_steps->redo(); }));

    auto* history = new QAction(QStringLiteral("&History..."), m_owner);
    history->setObjectName(QStringLiteral("mnuEditHistory"));
    connect(history, &QAction::triggered, this, guarded([this](bool) { showWindow(); }));

    edit->addAction(undo);
    edit->addAction(redo);
    edit->addAction(history);
}

void EditHistory::follow(EditingPanel& editing, MarksRow& marks)
{
    connect(&editing, &EditingPanel::setStarted, this, [this] { m_set.emplace(m_steps->gesture()); });
    connect(&editing, &EditingPanel::setFinished, this, [this] { m_set.reset(); });
    connect(&editing, &EditingPanel::dragFinished, m_steps, &PaletteHistory::endDrag);
    connect(&marks, &MarksRow::nameEditStarted, m_steps, &PaletteHistory::beginNameEdit);
    connect(&marks, &MarksRow::nameEditFinished, m_steps, [this] { m_steps->endNameEdit(); });
}

FrmHistory* EditHistory::window() const
{
    return m_window;
}

void EditHistory::showWindow()
{
    if (!m_window)
        m_window = new FrmHistory(m_steps->stack());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace huebix
