// The heaviest keystroke as a user feels it: from the key entering the X server to the last
// pixels of its repaint reaching the server, for the program and for its floor, each a process of
// its own on a virtual X server of its own (Xvfb), driven from outside as a user drives it.
//
// The key goes in through XTest; the clock starts just before the request is sent. The end is
// read off the DAMAGE extension: every drawing into the window (the backing store's put of each
// flushed rectangle) is reported as it is executed, so the stamp of the last report is when the
// repainted pixels were in the server. A keystroke's repaint is over when no more drawing comes
// for a quiet spell (kQuiet); the spell only ends the wait and is not timed, and a frame the
// program painted later than the first (work left for after the first flush) is timed with it.
// Neither process carries any hook: the program is the program as built, so an older build of it
// is measured the same way (--program).
//
// The keystroke: the last digit of the text, selected with Shift+Left beforehand (not timed),
// typed over with the other of 8 and 9: NumSide on the Polygons page with both circles shown,
// 998 <-> 999, against the plain QLineEdit SideLength of the floor window, 998 <-> 999. The two
// take turns, each first in turn, and the figures are the medians of all strokes.
//
// Beside the medians it reports where the time goes: the time to the first drawing, the
// processor time of the window's process and of its X server (the scheduler's own account of
// their threads), and how many rectangles of how many pixels the server was given; --trace
// writes each drawing report of each stroke to standard error.
//
//   figurama_keystroke_felt [--strokes N] [--program PATH] [--floor PATH] [--trace]

#include "ui/control_table.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// No drawing for this long ends a repaint; well under the half second a text cursor blinks in.
constexpr auto kQuiet = std::chrono::milliseconds(40);
// A key that has drawn nothing by then has failed.
constexpr auto kFirstDrawing = std::chrono::seconds(3);
constexpr double kTargetRatio = 1.5;

// Keysyms, as X defines them.
constexpr xcb_keysym_t kKeyShift = 0xffe1;
constexpr xcb_keysym_t kKeyControl = 0xffe3;
constexpr xcb_keysym_t kKeyLeft = 0xff51;
constexpr xcb_keysym_t kKeyEnd = 0xff57;
constexpr xcb_keysym_t kKeyA = 0x61;

xcb_keysym_t digitKey(char digit)
{
    return static_cast<xcb_keysym_t>(digit); // '0'..'9' are their own keysyms
}

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool intersects(const Rect &other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height
                && other.y < y + height;
    }
};

// A control's box in the window: the pages lie at (5, 28) of the notebook, which fills it.
Rect controlRect(const char *name)
{
    const ui::ControlSpec *row = ui::findControlSpec(name);
    if (!row)
        throw std::runtime_error(std::string("no control ") + name);
    return { 5 + row->place.x, 28 + row->place.y, row->place.width, row->place.height };
}

pid_t spawn(const std::vector<std::string> &arguments, const std::vector<std::string> &setting,
            int keepFd = -1)
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const bool replaced =
                std::any_of(setting.begin(), setting.end(), [&](const std::string &s) {
                    return text.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
                });
        if (!replaced)
            environment.push_back(text);
    }
    environment.insert(environment.end(), setting.begin(), setting.end());
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string &e : environment)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (keepFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    return child;
}

// A child process, ended when this goes.
class Process
{
public:
    Process() = default;
    explicit Process(pid_t pid) : m_pid(pid) { }
    ~Process() { stop(); }
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;
    Process &operator=(Process &&other) noexcept
    {
        stop();
        m_pid = std::exchange(other.m_pid, 0);
        return *this;
    }

    pid_t pid() const { return m_pid; }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

// The nanoseconds a process's threads have run so far, from the scheduler's own account.
long long runNanoseconds(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            if (FILE *file =
                        std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
                long long ran = 0;
                if (std::fscanf(file, "%lld", &ran) == 1)
                    total += ran;
                std::fclose(file);
            }
        }
        closedir(dir);
    }
    return total;
}

// A virtual X server on a free display, which it picks itself and writes to fd 3.
class Server
{
public:
    Server()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        try {
            m_process = Process(spawn({ "/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0",
                                        "800x600x24", "-nolisten", "tcp" },
                                      {}, fds[1]));
        } catch (...) {
            close(fds[0]);
            close(fds[1]);
            throw;
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        for (ssize_t n; (n = read(fds[0], &c, 1)) != 0 && c != '\n';) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        m_display = ":" + number;
    }

