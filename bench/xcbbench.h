// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks that drive programs on the X server in DISPLAY share: a connection
// that sees the root window's children come and go and has the DAMAGE extension ready,
// window titles, a fresh home folder for every start, CPU times and medians.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace xbench {

using Clock = std::chrono::steady_clock;

// Milliseconds from a to b.
inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// CPU time of all the threads of a process in nanoseconds (utime + stime as the scheduler
// counts them, the first field of each thread's schedstat: finer than the clock ticks of
// /proc/<pid>/stat); none when no thread could be read.
inline std::optional<long long> cpuNanoseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long total = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) {
            total += ns;
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return total;
}

// Makes a fresh home folder with its configuration, cache, data and runtime folders. Homes
// sit alone in one parent folder in the temporary folder, as users' homes do under /home: a
// program may list its home's parent. Returns an empty path when it cannot be made.
inline std::filesystem::path makeFreshHome(const std::string& parentName)
{
    const std::filesystem::path parent = std::filesystem::temp_directory_path() / parentName;
    std::filesystem::create_directories(parent);
    std::string pattern = (parent / "home-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    const std::filesystem::path home(pattern.c_str());
    for (const char* sub : {".config", ".cache", ".local/share", "runtime"})
        std::filesystem::create_directories(home / sub);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    return home;
}

// In a forked child: runs the executable on xcb with the home and its folders as HOME and
// the XDG folders, in the home, its output thrown away. Never returns.
[[noreturn]] inline void execInHome(const std::filesystem::path& home, const std::string& executable)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (chdir(home.c_str()) != 0)
        _exit(126);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
    }
    execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// A connection to the X server in DISPLAY that gets SubstructureNotify of the root window
// and can watch windows with DAMAGE. Throws when there is no server or no DAMAGE.
class DamageConnection {
public:
    DamageConnection()
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn)) {
            xcb_disconnect(m_conn);
            throw std::runtime_error("cannot connect to the X server in DISPLAY");
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (!damage || !damage->present) {
            xcb_disconnect(m_conn);
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        m_damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(
            m_conn, xcb_damage_query_version(m_conn, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        m_utf8String = atom("UTF8_STRING");
        m_netWmName = atom("_NET_WM_NAME");
        xcb_flush(m_conn);
    }

    ~DamageConnection() { xcb_disconnect(m_conn); }

    DamageConnection(const DamageConnection&) = delete;
    DamageConnection& operator=(const DamageConnection&) = delete;

protected:
    // The window's title: _NET_WM_NAME, else WM_NAME; empty when it has none.
    std::string windowTitle(xcb_window_t window)
    {
        const std::string t = property(window, m_netWmName, m_utf8String);
        return t.empty() ? property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : t;
    }

    // Sends what is queued and drops every event received so far.
    void drain()
    {
        xcb_flush(m_conn);
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn))
            free(e);
    }

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0; // the DamageNotify event's code, less XCB_DAMAGE_NOTIFY

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(m_conn, xcb_get_property(m_conn, 0, window, name, type, 0, 1024), nullptr);
        std::string value;
        if (r) {
            value.assign(static_cast<const char*>(xcb_get_property_value(r)),
                         static_cast<size_t>(xcb_get_property_value_length(r)));
            free(r);
        }
        return value;
    }

    xcb_atom_t m_utf8String = 0;
    xcb_atom_t m_netWmName = 0;
};

} // namespace xbench
