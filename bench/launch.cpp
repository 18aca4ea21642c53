// The start-up bench's stopwatch. It starts a program and learns from the X server, not
// from the program, when the program's window first shows a frame, so the program under
// test runs exactly as a player starts it.
//
//   azc-bench-launch window TITLE [--linger MS] [--timeout MS] -- PROGRAM [ARGUMENTS...]
//       Prints "map_ms=M frame_ms=F maxrss_kb=K": milliseconds from starting the program
//       until its top-level window named TITLE is mapped (viewable: its parent is the
//       root), and until the program first draws into that window; then the program's
//       peak resident memory. The program is ended (SIGTERM) MS milliseconds after its
//       first frame (default 500), so the peak covers start-up and a settled window.
//
//   azc-bench-launch run -- COMMAND [ARGUMENTS...] [::: COMMAND [ARGUMENTS...]]...
//       Runs the commands one after another and prints "ms=T", their total time.
//
// The watcher listens on the root window before it starts the program, and asks the
// DAMAGE extension to report the first drawing into every new top-level window. With no
// window manager (Xvfb) a top-level window is a child of the root and Qt gives it no
// background, so the first damage is the program's first frame. All times are taken
// from the monotonic clock.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "azc-bench-launch: %s\n", message.c_str());
    std::exit(2);
}

pid_t spawn(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
        fail("cannot start " + command[0] + ": " + std::strerror(error));
    return pid;
}

// The DAMAGE extension's wire format (protocol 1.1), spoken through libxcb's extension
// interface so that the bench needs libxcb alone and no extra development package.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr uint8_t kQueryVersion = 0, kCreate = 1;
constexpr uint8_t kReportNonEmpty = 3; // one event when the drawable stops being clean
constexpr uint8_t kDamageNotify = 0;

struct QueryVersionRequest {
    uint8_t majorOpcode, minorOpcode;
    uint16_t length;
    uint32_t clientMajor, clientMinor;
};
struct QueryVersionReply {
    uint8_t responseType, pad0;
    uint16_t sequence;
    uint32_t length, major, minor;
    uint8_t pad1[16];
};
struct CreateRequest {
    uint8_t majorOpcode, minorOpcode;
    uint16_t length;
    uint32_t damage, drawable;
    uint8_t level, pad[3];
};
struct NotifyEvent {
    uint8_t responseType, level;
    uint16_t sequence;
    uint32_t drawable, damage;
};

// Sends one fixed-size extension request; xcb fills in the opcodes and the length.
template <typename Request>
unsigned sendDamageRequest(xcb_connection_t* c, uint8_t opcode, bool hasReply, Request& request)
{
    static_assert(sizeof(Request) % 4 == 0);
    const xcb_protocol_request_t info{2, &damageExtension, opcode, uint8_t(hasReply ? 0 : 1)};
    iovec parts[4] = {};
    parts[2] = {&request, sizeof request};
    parts[3] = {nullptr, 0};
    return xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &info);
}

class Watcher {
public:
    explicit Watcher(std::string title) : m_title(std::move(title))
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            fail("cannot connect to the X server (is DISPLAY set?)");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;

        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_c, &damageExtension);
        if (!ext || !ext->present)
            fail("the X server has no DAMAGE extension");
        m_damageEvent = uint8_t(ext->first_event + kDamageNotify);
        QueryVersionRequest query{0, 0, 0, 1, 1};
        const unsigned sequence = sendDamageRequest(m_c, kQueryVersion, true, query);
        void* reply = xcb_wait_for_reply(m_c, sequence, nullptr);
        if (!reply)
            fail("DAMAGE version query failed");
        std::free(reply);

        const char* netWmName = "_NET_WM_NAME";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(netWmName)), netWmName), nullptr);
        if (atom) {
            m_netWmName = atom->atom;
            std::free(atom);
        }

        // New top-level windows and their mapping are reported to us from now on.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the selection is in force before the program starts.
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }
    ~Watcher() { xcb_disconnect(m_c); }

    // Handles the events that have arrived; stamps them with `now`.
    void drain(double now)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            handle(event, now);
            std::free(event);
        }
        if (xcb_connection_has_error(m_c))
            fail("lost the X server");
    }

    int fd() const { return xcb_get_file_descriptor(m_c); }
    double mapMs() const { return m_mapMs; }
    double frameMs() const { return m_frameMs; }