    const std::string &display() const { return m_display; }
    pid_t pid() const { return m_process.pid(); }

private:
    Process m_process;
    std::string m_display;
};

// What one keystroke took: the time felt, the time to the first drawing, the processor time of
// the program's threads and of its X server while it lasted, and the drawing reports (each
// rectangle the server was given) with the pixels they cover.
struct Stroke
{
    double felt = 0;
    double firstDrawing = 0;
    double clientCpu = 0;
    double serverCpu = 0;
    double reports = 0;
    double area = 0;
};

// One process's window on its own server, driven through XTest and watched through DAMAGE.
class Target
{
public:
    Target(const char *name, const std::vector<std::string> &command, const char *editName,
           const char *repaintedName)
        : m_name(name), m_edit(controlRect(editName)), m_repainted(controlRect(repaintedName))
    {
        m_connection.reset(xcb_connect(m_server.display().c_str(), nullptr));
        if (xcb_connection_has_error(connection()))
            throw std::runtime_error("cannot connect to " + m_server.display());
        m_root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
        requireExtensions();
        readKeyboardMapping();
        m_child = Process(
                spawn(command,
                      { "DISPLAY=" + m_server.display(), "QT_QPA_PLATFORM=xcb", "LANG=C.UTF-8" }));
        m_window = findWindow();
        m_damage = xcb_generate_id(connection());
        xcb_damage_create(connection(), m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_flush(connection());
        settle();
    }
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    const char *name() const { return m_name; }
    // Each drawing report of a timed keystroke to standard error, with its time.
    void setTrace(bool trace) { m_trace = trace; }

    void click(int x, int y)
    {
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
                connection(), xcb_translate_coordinates(connection(), m_window, m_root, x, y),
                nullptr);
        if (!at)
            throw std::runtime_error("the window is gone");
        fake(XCB_MOTION_NOTIFY, 0, at->dst_x, at->dst_y);
        std::free(at);
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection());
        settle();
    }

    void clickControl(const char *name, int dx, int dy)
    {
        const Rect box = controlRect(name);
        click(box.x + dx, box.y + dy);
    }

    // Keys pressed in order and released in reverse, as a chord.
    void press(std::initializer_list<xcb_keysym_t> keys)
    {
        for (xcb_keysym_t key : keys)
            fake(XCB_KEY_PRESS, keycode(key));
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            fake(XCB_KEY_RELEASE, keycode(*key));
        xcb_flush(connection());
        settle();
    }

    // Selects all of the focused edit's text and types this one.
    void typeText(const std::string &text)
    {
        press({ kKeyControl, kKeyA });
        for (char c : text)
            press({ digitKey(c) });
        press({ kKeyEnd });
    }

    // One timed keystroke: its last digit typed over with the other of 8 and 9, from the key's
    // press to the last drawing of its repaint.
    Stroke stroke()
    {
        press({ kKeyShift, kKeyLeft });
        const xcb_keycode_t digit = keycode(digitKey(m_nine ? '9' : '8'));
        const long long clientBefore = runNanoseconds(m_child.pid());
        const long long serverBefore = runNanoseconds(m_server.pid());
        const Clock::time_point begin = Clock::now();
        m_strokeBegin = begin;
        m_timing = true;
        if (m_trace)
            std::fprintf(stderr, "%s: stroke\n", m_name);
        fake(XCB_KEY_PRESS, digit);
        xcb_flush(connection());
        const Drawing drawn = settle();
        m_timing = false;
        Stroke timed;
        timed.clientCpu = static_cast<double>(runNanoseconds(m_child.pid()) - clientBefore) / 1e6;
        timed.serverCpu = static_cast<double>(runNanoseconds(m_server.pid()) - serverBefore) / 1e6;
        timed.felt = Milliseconds(drawn.last - begin).count();
        timed.firstDrawing = Milliseconds(drawn.first - begin).count();
        timed.reports = drawn.reports;
        timed.area = static_cast<double>(drawn.area);
        fake(XCB_KEY_RELEASE, digit);
        xcb_flush(connection());
        settle();
        if (drawn.reports == 0 || !drawn.bounds.intersects(m_repainted))
            throw std::runtime_error(std::string(m_name) + ": the keystroke did not repaint");
        m_nine = !m_nine;
        return timed;
    }

    const Rect &edit() const { return m_edit; }

