// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/standalonepick.h"

#include "mainwindow/commandline.h"
#include "mainwindow/picksession.h"
#include "platform/displayprobe.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huebix {

StandalonePick::StandalonePick(DisplayService& display, PickFormat format, QString customTemplate, std::FILE* out,
                               std::FILE* err, QObject* parent)
    : QObject(parent)
    , m_session(new PickSession(display, this))
    , m_format(format)
    , m_customTemplate(std::move(customTemplate))
    , m_out(out)
    , m_err(err)
{
    m_session->setCodeText([this](const Rgb& colour) { return pickFormatText(m_format, colour, m_customTemplate); });
    connect(m_session, &PickSession::finished, this, [this](const PickResult& result) { finished(result); });
    m_serveLimit.setSingleShot(true);
    m_serveLimit.setInterval(ServeLimitMs);
    connect(&m_serveLimit, &QTimer::timeout, this, [this] { emit done(PickTakenStatus); });
}

void StandalonePick::start()
{
    m_session->start();
}

void StandalonePick::finished(const PickResult& result)
{
    switch (result.outcome) {
    case PickResult::Outcome::Picked: break;
    case PickResult::Outcome::Cancelled: emit done(PickCancelledStatus); return;
    case PickResult::Outcome::Failed:
        std::fputs(result.throughDesktop ? "huebix: the desktop's colour picker could not pick a colour.\n"
                                         : "huebix: could not take the pointer and the keyboard for the pick: "
                                           "another program holds them.\n",
                   m_err);
        emit done(PickUnusableStatus);
        return;
    case PickResult::Outcome::Unavailable:
        std::fputs("huebix: this desktop lets no program read the screen, and its colour picker "
                   "(xdg-desktop-portal) did not answer.\n",
                   m_err);
        emit done(PickUnusableStatus);
        return;
    }

    const QString code = pickFormatText(m_format, result.colour, m_customTemplate);
    // At once: a script waiting for the line goes on while the clipboard is still served.
    std::fputs(qPrintable(code + QLatin1Char('\n')), m_out);
    std::fflush(m_out);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(code, QClipboard::Clipboard);
    if (clipboardManagerRunning() || !clipboard->ownsClipboard()) {
        // A clipboard manager keeps the code after the program leaves; where the clipboard
        // cannot be owned at all, staying would serve nobody.
        emit done(PickTakenStatus);
        return;
    }
    m_serving = true;
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            clipboardChanged();
    });
    m_serveLimit.start();
}

void StandalonePick::clipboardChanged()
{
    if (m_serving && !QGuiApplication::clipboard()->ownsClipboard()) {
        m_serving = false;
        m_serveLimit.stop();
        emit done(PickTakenStatus);
    }
}

} // namespace huebix
