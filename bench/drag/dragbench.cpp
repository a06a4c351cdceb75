// SPDX-License-Identifier: GPL-3.0-or-later
// Drag benchmark: the drags a user makes, made on the real program under the X server in
// DISPLAY through the XTEST extension, with the floor window under the same drags in the
// same run, the programs taking turns.
//
// A scroll bar drag presses the red scroll bar's thumb, moves it in one-pixel steps at
// 125 Hz and lets go; a screen pick drag checks Colour Pick Mode once, then presses the
// selected sample and moves across the whole screen in steps at 125 Hz before letting go
// (the floor, which cannot pick, gets the same press and moves on its first sample: what
// Qt's own move handling costs). For each drag the tool reads the CPU time of the program
// and of the X server from /proc before and after, and watches the program's window with
// the DAMAGE extension: a burst of damage (notifications less than a millisecond apart) is
// one repaint, and a step's latency is the time from sending the step to the start of the
// next repaint. During a screen pick the loupe beside the pointer (a window of its own) is
// watched the same way: its row gives its step-to-repaint latency.
//
// With --check, the budgets are checked: the program's CPU per scroll bar step at most
// 1.1 times the floor's, and the 95th percentile of step-to-repaint latency at most one
// frame (16.7 ms). The rounds are split into two interleaved halves; a ratio fails only
// when both halves miss, and the latency fails only when the floor itself, on the same
// machine at the same time, keeps within the frame (otherwise it measures the load).
// A third program is Huebix again with its Colour Details window open (F6 once it has
// started): its CPU per scroll bar step is at most 1.3 times that of Huebix without it.
// A missed budget ends the tool with status 3.
//
// usage: huebix_dragbench [--rounds N] [--steps N] [--pick-moves N] [--check]
//                         HUEBIX_EXECUTABLE FLOOR_EXECUTABLE
#include "dragtargets.h"
#include "xcbbench.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using xbench::Clock;
using xbench::median;
using xbench::msBetween;

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size()))) - 1);
    return v[k];
}

// CPU time of all the threads of a process in nanoseconds; 0 when none could be read.
long long cpuNanoseconds(pid_t pid)
{
    return xbench::cpuNanoseconds(pid).value_or(0);
}

// The X server's process: the Xvfb (or Xorg) whose command line names this display.
pid_t serverPid()
{
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    display = display.substr(0, display.find('.', display.find(':')));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline");
        std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> parts;
        for (size_t start = 0; start < args.size();) {
            const size_t end = args.find('\0', start);
            parts.push_back(args.substr(start, end - start));
            start = end == std::string::npos ? args.size() : end + 1;
        }
        if (parts.empty())
            continue;
        const std::string exe = std::filesystem::path(parts[0]).filename().string();
        if ((exe == "Xvfb" || exe == "Xorg" || exe == "X") && std::find(parts.begin(), parts.end(), display) != parts.end())
            return static_cast<pid_t>(std::stoi(name));
    }
    return 0;
}

struct Running {
    std::string label;
    pid_t pid = 0;
    xcb_window_t window = 0;
    std::filesystem::path home;
    DragTargets targets;
    DragPoint thumb; // where the thumb is now, in the window's coordinates
};

// What one drag cost and how the window followed it.
struct DragResult {
    double programMsPerStep = 0;
    double serverMsPerStep = 0;
    double repaintsPerStep = 0;
    std::vector<double> latencies;
    int unpaintedSteps = 0; // steps with no repaint after them
    DragResult* loupe = nullptr; // where the loupe's repaints go, when they are wanted
};