private:
    xcb_connection_t *connection() const { return m_connection.get(); }

    struct Drawing
    {
        int reports = 0;
        long long area = 0;
        Clock::time_point first;
        Clock::time_point last;
        Rect bounds;
    };

    void requireExtensions()
    {
        xcb_test_get_version_reply_t *test = xcb_test_get_version_reply(
                connection(), xcb_test_get_version(connection(), 2, 1), nullptr);
        const xcb_query_extension_reply_t *damage =
                xcb_get_extension_data(connection(), &xcb_damage_id);
        if (!test || !damage || !damage->present) {
            std::free(test);
            throw std::runtime_error("the X server lacks XTest or DAMAGE");
        }
        std::free(test);
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
                connection(), xcb_damage_query_version(connection(), 1, 1), nullptr));
    }

    void readKeyboardMapping()
    {
        const xcb_setup_t *setup = xcb_get_setup(connection());
        m_firstKeycode = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
                connection(), xcb_get_keyboard_mapping(connection(), m_firstKeycode, count),
                nullptr);
        if (!mapping)
            throw std::runtime_error("no keyboard mapping");
        m_perKeycode = mapping->keysyms_per_keycode;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        std::free(mapping);
    }

    xcb_keycode_t keycode(xcb_keysym_t key) const
    {
        for (std::size_t i = 0; i < m_keysyms.size(); ++i)
            if (m_keysyms[i] == key && i % m_perKeycode == 0)
                return static_cast<xcb_keycode_t>(m_firstKeycode + i / m_perKeycode);
        throw std::runtime_error("no keycode for a key");
    }

    void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0)
    {
        xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE, x, y, 0);
    }

    // The program's top-level window as the window system maps it: the one viewable window of
    // the layout's size on this server.
    xcb_window_t findWindow()
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(
                    connection(), xcb_query_tree(connection(), m_root), nullptr);
            xcb_window_t found = XCB_NONE;
            if (tree) {
                const xcb_window_t *children = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
                    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                            connection(), xcb_get_window_attributes(connection(), children[i]),
                            nullptr);
                    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
                            connection(), xcb_get_geometry(connection(), children[i]), nullptr);
                    if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                        && geometry->width == ui::kWindowSpec.width
                        && geometry->height == ui::kWindowSpec.height)
                        found = children[i];
                    std::free(attributes);
                    std::free(geometry);
                }
                std::free(tree);
            }
            if (found)
                return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error(std::string(m_name) + ": no window appeared");
    }

    // Takes the drawing reports until none has come for kQuiet: what the last input drew.
    Drawing settle()
    {
        Drawing drawn;
        int left = std::numeric_limits<int>::max();
        int top = left;
        int right = 0;
        int bottom = 0;
        const int fd = xcb_get_file_descriptor(connection());
        Clock::time_point waitUntil = Clock::now() + kFirstDrawing;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection())) {
                const Clock::time_point now = Clock::now();
                if ((event->response_type & 0x7f) == m_damageEvent) {
                    const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                    if (drawn.reports++ == 0)
                        drawn.first = now;
                    drawn.last = now;
                    drawn.area += static_cast<long long>(damage->area.width) * damage->area.height;
                    if (m_trace && m_timing)
                        std::fprintf(stderr, "  +%.3f ms  %d x %d at (%d, %d)\n",
                                     Milliseconds(now - m_strokeBegin).count(), damage->area.width,
                                     damage->area.height, damage->area.x, damage->area.y);
                    left = std::min<int>(left, damage->area.x);
                    top = std::min<int>(top, damage->area.y);
                    right = std::max<int>(right, damage->area.x + damage->area.width);
                    bottom = std::max<int>(bottom, damage->area.y + damage->area.height);
                    waitUntil = now + kQuiet;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection()))
                throw std::runtime_error("the X connection broke");
            const auto remaining =
                    std::chrono::duration_cast<std::chrono::milliseconds>(waitUntil - Clock::now());
            if (remaining.count() <= 0)
                break;
            pollfd wait{ fd, POLLIN, 0 };
            poll(&wait, 1, static_cast<int>(remaining.count()) + 1);
        }
        if (drawn.reports > 0)
            drawn.bounds = { left, top, right - left, bottom - top };
        return drawn;
    }

    const char *m_name;
    Rect m_edit;
    Rect m_repainted;
    Server m_server;
    struct Disconnect
    {
        void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
    };
    // Declared after the server and before the child, so that it closes before the server ends
    // and after the child has.
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
    xcb_damage_damage_t m_damage = 0;
    std::uint8_t m_damageEvent = 0;
    xcb_keycode_t m_firstKeycode = 0;
    int m_perKeycode = 1;
    std::vector<xcb_keysym_t> m_keysyms;
    Process m_child;
    bool m_nine = true;
    bool m_trace = false;
    bool m_timing = false;
    Clock::time_point m_strokeBegin;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

