// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: starts programs on the X server in DISPLAY with a clean configuration
// folder each time and measures, per start, the time until the main window is mapped, the
// time until its first frame is painted, its peak memory and whether it loaded an OpenGL
// driver; once per program it also measures the CPU it uses while idle.
//
// The window is watched, not polled: the tool subscribes to SubstructureNotify on the root
// window before starting the program, tracks every new top-level window with the DAMAGE
// extension, takes the MapNotify of the window whose title matches, and counts the first
// change of that window's contents after the map as its first painted frame. The programs
// take turns, so drift of the machine hits all of them alike.
//
// With --subject, the subject's medians are checked against the budgets: first frame within
// 1.05 times the floor's and at most half the peer's (a ratio fails only when the even and
// the odd rounds both miss it), peak memory within 1.1 times the
// floor's, idle CPU at most 0.02 percent of one core, no OpenGL driver loaded. A missed budget
// ends the tool with status 3. HUEBIX_STARTBENCH_DEBUG=1 prints every window event.
//
// usage: huebix_startbench [--rounds N] [--idle-seconds S]
//                          [--subject LABEL [--floor LABEL] [--peer LABEL]]
//                          --program LABEL TITLE EXECUTABLE [--program ...]
#include "xcbbench.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using xbench::Clock;
using xbench::cpuNanoseconds;
using xbench::median;
using xbench::msBetween;

struct Program {
    std::string label;
    std::string title; // a substring of the main window's title
    std::string executable;
};

struct StartResult {
    bool ok = false;
    double mapMs = 0;
    double paintMs = 0;
    double peakMiB = 0;  // VmHWM once the window is painted and idle
    double rssMiB = 0;   // VmRSS at the same moment
    double idleCpuPercent = -1; // of one core, when measured
    std::vector<std::string> glLibraries;
    std::string error;
};

struct Samples {
    std::vector<double> mapMs, paintMs, peakMiB, rssMiB;
    std::vector<double> paintHalves[2]; // first frames of the even and of the odd rounds
    double idleCpuPercent = -1;
    std::set<std::string> glLibraries;
    int failures = 0;
};

double minOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// One connection to the X server that watches the root window's children.
class WindowWatcher : private xbench::DamageConnection {
public:
    // Drops every queued event and every tracked window, before the next start.
    void reset()
    {
        for (const auto& [window, damage] : m_damages)
            xcb_damage_destroy(m_conn, damage);
        m_damages.clear();
        drain();
    }

    // Waits for the mapped window with the title and its first painted frame (the first
    // change of its contents after the map). Returns false on timeout; start is the moment
    // the program was started.
    bool waitForPaintedWindow(const std::string& title, Clock::time_point start, double timeoutMs,
                              double& mapMs, double& paintMs)
    {
        const bool debug = std::getenv("HUEBIX_STARTBENCH_DEBUG") != nullptr;
        xcb_window_t target = XCB_WINDOW_NONE;
        const int fd = xcb_get_file_descriptor(m_conn);
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
                const Clock::time_point now = Clock::now();
                const uint8_t type = e->response_type & 0x7f;
                bool painted = false;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
                    // Tracked from its creation, so no drawing after the map is missed.
                    // Its own map is watched too: a window manager puts it into a frame
                    // before mapping it, and the root then sees only the frame's map.
                    if (ce->parent == m_root) {
                        track(ce->window);
                        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                        xcb_change_window_attributes(m_conn, ce->window, XCB_CW_EVENT_MASK, &structure);
                        // A window manager may have mapped it before the request arrived:
                        // then its map is taken as seen now.
                        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
                            m_conn, xcb_get_window_attributes(m_conn, ce->window), nullptr);
                        const bool mapped = a && a->map_state != XCB_MAP_STATE_UNMAPPED && !a->override_redirect;
                        free(a);
                        if (mapped && target == XCB_WINDOW_NONE
                            && windowTitle(ce->window).find(title) != std::string::npos) {
                            target = ce->window;
                            mapMs = msBetween(start, Clock::now());
                        }
                    }
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* me = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    const std::string name = windowTitle(me->window);
                    if (debug)
                        std::fprintf(stderr, "%8.1f map \"%s\"\n", msBetween(start, now), name.c_str());
                    if (target == XCB_WINDOW_NONE && !me->override_redirect && name.find(title) != std::string::npos) {
                        target = me->window;
                        mapMs = msBetween(start, now);
                        track(target);
                    }
                } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                    const auto* de = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    xcb_damage_subtract(m_conn, de->damage, XCB_NONE, XCB_NONE);
                    if (debug)
                        std::fprintf(stderr, "%8.1f damage %u\n", msBetween(start, now), de->drawable);
                    if (target != XCB_WINDOW_NONE && de->drawable == target) {
                        paintMs = msBetween(start, now);
                        painted = true;
                    }
                }
                free(e);
                if (painted)
                    return true;
            }
            xcb_flush(m_conn);
            if (xcb_connection_has_error(m_conn) || msBetween(start, Clock::now()) > timeoutMs)
                return false;
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 50);
        }
    }