class XSession : private xbench::DamageConnection {
public:
    XSession()
    {
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_conn, &xcb_test_id);
        if (!xtest || !xtest->present)
            throw std::runtime_error("the X server has no XTEST extension");
    }

    // Starts a program in a fresh home and waits until its window with the title is
    // mapped and painted; the window is then watched for damage.
    Running start(const std::string& label, const std::string& executable, const std::string& title)
    {
        Running r;
        r.label = label;
        r.home = xbench::makeFreshHome("huebix-dragbench");
        if (r.home.empty())
            throw std::runtime_error("cannot make a temporary folder");
        drain();
        const Clock::time_point started = Clock::now();
        r.pid = fork();
        if (r.pid == 0)
            xbench::execInHome(r.home, executable);
        while (r.window == 0) {
            if (msBetween(started, Clock::now()) > 20000)
                throw std::runtime_error("no window titled \"" + title + "\" from " + executable);
            pump(Clock::now() + std::chrono::milliseconds(50), [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    return;
                const auto* me = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!me->override_redirect && windowTitle(me->window).find(title) != std::string::npos)
                    r.window = me->window;
            });
        }
        m_damage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, m_damage, r.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        m_watched = r.window;
        settle(1000);
        xcb_damage_destroy(m_conn, m_damage);
        m_watched = 0;
        return r;
    }

    void stop(Running& r)
    {
        kill(r.pid, SIGTERM);
        int status = 0;
        waitpid(r.pid, &status, 0);
        std::filesystem::remove_all(r.home);
    }

    // Brings the window to the top and watches it; a settle lets its repaint pass.
    void focus(const Running& r)
    {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_conn, r.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        m_damage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, m_damage, r.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        m_watched = r.window;
        xcb_flush(m_conn);
        settle(300);
    }

    void unfocus()
    {
        xcb_damage_destroy(m_conn, m_damage);
        m_watched = 0;
        xcb_flush(m_conn);
        drain();
    }

    DragPoint origin(const Running& r)
    {
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(m_conn, xcb_translate_coordinates(m_conn, r.window, m_root, 0, 0), nullptr);
        DragPoint p;
        if (t) {
            p = {t->dst_x, t->dst_y};
            free(t);
        }
        return p;
    }

    void moveTo(int x, int y)
    {
        xcb_test_fake_input(m_conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        xcb_flush(m_conn);
    }

    void button(bool down)
    {
        xcb_test_fake_input(m_conn, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_flush(m_conn);
    }

    // Presses and lets go the key that gives the keysym, in the focused window.
    void key(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_conn);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_conn, xcb_get_keyboard_mapping(m_conn, static_cast<xcb_keycode_t>(first), static_cast<uint8_t>(count)),
            nullptr);
        if (!map)
            throw std::runtime_error("cannot read the keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        int keycode = 0;
        for (int k = 0; k < count * map->keysyms_per_keycode && keycode == 0; ++k) {
            if (syms[k] == keysym)
                keycode = first + k / map->keysyms_per_keycode;
        }
        free(map);
        if (keycode == 0)
            throw std::runtime_error("no key gives the keysym");
        for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_test_fake_input(m_conn, type, static_cast<uint8_t>(keycode), XCB_CURRENT_TIME, m_root, 0, 0, 0);
            xcb_flush(m_conn);
            settle(30);
        }
        settle(500);
    }

    void click(int x, int y)
    {
        moveTo(x, y);
        settle(50);
        button(true);
        settle(30);
        button(false);
        settle(300);
    }

    // One drag: press at from, move through the points at 125 Hz, let go; measured.
    DragResult drag(const Running& r, pid_t server, DragPoint from, const std::vector<DragPoint>& points,
                    DragResult* loupe = nullptr)
    {
        moveTo(from.x, from.y);
        settle(100);
        m_damageTimes.clear();
        m_loupeTimes.clear();
        const auto noteLoupe = [this](xcb_generic_event_t* e) { watchLoupe(e); };
        const long long cpu0 = cpuNanoseconds(r.pid);
        const long long server0 = server ? cpuNanoseconds(server) : 0;
        button(true);
        const Clock::time_point t0 = Clock::now();
        std::vector<Clock::time_point> sent;
        for (size_t i = 0; i < points.size(); ++i) {
            pump(t0 + std::chrono::microseconds(8000 * (i + 1)), noteLoupe);
            moveTo(points[i].x, points[i].y);
            sent.push_back(Clock::now());
        }
        pump(Clock::now() + std::chrono::milliseconds(50), noteLoupe);
        button(false);
        settle(200);
        const long long cpu1 = cpuNanoseconds(r.pid);
        const long long server1 = server ? cpuNanoseconds(server) : 0;

        DragResult result;
        const double steps = static_cast<double>(points.size());
        result.programMsPerStep = static_cast<double>(cpu1 - cpu0) / 1e6 / steps;
        result.serverMsPerStep = static_cast<double>(server1 - server0) / 1e6 / steps;
        followRepaints(m_damageTimes, t0, sent, result);
        if (loupe) {
            *loupe = DragResult{};
            loupe->programMsPerStep = result.programMsPerStep;
            loupe->serverMsPerStep = result.serverMsPerStep;
            followRepaints(m_loupeTimes, t0, sent, *loupe);
        }
        return result;
    }