std::string besideThis(const char *relative)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return relative;
    std::string path(self, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + relative;
}

int run(int argc, char **argv)
{
    int strokes = 300;
    bool trace = false;
    std::string program = besideThis("../figurama");
    std::string floor = besideThis("figurama_floor");
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--strokes")
            strokes = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && option == "--program")
            program = argv[++i];
        else if (i + 1 < argc && option == "--floor")
            floor = argv[++i];
        else if (option == "--trace")
            trace = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--strokes N] [--program PATH] [--floor PATH] [--trace]\n",
                         argv[0]);
            return 2;
        }
    }

    // The program from its Welcome page, as a user starts it: the Polygons tab (the third of
    // five equal tabs in the row at (2, 2)), both circles, then 998 typed into NumSide.
    Target window("program", { program }, "NumSide", "PBPoly");
    const int tabWidth = (ui::kWindowSpec.width - 4) / 5;
    window.click(2 + tabWidth * 5 / 2, 14);
    window.clickControl("FlagIn", 6, 8);
    window.clickControl("FlagOut", 6, 8);
    window.clickControl("NumSide", 12, 13);
    window.typeText("998");
    // The floor on its Polygons page, 998 typed into its plain edit.
    Target floorWindow("floor", { floor, "--page", "2" }, "SideLength", "SideLength");
    floorWindow.click(floorWindow.edit().x + 10, floorWindow.edit().y + 9);
    floorWindow.typeText("998");

    std::vector<Stroke> timed[2];
    Target *const targets[2] = { &window, &floorWindow };
    for (Target *target : targets)
        target->setTrace(trace);
    for (int i = 0; i < strokes; ++i)
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            timed[which].push_back(targets[which]->stroke());
        }

    const auto medianOf = [&timed](int which, double Stroke::*field) {
        std::vector<double> values;
        for (const Stroke &stroke : timed[which])
            values.push_back(stroke.*field);
        return median(values);
    };
    for (int which = 0; which < 2; ++which) {
        std::vector<double> felt;
        for (const Stroke &stroke : timed[which])
            felt.push_back(stroke.felt);
        std::printf("keystroke as felt, %-7s  median %.3f ms  (quartiles %.3f, %.3f; %zu "
                    "strokes)\n",
                    targets[which]->name(), median(felt), quantile(felt, 0.25),
                    quantile(felt, 0.75), felt.size());
    }
    // Where the time goes, each a median of its own: the first drawing's time, the processor
    // time of the window's process and of its server, and what the server was given to draw.
    for (int which = 0; which < 2; ++which)
        std::printf("  %-7s  first drawing %.3f ms; processor %.3f ms, its X server %.3f ms; "
                    "%.0f drawings of %.0f pixels\n",
                    targets[which]->name(), medianOf(which, &Stroke::firstDrawing),
                    medianOf(which, &Stroke::clientCpu), medianOf(which, &Stroke::serverCpu),
                    medianOf(which, &Stroke::reports), medianOf(which, &Stroke::area));
    const double programMs = medianOf(0, &Stroke::felt);
    const double floorMs = medianOf(1, &Stroke::felt);
    const double ratio = programMs / floorMs;
    std::printf("keystroke as felt: ratio %.2f (target at most %.1f: %s)\n", ratio, kTargetRatio,
                ratio <= kTargetRatio ? "met" : "missed");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "figurama_keystroke_felt: %s\n", error.what());
        return 1;
    }
}