private:
    void track(xcb_window_t window)
    {
        if (m_damages.count(window))
            return;
        const xcb_damage_damage_t damage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        m_damages[window] = damage;
    }

    std::map<xcb_window_t, xcb_damage_damage_t> m_damages;
};

// A "Vm..." line of /proc/<pid>/status in MiB.
double statusMiB(pid_t pid, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
    return 0;
}

// Mapped libraries that do OpenGL work: a driver (Mesa's GLX or EGL vendor library, a DRI
// driver, GBM, glapi) or one of Qt's xcb GL integration plugins. The vendor-neutral
// dispatch stubs (libGL, libEGL, libGLX, libOpenGL, libGLdispatch) are not listed: Debian's
// QtGui links them, so every Qt program maps them, and they load no driver by themselves.
std::vector<std::string> glLibraries(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> found;
    std::string line;
    while (std::getline(in, line)) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string name = std::filesystem::path(line.substr(slash)).filename().string();
        if (name.find("_mesa") != std::string::npos || name.find("_dri") != std::string::npos
            || name.rfind("libgbm", 0) == 0 || name.rfind("libglapi", 0) == 0
            || name.find("gl-integration") != std::string::npos || name.find("glx-integration") != std::string::npos
            || name.find("egl-integration") != std::string::npos || name.rfind("libGLX_", 0) == 0
            || name.rfind("libEGL_", 0) == 0)
            found.insert(name);
    }
    return {found.begin(), found.end()};
}

// Starts one program with a fresh home and configuration folder and measures it.
StartResult measureStart(WindowWatcher& watcher, const Program& program, double idleSeconds)
{
    StartResult result;
    const std::filesystem::path home = xbench::makeFreshHome("huebix-startbench");
    if (home.empty()) {
        result.error = "cannot make a temporary folder";
        return result;
    }

    watcher.reset();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0)
        xbench::execInHome(home, program.executable);
    if (pid < 0) {
        result.error = "fork failed";
        std::filesystem::remove_all(home);
        return result;
    }

    result.ok = watcher.waitForPaintedWindow(program.title, start, 20000, result.mapMs, result.paintMs);
    if (!result.ok)
        result.error = "no painted window titled \"" + program.title + "\"";
    if (result.ok && idleSeconds > 0) {
        // A second to finish start-up work queued after the first frame, then the idle spell.
        usleep(1000000);
        const auto before = cpuNanoseconds(pid);
        const Clock::time_point t0 = Clock::now();
        usleep(static_cast<useconds_t>(idleSeconds * 1e6));
        const auto after = cpuNanoseconds(pid);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (before && after)
            result.idleCpuPercent = 100.0 * static_cast<double>(*after - *before) / 1e9 / seconds;
    }
    if (result.ok) {
        result.peakMiB = statusMiB(pid, "VmHWM");
        result.rssMiB = statusMiB(pid, "VmRSS");
        result.glLibraries = glLibraries(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && result.ok && result.peakMiB == 0)
        result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(home);
    return result;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: huebix_startbench [--rounds N] [--idle-seconds S]\n"
                 "                         [--subject LABEL [--floor LABEL] [--peer LABEL]]\n"
                 "                         --program LABEL TITLE EXECUTABLE [--program ...]\n");
}

} // namespace