private:
    // Repaints per step and each step's latency to the next repaint, from damage times.
    static void followRepaints(const std::vector<Clock::time_point>& damage, Clock::time_point t0,
                               const std::vector<Clock::time_point>& sent, DragResult& result)
    {
        // Bursts of damage less than a millisecond apart are one repaint.
        std::vector<Clock::time_point> repaints;
        Clock::time_point lastOfBurst;
        for (const Clock::time_point t : damage) {
            if (repaints.empty() || msBetween(lastOfBurst, t) > 1.0)
                repaints.push_back(t);
            lastOfBurst = t;
        }
        size_t during = 0;
        for (const Clock::time_point t : repaints) {
            if (t > t0)
                ++during;
        }
        result.repaintsPerStep = static_cast<double>(during) / static_cast<double>(sent.size());
        size_t k = 0;
        for (const Clock::time_point s : sent) {
            while (k < repaints.size() && repaints[k] < s)
                ++k;
            if (k == repaints.size())
                ++result.unpaintedSteps;
            else
                result.latencies.push_back(msBetween(s, repaints[k]));
        }
    }

    // The loupe maps at a pick's press (an override-redirect window of its own title): it is
    // watched for damage from then on.
    void watchLoupe(xcb_generic_event_t* e)
    {
        if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY || m_loupe != 0)
            return;
        const auto* me = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (!me->override_redirect || windowTitle(me->window) != "Huebix Loupe")
            return;
        m_loupe = me->window;
        m_loupeDamage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, m_loupeDamage, m_loupe, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_conn);
    }

    // Handles events until the deadline: damage of the watched window is timed and
    // subtracted, everything else goes to handle.
    template <typename Handler>
    void pump(Clock::time_point deadline, Handler handle)
    {
        const int fd = xcb_get_file_descriptor(m_conn);
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
                if ((e->response_type & 0x7f) == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                    const auto* de = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    xcb_damage_subtract(m_conn, de->damage, XCB_NONE, XCB_NONE);
                    xcb_flush(m_conn);
                    if (m_watched && de->drawable == m_watched)
                        m_damageTimes.push_back(Clock::now());
                    else if (m_loupe && de->drawable == m_loupe)
                        m_loupeTimes.push_back(Clock::now());
                } else {
                    handle(e);
                }
                free(e);
            }
            if (xcb_connection_has_error(m_conn))
                throw std::runtime_error("the X connection broke");
            const double left = msBetween(Clock::now(), deadline);
            if (left <= 0)
                return;
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::ceil(left)));
        }
    }

    // Waits until the watched window has not changed for a while (at most ms * 5).
    void settle(int ms)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms * 5);
        for (;;) {
            const size_t before = m_damageTimes.size();
            pump(Clock::now() + std::chrono::milliseconds(ms), [](xcb_generic_event_t*) {});
            if (m_damageTimes.size() == before || Clock::now() > end)
                return;
        }
    }

    xcb_damage_damage_t m_damage = 0;
    xcb_window_t m_watched = 0;
    std::vector<Clock::time_point> m_damageTimes;
    xcb_window_t m_loupe = 0;
    xcb_damage_damage_t m_loupeDamage = 0;
    std::vector<Clock::time_point> m_loupeTimes;
};

struct Series {
    std::vector<double> program[2], server[2], repaints[2]; // by half: even and odd rounds
    std::vector<double> latencies;
    int unpainted = 0;

    void add(int round, const DragResult& r)
    {
        program[round % 2].push_back(r.programMsPerStep);
        server[round % 2].push_back(r.serverMsPerStep);
        repaints[round % 2].push_back(r.repaintsPerStep);
        latencies.insert(latencies.end(), r.latencies.begin(), r.latencies.end());
        unpainted += r.unpaintedSteps;
    }
    static std::vector<double> both(const std::vector<double> (&halves)[2])
    {
        std::vector<double> all = halves[0];
        all.insert(all.end(), halves[1].begin(), halves[1].end());
        return all;
    }
};

