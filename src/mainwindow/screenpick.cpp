// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/screenpick.h"

#include "mainwindow/coloursample.h"
#include "mainwindow/framepacer.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/pickloupe.h"
#include "mainwindow/picktexts.h"
#include "colour/codeformats.h"
#include "mainwindow/unexpectederror.h"
#include "platform/messageboxservice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace huebix {

namespace {

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

} // namespace

ScreenPick::ScreenPick(DisplayService& display, MessageBoxService& messages, QWidget* window, QWidget* area,
                       const std::array<ColourSample*, MarkCount>& samples, const std::array<QScrollBar*, 3>& bars)
    : QObject(window)
    , m_display(display)
    , m_messages(messages)
    , m_window(window)
    , m_loupe(std::make_unique<PickLoupe>())
    , m_codeText([](const Rgb& colour) { return formatCodeText(HtmlHex, colour, QString()); })
    , m_moves([this](QPointF position) { readPixelsAt(position.toPoint()); })
    , m_bars{bars[0], bars[1], bars[2]}
{
    auto* preview = new QLabel(area);
    preview->setObjectName(QStringLiteral("picPick"));
    preview->setGeometry(mainlayout::RightLeft, mainlayout::LowerTop, mainlayout::RightWidth, 66);
    preview->setAccessibleName(QStringLiteral("Colour under the pointer"));
    preview->setAutoFillBackground(true);
    preview->hide();
    m_preview = preview;
    m_magnifier = new PickMagnifier(preview);
    const int margin = (preview->height() - m_magnifier->height()) / 2;
    m_magnifier->move(preview->width() - m_magnifier->width() - margin, margin);

    for (ColourSample* sample : samples) {
        connect(sample, &ColourSample::mousePressed, this,
                guarded([this, sample](QMouseEvent* event) { samplePressed(sample, event); }));
        // A move only notes the position; its read skips its own failures (readPixelsAt).
        connect(sample, &ColourSample::mouseMoved, this, [this](QMouseEvent* event) { sampleMoved(event); });
        connect(sample, &ColourSample::mouseReleased, this,
                guarded([this](QMouseEvent* event) { sampleReleased(event); }));
        connect(sample, &ColourSample::keyPressed, this,
                guarded([this](QKeyEvent* event) { sampleKeyPressed(event); }));
    }
    // A window hidden in the middle of a pick (closing after an error) ends the pick.
    m_window->installEventFilter(this);
}

ScreenPick::~ScreenPick()
{
    // The window's controls may be gone already: only the application-wide state is put back.
    if (m_overrideCursor)
        QGuiApplication::restoreOverrideCursor();
    if (m_sample) {
        m_sample->releaseKeyboard();
        m_sample->releaseMouse();
    }
}