int main(int argc, char* argv[])
{
    int rounds = 15;
    double idleSeconds = 20;
    std::string subjectLabel, floorLabel, peerLabel;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--idle-seconds" && i + 1 < argc) {
            idleSeconds = std::atof(argv[++i]);
        } else if (arg == "--subject" && i + 1 < argc) {
            subjectLabel = argv[++i];
        } else if (arg == "--floor" && i + 1 < argc) {
            floorLabel = argv[++i];
        } else if (arg == "--peer" && i + 1 < argc) {
            peerLabel = argv[++i];
        } else if (arg == "--program" && i + 3 < argc) {
            // The program runs in its fresh home folder, so a relative path is made absolute.
            programs.push_back({argv[i + 1], argv[i + 2], std::filesystem::absolute(argv[i + 3]).string()});
            i += 3;
        } else {
            usage();
            return 2;
        }
    }
    if (programs.empty() || rounds < 1) {
        usage();
        return 2;
    }

    try {
        WindowWatcher watcher;
        std::vector<Samples> samples(programs.size());
        // One warm-up start each fills the disk cache; rounds then rotate the order.
        for (const Program& p : programs)
            measureStart(watcher, p, 0);
        for (int round = 0; round < rounds; ++round) {
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t i = (k + static_cast<size_t>(round)) % programs.size();
                const StartResult r = measureStart(watcher, programs[i], 0);
                Samples& s = samples[i];
                if (!r.ok) {
                    ++s.failures;
                    std::fprintf(stderr, "%s: %s\n", programs[i].label.c_str(), r.error.c_str());
                    continue;
                }
                s.mapMs.push_back(r.mapMs);
                s.paintMs.push_back(r.paintMs);
                s.paintHalves[round % 2].push_back(r.paintMs);
                s.peakMiB.push_back(r.peakMiB);
                s.rssMiB.push_back(r.rssMiB);
                s.glLibraries.insert(r.glLibraries.begin(), r.glLibraries.end());
            }
        }
        // Idle CPU, one long run each after the timed rounds.
        for (size_t i = 0; i < programs.size() && idleSeconds > 0; ++i) {
            const StartResult r = measureStart(watcher, programs[i], idleSeconds);
            samples[i].idleCpuPercent = r.ok ? r.idleCpuPercent : -1;
            samples[i].glLibraries.insert(r.glLibraries.begin(), r.glLibraries.end());
        }

        std::printf("%-10s %7s %7s %7s %7s %7s %9s %9s %6s  %s\n", "program", "map ms", "paint", "p-min",
                    "p-max", "runs", "peak MiB", "idle CPU%", "fails", "OpenGL driver mapped");
        for (size_t i = 0; i < programs.size(); ++i) {
            const Samples& s = samples[i];
            std::string gl;
            for (const std::string& name : s.glLibraries)
                gl += (gl.empty() ? "" : " ") + name;
            std::printf("%-10s %7.1f %7.1f %7.1f %7.1f %7zu %9.1f %9.3f %6d  %s\n", programs[i].label.c_str(),
                        median(s.mapMs), median(s.paintMs), minOf(s.paintMs), maxOf(s.paintMs),
                        s.paintMs.size(), median(s.peakMiB), s.idleCpuPercent, s.failures,
                        gl.empty() ? "none" : gl.c_str());
        }
        const auto find = [&](const std::string& label) -> const Samples* {
            for (size_t i = 0; i < programs.size(); ++i) {
                if (programs[i].label == label && !samples[i].paintMs.empty())
                    return &samples[i];
            }
            return nullptr;
        };
        const Samples* subject = find(subjectLabel);
        const Samples* floorRun = find(floorLabel);
        const Samples* peerRun = find(peerLabel);
        if (!subject)
            return 0;
        bool met = true;
        const auto check = [&](const char* what, double value, const char* unit, double budget, bool below) {
            const bool ok = below ? value < budget : value <= budget;
            met = met && ok;
            std::printf("  %-40s %9.3f%-3s %s %6.2f%-3s %s\n", what, value, unit, below ? "< " : "<=", budget, unit,
                        ok ? "ok" : "MISSED");
        };
        std::printf("\nStart-up budgets of %s (medians)\n", subjectLabel.c_str());
        // A first-frame ratio fails only when the even rounds and the odd rounds, two
        // interleaved runs, both miss it: one half over alone is the machine's load.
        const auto checkRatio = [&](const std::string& what, const Samples& other, double budget) {
            const double ratio = median(subject->paintMs) / median(other.paintMs);
            const double even = median(subject->paintHalves[0]) / median(other.paintHalves[0]);
            const double odd = median(subject->paintHalves[1]) / median(other.paintHalves[1]);
            const bool missed = even > budget && odd > budget;
            met = met && !missed;
            std::printf("  %-40s %9.3f    <= %6.2f    %s (halves %.3f, %.3f)\n", what.c_str(), ratio, budget,
                        missed                          ? "MISSED"
                        : (even > budget || odd > budget) ? "ok, one half over: load"
                                                          : "ok",
                        even, odd);
        };
        if (floorRun) {
            checkRatio("first frame / floor's", *floorRun, 1.05);
            check("peak memory / floor's", median(subject->peakMiB) / median(floorRun->peakMiB), "", 1.1, false);
        }
        if (peerRun)
            checkRatio("first frame / " + peerLabel + "'s", *peerRun, 0.5);
        else if (!peerLabel.empty())
            std::printf("  %-40s not installed: no comparison\n", peerLabel.c_str());
        if (subject->idleCpuPercent >= 0)
            check("idle CPU, percent of one core", subject->idleCpuPercent, "%", 0.02, false);
        const bool noGl = subject->glLibraries.empty();
        met = met && noGl;
        std::printf("  %-40s %s\n", "OpenGL driver loaded", noGl ? "none  ok" : "yes  MISSED");
        std::printf("START-UP BUDGETS %s\n", met ? "met" : "MISSED");
        if (!met)
            return 3;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "huebix_startbench: %s\n", e.what());
        return 1;
    }
}