void printRow(const char* drag, const std::string& label, const Series& s)
{
    std::printf("%-11s %-8s %9.3f %9.3f %9.3f", drag, label.c_str(), median(Series::both(s.program)),
                median(Series::both(s.server)), median(Series::both(s.repaints)));
    // A drag that changes nothing shown (the floor's moves) has no latency to give.
    if (s.latencies.empty())
        std::printf(" %9s %9s %6s\n", "-", "-", "-");
    else
        std::printf(" %9.2f %9.2f %6d\n", median(s.latencies), percentile(s.latencies, 95), s.unpainted);
}

void usage()
{
    std::fprintf(stderr, "usage: huebix_dragbench [--rounds N] [--steps N] [--pick-moves N] [--check]\n"
                         "                        HUEBIX_EXECUTABLE FLOOR_EXECUTABLE\n");
}

} // namespace

int main(int argc, char* argv[])
{
    int rounds = 15;
    int steps = 200;
    int pickMoves = 280;
    bool check = false;
    std::vector<std::string> executables;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--steps" && i + 1 < argc)
            steps = std::atoi(argv[++i]);
        else if (arg == "--pick-moves" && i + 1 < argc)
            pickMoves = std::atoi(argv[++i]);
        else if (arg == "--check")
            check = true;
        else if (!arg.empty() && arg[0] != '-')
            executables.push_back(std::filesystem::absolute(arg).string());
        else {
            usage();
            return 2;
        }
    }
    if (executables.size() != 2 || rounds < 2 || steps < 1 || pickMoves < 1) {
        usage();
        return 2;
    }

    try {
        int qtArgc = 1;
        const std::map<std::string, DragTargets> targets = findDragTargets(qtArgc, argv);
        XSession x;
        const pid_t server = serverPid();
        std::vector<Running> programs;
        programs.push_back(x.start("huebix", executables[0], "Huebix - New palette"));
        programs.push_back(x.start("floor", executables[1], "Huebix floor"));
        programs.push_back(x.start("details", executables[0], "Huebix - New palette"));
        // Every drag starts from the bar's smallest value, so the steps never run into its
        // end: the thumb is first dragged (unmeasured) far to the left.
        const auto resetThumb = [&](Running& p, DragPoint o) {
            const DragPoint from{o.x + p.thumb.x, o.y + p.thumb.y};
            std::vector<DragPoint> left;
            for (int i = 1; i <= 40; ++i)
                left.push_back({from.x - i * 20, from.y});
            x.drag(p, 0, from, left);
            p.thumb = p.targets.thumbAtMinimum;
        };
        for (Running& p : programs) {
            p.targets = targets.at(p.label == "details" ? "huebix" : p.label);
            x.focus(p);
            const DragPoint o = x.origin(p);
            if (p.label == "details") {
                // F6 in the main window opens Colour Details beside it.
                x.click(o.x + p.targets.sample.x, o.y + p.targets.sample.y);
                x.key(0xffc3);
            }
            p.thumb = p.targets.thumb;
            resetThumb(p, o);
            if (p.targets.pickMode.x != 0)
                x.click(o.x + p.targets.pickMode.x, o.y + p.targets.pickMode.y);
            x.unfocus();
        }

        std::vector<Series> barSeries(programs.size()), pickSeries(programs.size());
        Series loupeSeries;
        for (int round = 0; round < rounds; ++round) {
            for (size_t k = 0; k < programs.size(); ++k) {
                const size_t i = (k + static_cast<size_t>(round)) % programs.size();
                Running& p = programs[i];
                x.focus(p);
                const DragPoint o = x.origin(p);
                resetThumb(p, o);
                const DragPoint from{o.x + p.targets.thumbAtMinimum.x, o.y + p.targets.thumbAtMinimum.y};
                std::vector<DragPoint> points;
                for (int s = 1; s <= steps; ++s)
                    points.push_back({from.x + s, from.y});
                barSeries[i].add(round, x.drag(p, server, from, points));
                p.thumb.x += steps;

                // The screen pick: from the sample across the screen, left to right, and
                // back onto the sample, so the colour let go is the one already shown.
                const DragPoint sample{o.x + p.targets.sample.x, o.y + p.targets.sample.y};
                std::vector<DragPoint> moves;
                for (int s = 1; s < pickMoves; ++s)
                    moves.push_back({static_cast<int>(std::lround(1279.0 * s / (pickMoves - 1))), sample.y});
                moves.push_back(sample);
                DragResult loupe;
                pickSeries[i].add(round, x.drag(p, server, sample, moves, i == 0 ? &loupe : nullptr));
                if (i == 0)
                    loupeSeries.add(round, loupe);
                x.unfocus();
            }
        }
        for (Running& p : programs)
            x.stop(p);

        std::printf("Drags under the X server: %d rounds, programs taking turns; medians of the rounds,\n"
                    "latency over every step of every round. CPU in ms per step (pick: per move).\n",
                    rounds);
        std::printf("%-11s %-8s %9s %9s %9s %9s %9s %6s\n", "drag", "program", "CPU", "X server", "repaints",
                    "lat p50", "lat p95", "unpainted");
        for (size_t i = 0; i < programs.size(); ++i)
            printRow("scroll bar", programs[i].label, barSeries[i]);
        for (size_t i = 0; i < programs.size(); ++i)
            printRow("screen pick", programs[i].label, pickSeries[i]);
        printRow("pick loupe", programs[0].label, loupeSeries);

        const Series& subject = barSeries[0];
        const Series& floorRun = barSeries[1];
        const double ratio = median(Series::both(subject.program)) / median(Series::both(floorRun.program));
        const double ratioEven = median(subject.program[0]) / median(floorRun.program[0]);
        const double ratioOdd = median(subject.program[1]) / median(floorRun.program[1]);
        std::printf("\nhuebix CPU per scroll bar step / floor's: %.3f (halves %.3f and %.3f)\n", ratio, ratioEven,
                    ratioOdd);
        std::printf("huebix CPU per scroll bar step with Colour Details open / without: %.3f\n",
                    median(Series::both(barSeries[2].program)) / median(Series::both(subject.program)));
        if (!check)
            return 0;

        bool met = true;
        std::printf("\nDrag budgets of huebix\n");
        {
            const bool missed = ratioEven > 1.1 && ratioOdd > 1.1;
            const bool unsteady = !missed && (ratioEven > 1.1 || ratioOdd > 1.1);
            met = met && !missed;
            std::printf("  %-44s %9.3f <= %5.2f %s\n", "CPU per scroll bar step / floor's", ratio, 1.1,
                        missed ? "MISSED" : unsteady ? "ok (one half over: not the same ordering twice)" : "ok");
        }
        {
            const double p95 = percentile(subject.latencies, 95);
            const double floorP95 = percentile(floorRun.latencies, 95);
            const bool over = p95 > 16.7 || subject.unpainted > 0;
            const bool load = over && floorP95 > 16.7;
            met = met && (!over || load);
            std::printf("  %-44s %9.2f <= %5.1f %s\n", "step-to-repaint latency p95, ms", p95, 16.7,
                        !over ? "ok"
                        : load ? "reported: the floor lags too (load)"
                               : "MISSED");
        }
        {
            const Series& details = barSeries[2];
            const double withDetails = median(Series::both(details.program)) / median(Series::both(subject.program));
            const double even = median(details.program[0]) / median(subject.program[0]);
            const double odd = median(details.program[1]) / median(subject.program[1]);
            const bool missed = even > 1.3 && odd > 1.3;
            met = met && !missed;
            std::printf("  %-44s %9.3f <= %5.2f %s\n", "CPU per step, Colour Details open / closed", withDetails, 1.3,
                        missed ? "MISSED" : "ok");
        }
        {
            // The loupe follows the pointer in the same frame as the preview in the window.
            const double p95 = percentile(loupeSeries.latencies, 95);
            const double floorP95 = percentile(floorRun.latencies, 95);
            const bool over = loupeSeries.latencies.empty() || p95 > 16.7;
            const bool load = over && floorP95 > 16.7;
            met = met && (!over || load);
            std::printf("  %-44s %9.2f <= %5.1f %s\n", "pick loupe step-to-repaint latency p95, ms", p95, 16.7,
                        !over ? "ok"
                        : load ? "reported: the floor lags too (load)"
                               : "MISSED");
        }
        std::printf("DRAG BUDGETS %s\n", met ? "met" : "MISSED");
        return met ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "huebix_dragbench: %s\n", e.what());
        return 1;
    }
}