private:
    void handle(xcb_generic_event_t* event, double now)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == m_root)
                watchDrawing(created->window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (m_window == XCB_NONE && mapped->event == m_root && named(mapped->window)) {
                m_window = mapped->window;
                m_mapMs = now;
            }
        } else if (type == m_damageEvent) {
            const auto* damaged = reinterpret_cast<NotifyEvent*>(event);
            if (damaged->drawable == m_window && m_window != XCB_NONE && m_frameMs < 0)
                m_frameMs = now;
        }
        // Errors (a window gone before we looked at it) are of no interest.
    }

    void watchDrawing(xcb_window_t window)
    {
        CreateRequest create{0, 0, 0, xcb_generate_id(m_c), window, kReportNonEmpty, {}};
        sendDamageRequest(m_c, kCreate, false, create);
        xcb_flush(m_c);
    }

    bool named(xcb_window_t window)
    {
        for (xcb_atom_t property : {m_netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            if (property == XCB_NONE)
                continue;
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr);
            if (!reply)
                continue;
            const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply)),
                                         size_t(xcb_get_property_value_length(reply)));
            const bool match = value == m_title;
            std::free(reply);
            if (match)
                return true;
        }
        return false;
    }

    std::string m_title;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_netWmName = XCB_NONE;
    uint8_t m_damageEvent = 0;
    xcb_window_t m_window = XCB_NONE;
    double m_mapMs = -1;
    double m_frameMs = -1;
};

int windowMode(const std::string& title, double lingerMs, double timeoutMs,
               const std::vector<std::string>& command)
{
    Watcher watcher(title);
    const double start = nowMs();
    const pid_t pid = spawn(command);

    double endAt = start + timeoutMs;
    bool framed = false;
    for (;;) {
        watcher.drain(nowMs() - start);
        if (!framed && watcher.frameMs() >= 0) {
            framed = true;
            endAt = nowMs() + lingerMs;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(command[0] + " ended before its window showed a frame");
        const double left = endAt - nowMs();
        if (left <= 0)
            break;
        pollfd p{watcher.fd(), POLLIN, 0};
        // Short slices: the program's early end is noticed too.
        poll(&p, 1, int(left < 50 ? left + 1 : 50));
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!framed)
        fail("no frame from a window named \"" + title + "\" within the time-out");
    std::printf("map_ms=%.1f frame_ms=%.1f maxrss_kb=%ld\n", watcher.mapMs(), watcher.frameMs(),
                usage.ru_maxrss);
    return 0;
}

int runMode(const std::vector<std::vector<std::string>>& commands)
{
    const double start = nowMs();
    for (const auto& command : commands) {
        const pid_t pid = spawn(command);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail(command[0] + " failed");
    }
    std::printf("ms=%.1f\n", nowMs() - start);
    return 0;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: azc-bench-launch window TITLE [--linger MS] [--timeout MS] -- PROGRAM "
                 "[ARGS...]\n"
                 "       azc-bench-launch run -- COMMAND [ARGS...] [::: COMMAND [ARGS...]]...\n");
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        usage();
    size_t i = 1;
    std::string title;
    if (args[0] == "window") {
        if (args.size() < 2)
            usage();
        title = args[1];
        i = 2;
    } else if (args[0] != "run") {
        usage();
    }
    double lingerMs = 500, timeoutMs = 60000;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (i + 1 >= args.size())
            usage();
        if (args[i] == "--linger")
            lingerMs = std::atof(args[++i].c_str());
        else if (args[i] == "--timeout")
            timeoutMs = std::atof(args[++i].c_str());
        else
            usage();
    }
    if (i + 1 >= args.size())
        usage();
    std::vector<std::vector<std::string>> commands(1);
    for (++i; i < args.size(); ++i) {
        if (args[i] == ":::")
            commands.emplace_back();
        else
            commands.back().push_back(args[i]);
    }
    for (const auto& command : commands)
        if (command.empty())
            usage();
    if (args[0] == "window")
        return windowMode(title, lingerMs, timeoutMs, commands.front());
    return runMode(commands);
}
