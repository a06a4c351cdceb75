// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/pickformats.h"

#include <QObject>
#include <QTimer>
#include <cstdio>

namespace huebix {

class DisplayService;
class PickSession;
struct PickResult;

// `huebix --pick` without a main window: one pick by click, the code printed on standard
// output and put on the clipboard. As xclip does, the program then stays, with no window, to
// hand the code to whoever pastes it, until another program owns the clipboard, or leaves at
// once when a clipboard manager runs (Qt hands the content over to it on the way out). It
// never serves longer than ServeLimitMs.
class StandalonePick : public QObject {
    Q_OBJECT
public:
    static constexpr int ServeLimitMs = 10 * 60 * 1000;

    StandalonePick(DisplayService& display, PickFormat format, QString customTemplate, std::FILE* out,
                   std::FILE* err, QObject* parent = nullptr);

    // Starts the pick; done follows once.
    void start();

signals:
    // The program's exit status: taken 0, cancelled 1, no pick possible 2.
    void done(int status);

private:
    void finished(const PickResult& result);
    void clipboardChanged();

    PickSession* m_session;
    PickFormat m_format;
    QString m_customTemplate;
    std::FILE* m_out;
    std::FILE* m_err;
    QTimer m_serveLimit;
    bool m_serving = false;
};

} // namespace huebix