bool ScreenPick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Hide && isPicking())
        endPick();
    // The wheel goes to whatever lies under the pointer, the mouse grab notwithstanding.
    if (event->type() == QEvent::Wheel && isPicking() && watched->isWidgetType()) {
        runGuarded([&] { sampleWheelTurned(static_cast<QWheelEvent*>(event)); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenPick::setCodeText(std::function<QString(const Rgb&)> codeText)
{
    m_codeText = std::move(codeText);
}

QString ScreenPick::sampleToolTip() const
{
    // Where the desktop's own picker does the picking a click is all it takes.
    if (m_display.picksThroughDesktop())
        return ClickPickToolTip;
    return DragPickToolTip;
}

void ScreenPick::samplePressed(ColourSample* sample, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || isPicking())
        return;
    if (m_display.picksThroughDesktop()) {
        pickThroughDesktop();
        return;
    }
    const std::optional<QPoint> position = m_display.pointerAt(event->globalPosition());
    beginPick(sample, position.value_or(QPoint()), position.has_value());
}

void ScreenPick::sampleMoved(QMouseEvent* event)
{
    if (!isPicking() || event->buttons() != Qt::LeftButton)
        return;
    // A move beyond every screen, or whose position cannot be learnt, keeps the last
    // position and its colour.
    std::optional<QPoint> position;
    try {
        position = m_display.pointerAt(event->globalPosition());
    } catch (...) {
    }
    if (!position)
        return;
    m_position = *position;
    m_hasPosition = true;
    m_moves.post(QPointF(m_position));
}

void ScreenPick::sampleReleased(QMouseEvent* event)
{
    if (!isPicking() || event->button() != Qt::LeftButton)
        return;
    // The last move's position is read before it is applied; the release point is not read.
    m_moves.flush();
    const bool apply = m_readDuringPick;
    endPick();
    if (apply)
        emit colourPicked(m_colour);
}

void ScreenPick::sampleKeyPressed(QKeyEvent* event)
{
    if (!isPicking()) {
        event->ignore();
        return;
    }
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Escape: endPick(); break;
    case Qt::Key_Left: movePointer(QPoint(-step, 0)); break;
    case Qt::Key_Right: movePointer(QPoint(step, 0)); break;
    case Qt::Key_Up: movePointer(QPoint(0, -step)); break;
    case Qt::Key_Down: movePointer(QPoint(0, step)); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomBy(1); break;
    case Qt::Key_Minus: zoomBy(-1); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void ScreenPick::sampleWheelTurned(QWheelEvent* event)
{
    // One step a notch; wheels of finer resolution add up to notches.
    m_wheelAngle += event->angleDelta().y();
    const int notches = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        zoomBy(notches);
    event->accept();
}

void ScreenPick::zoomBy(int steps)
{
    // The new zoom needs more or fewer pixels around the same position.
    const bool zoomed = m_magnifier->stepZoom(steps);
    m_loupe->setZoom(m_magnifier->zoom());
    if (zoomed && m_hasPosition)
        m_moves.post(QPointF(m_position));
}

void ScreenPick::beginPick(ColourSample* sample, QPoint position, bool onScreen)
{
    m_sample = sample;
    m_position = position;
    m_hasPosition = onScreen;
    m_wheelAngle = 0;
    m_readDuringPick = false;
    m_focusBefore = QApplication::focusWidget();
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    m_overrideCursor = true;
    sample->grabMouse();
    qApp->installEventFilter(this);
    // The arrow keys and Escape reach the sample wherever the keyboard focus was.
    sample->grabKeyboard();
    m_magnifier->clear();
    showPreview(true);
    m_moves.setFrameInterval(FramePacer::frameIntervalOf(sample));
    // The preview shows the pixel under the press at once, before the first move.
    if (onScreen)
        m_moves.post(QPointF(position));
}

void ScreenPick::endPick()
{
    m_moves.discard();
    qApp->removeEventFilter(this);
    m_loupe->clear();
    showPreview(false);
    if (m_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    if (m_sample) {
        m_sample->releaseKeyboard();
        m_sample->releaseMouse();
    }
    m_sample = nullptr;
    // Hiding a focused scroll bar moved the focus away: give it back.
    if (m_focusBefore && m_focusBefore->isVisible() && QApplication::focusWidget() != m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    m_focusBefore = nullptr;
}

void ScreenPick::showPreview(bool shown)
{
    if (!shown && m_preview)
        m_preview->hide();
    for (const QPointer<QWidget>& bar : m_bars) {
        if (bar)
            bar->setVisible(!shown);
    }
    if (shown && m_preview)
        m_preview->show();
}

void ScreenPick::readPixelsAt(QPoint position)
{
    try {
        // One read serves the loupe, which shows more, and the view in picPick.
        const int radius = std::max(m_magnifier->radius(), m_loupe->radius());
        const int side = 2 * radius + 1;
        const std::optional<QImage> pixels = m_display.pixelsAround(position, radius);
        if (!pixels || pixels->width() != side || pixels->height() != side)
            return; // no screen under the pointer: the last colour read stays
        const QColor colour = pixels->pixelColor(radius, radius);
        m_colour = Rgb{colour.red(), colour.green(), colour.blue()};
        m_readDuringPick = true;
        setBackground(m_preview, colour);
        const auto around = [&](int r) { return pixels->copy(radius - r, radius - r, 2 * r + 1, 2 * r + 1); };
        m_magnifier->setPixels(around(m_magnifier->radius()));
        m_loupe->showAt(around(m_loupe->radius()), position, m_codeText(m_colour));
    } catch (...) {
        // A failed read is skipped like a failed move: the last colour read stays.
    }
}

void ScreenPick::movePointer(QPoint devicePixels)
{
    if (!m_hasPosition)
        return;
    const std::optional<QPoint> moved = m_display.movePointer(m_position, devicePixels);
    if (!moved)
        return;
    // Read the new position even where moving the pointer reports no move of its own.
    m_position = *moved;
    m_moves.post(QPointF(m_position));
}

void ScreenPick::pickThroughDesktop()
{
    if (m_desktopPickPending)
        return;
    m_desktopPickPending = true;
    m_display.pickThroughDesktop(this, [this](const DesktopPick& answer) {
        runGuarded([&] { applyDesktopPick(answer); });
    });
}

void ScreenPick::applyDesktopPick(const DesktopPick& answer)
{
    m_desktopPickPending = false;
    switch (answer.outcome) {
    case DesktopPick::Outcome::Picked:
        m_colour = Rgb{answer.colour.red(), answer.colour.green(), answer.colour.blue()};
        setBackground(m_preview, answer.colour);
        emit colourPicked(m_colour);
        break;
    case DesktopPick::Outcome::Cancelled:
        break;
    case DesktopPick::Outcome::Failed:
        m_messages.show(m_window, DesktopPickFailedMessage, MessageTitle,
                                          MessageIcon::Exclamation, MessageButtons::Ok);
        break;
    case DesktopPick::Outcome::Unavailable:
        m_messages.show(m_window, NoDesktopPickerMessage, MessageTitle,
                                          MessageIcon::Exclamation, MessageButtons::Ok);
        break;
    }
}

} // namespace huebix
