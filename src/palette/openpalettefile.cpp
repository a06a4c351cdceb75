// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/openpalettefile.h"
#include "palette/paletteexchange.h"
#include "palette/regularfile.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace huebix {

namespace {

// What the reading thread and the waiting one share. The reader holds its own reference,
// so an abandoned read keeps this alive until it ends, and never reaches back.
struct SharedRead {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    PaletteFileRead result;
};

// A palette read takes well under a millisecond: waiting this long for it without the event
// loop keeps every ordinary Open as it always was, and nobody sees the pause.
constexpr std::chrono::milliseconds QuietWait{50};
// How often the event loop looks whether a slow read has finished.
constexpr std::chrono::milliseconds PollInterval{20};

} // namespace

PaletteFileRead openPaletteFile(const QString& path)
{
    PaletteFileRead read;
    QFile file;
    if (!openRegularFileForReading(file, path))
        return read;
    BoundedRead bounded = readBoundedFile(file);
    file.close();
    if (bounded.readError)
        return read;
    if (bounded.tooLarge) {
        read.outcome = PaletteFileRead::Outcome::TooLarge;
        return read;
    }
    read.outcome = PaletteFileRead::Outcome::Read;
    read.bytes = std::move(bounded.bytes);
    return read;
}

PaletteFileRead openPaletteFileWithin(const QString& path, std::chrono::milliseconds deadline)
{
    auto shared = std::make_shared<SharedRead>();
    // The thread gets a copy of the path and its own share of the result, nothing else.
    std::thread reader([shared, path = QString(path)]() mutable {
        PaletteFileRead result = openPaletteFile(path);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(result);
        shared->done = true;
        shared->finished.notify_all();
    });
    reader.detach();

    const QDeadlineTimer expiry(deadline);
    {
        std::unique_lock<std::mutex> lock(shared->mutex);
        const auto quiet = std::min(QuietWait, deadline);
        if (shared->finished.wait_for(lock, quiet, [&] { return shared->done; }))
            return std::move(shared->result);
    }

    // A slow read: the event loop runs until the read ends or the deadline passes.
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        bool done = false;
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            done = shared->done;
        }
        if (done || expiry.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec();
    poll.stop();

    const std::lock_guard<std::mutex> lock(shared->mutex);
    if (!shared->done)
        return PaletteFileRead{};
    return std::move(shared->result);
}

} // namespace huebix
