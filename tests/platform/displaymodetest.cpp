// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program on a real X server that can change its mode (Xtigervnc)
// and watches the screen size from outside with xrandr, as a user would.
#include "tests/platform/testcourse.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Last: Xlib's macros (None, Status, Bool) clash with names in the headers above.
#include <X11/Xlib.h>

using namespace calventa;

namespace {

using namespace std::chrono_literals;

const char *const mainWindowTitle = "SCRIVANA - CALVENTA        V.1.0";

// Forks and, in the child, changes to dir when one is given, points stdin and stdout at /dev/null,
// then runs args[0] found on PATH; stderr also goes to /dev/null unless keepFd is 0 or more, since
// keepFd is only compared with zero. The child exits with 126 when chdir fails and 127 when execvp
// fails, which waitFor then reports as its status. The parent gets the pid, or -1 when fork fails.
pid_t spawn(const std::vector<std::string> &args, const std::string &dir = {}, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!dir.empty() && chdir(dir.c_str()) != 0)
            _exit(126);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        if (keepFd < 0)
            dup2(null, STDERR_FILENO);
        // execvp takes char *const[], hence the const_cast; the pointers stay valid because args
        // lives in the child's memory until exec replaces it.
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        // execvp needs the list to end with a null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp failed; _exit skips the parent's atexit handlers and stdio
        // buffers, which the forked child shares.
        _exit(127);
    }
    return pid;
}

// Waits for the process to end; -1 when it is still running after the time.
int waitFor(pid_t pid, std::chrono::milliseconds limit)
{
    // Polls with WNOHANG every 20 ms until the deadline; the do-while checks at least once, even
    // with a zero limit. A process killed by a signal gives 128 plus its number, so SIGTERM (15)
    // gives 143, as a shell reports it. A status, once returned, has reaped the child, so a second
    // call on the same pid cannot find it.
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return -1;
}

// An Xtigervnc server of its own, without a network listener.
class VncServer
{
public:
    // -displayfd makes the server choose a free display number and write it into the pipe, and
    // -rfbport -1 with -nolisten tcp keep it off the network. Returns false and sets why when no
    // number arrives; when pipe itself fails it returns false and leaves why untouched.
    bool start(const std::string &geometry, std::string &why)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        m_pid = fork();
        if (m_pid == 0) {
            // The write end stays open across exec, and its descriptor number is what -displayfd
            // is told to write to.
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xtigervnc", "Xtigervnc", "-displayfd", fd.c_str(), "-geometry", geometry.c_str(), "-depth", "24",
                   "-SecurityTypes", "None", "-rfbport", "-1", "-nolisten", "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        // With the parent's write end closed, read returns 0 once the server closes its end or
        // dies, so the loop below cannot wait on a dead server.
        close(fds[1]);
        // The server writes the number and then a newline, and stops if the
        // pipe is gone by then: read to the newline, and keep the pipe open.
        m_numberPipe = fds[0];
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char chunk[16];
        ssize_t got = 0;
        // Stops at the newline, after 10 s without data, on a poll error, or when read gives 0 or
        // -1; the number may arrive in several chunks.
        while (number.find('\n') == std::string::npos && poll(&ready, 1, 10000) == 1 &&
               (got = read(fds[0], chunk, sizeof chunk)) > 0)
            number.append(chunk, size_t(got));
        const bool answered = number.find('\n') != std::string::npos;
        if (!answered) {
            // Gives a server that failed to exec 200 ms to exit, so that 127 can be told apart;
            // one still running yields -1 and is killed by stop.
            const int status = waitFor(m_pid, 200ms);
            why = status == 127 ? "Xtigervnc is not installed (package tigervnc-standalone-server)"
                                : "Xtigervnc did not start";
            stop();
            return false;
        }
        // atoi reads the leading digits and stops at the newline: "12\n" gives ":12".
        m_display = ":" + std::to_string(std::atoi(number.c_str()));
        return true;
    }
    // Asks with SIGTERM and waits 5 s, then uses SIGKILL and waits 2 s. Both fields go back to -1,
    // so a second call, such as the destructor after an explicit stop, does nothing.
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            if (waitFor(m_pid, 5000ms) < 0) {
                kill(m_pid, SIGKILL);
                waitFor(m_pid, 2000ms);
            }
        }
        m_pid = -1;
        if (m_numberPipe >= 0)
            close(m_numberPipe);
        m_numberPipe = -1;
    }
    ~VncServer() { stop(); }

    const std::string &display() const { return m_display; }

    // The screen size xrandr reports, as "1280x1024".
    std::string currentSize() const
    {
        // Reads only the first line of xrandr's output, where it prints the screen's size after
        // the word "current": "current 1280 x 1024" gives "1280x1024". When xrandr fails or that
        // word is absent the numbers stay 0 and the result is "0x0", which matches no screen;
        // popen failing gives an empty string.
        const std::string command = "DISPLAY=" + m_display + " xrandr --current 2>/dev/null";
        FILE *out = popen(command.c_str(), "r");
        if (!out)
            return {};
        char line[256] = {};
        int width = 0, height = 0;
        if (fgets(line, sizeof line, out)) {
            if (const char *current = strstr(line, "current "))
                std::sscanf(current, "current %d x %d", &width, &height);
        }
        pclose(out);
        return std::to_string(width) + "x" + std::to_string(height);
    }

    void setSize(const std::string &size) const
    {
        // The exit status is not used; callers learn whether the switch worked by calling
        // currentSize afterwards, as SetUp does.
        const std::string command = "DISPLAY=" + m_display + " xrandr -s " + size + " >/dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str());
    }

private:
    // The server's pid, -1 while none is running.
    pid_t m_pid = -1;
    int m_numberPipe = -1;
    // ":N" once start has succeeded, empty before.
    std::string m_display;
};

// Depth-first search below parent: a child whose name equals title exactly and is viewable is
// returned; otherwise its own subtree is searched before the next sibling. Gives 0 when nothing
// matches or XQueryTree fails; each name and the child list are freed with XFree.
Window findWindow(Display *display, Window parent, const char *title)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char *name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
        if (!found)
            found = findWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

// The first two end the program through its own windows, the next five by a signal from outside,
// and the last two by keys handled in the throwing build of the program.
enum class Way { CloseBox, ExitItem, Term, Interrupt, HangUp, Crash, Abort, ThrownError, CrashInside };

// One row of the suite: name becomes the test's name, screen is the size the server starts at and
// must show again after the program ends, and whileRunning is the size expected while the program
// runs.
struct Case
{
    friend void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

    const char *name;
    const char *screen;  // size at start
    const char *whileRunning;
    Way way;
    bool startUpError = false;  // an exercise that cannot be read: start-up stops at its "Calventa" box
    const char *platform = "xcb";
};

class DisplayModeTest : public ::testing::TestWithParam<Case>
{
protected:
    // The server is started and at the case's size before the program runs, so that size is the
    // mode the program finds; a missing Xtigervnc or an unavailable size skips the test rather
    // than failing it.
    void SetUp() override
    {
        ASSERT_TRUE(course.isValid());
        ASSERT_TRUE(runtime.isValid());
        if (!server.start(GetParam().screen, m_why))
            GTEST_SKIP() << "No X server for the display-mode test: " << m_why;
        if (server.currentSize() != GetParam().screen) {
            // A server that starts only at sizes it likes is switched before the program runs.
            server.setSize(GetParam().screen);
            if (server.currentSize() != GetParam().screen)
                GTEST_SKIP() << "Xtigervnc cannot show " << GetParam().screen;
        }
        display = XOpenDisplay(server.display().c_str());
        ASSERT_NE(display, nullptr);
    }
    // Kills a program the test left running; program is -1 once the test has reaped it. The
    // members are destroyed after this, so the server stops only after the display is closed.
    void TearDown() override
    {
        if (program > 0) {
            kill(program, SIGKILL);
            waitFor(program, 2000ms);
        }
        if (display)
            XCloseDisplay(display);
    }

    // Variables go through env so that they are set only for the child; the program runs in the
    // course directory, with sound on SDL's dummy driver and a private runtime directory. The
    // throwing build is chosen for the ways that need its F11 and F12 keys.
    pid_t startProgram()
    {
        const std::string env = "DISPLAY=" + server.display();
        const Way way = GetParam().way;
        const char *program =
            way == Way::ThrownError || way == Way::CrashInside ? CALVENTA_THROWING_PROGRAM : CALVENTA_PROGRAM;
        return spawn({"env", env, std::string("QT_QPA_PLATFORM=") + GetParam().platform, "SDL_AUDIODRIVER=dummy",
                      "XDG_RUNTIME_DIR=" + runtime.path().toStdString(), program},
                     course.path().toStdString());
    }

    // Polls every 50 ms for up to 15 s; 0 means the window never appeared.
    Window waitForWindow(const char *title)
    {
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < end) {
            if (Window w = findWindow(display, DefaultRootWindow(display), title))
                return w;
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }

    // The menu that opened: a window that bypasses the window manager.
    XWindowAttributes waitForPopup()
    {
        // Looks only at the root's direct children; XQueryTree lists them bottom to top, so the
        // last match is the topmost. Windows of 20 pixels or less on a side are passed over. The x
        // and y of a top-level window are relative to the root, so callers can click on them
        // directly; zeroed attributes come back after 5 s without one.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            Window root = 0, up = 0, *children = nullptr;
            unsigned int count = 0;
            XWindowAttributes popup{};
            if (XQueryTree(display, DefaultRootWindow(display), &root, &up, &children, &count)) {
                for (unsigned int i = 0; i < count; ++i) {
                    XWindowAttributes a{};
                    if (XGetWindowAttributes(display, children[i], &a) && a.override_redirect &&
                        a.map_state == IsViewable && a.width > 20 && a.height > 20)
                        popup = a;
                }
                XFree(children);
            }
            if (popup.height > 0)
                return popup;
            std::this_thread::sleep_for(50ms);
        }
        return {};
    }

    // Moves the pointer to root coordinates and clicks button 1; the ASSERT ends only this helper,
    // so its caller goes on after a failure.
    void clickAt(int x, int y)
    {
        const std::string command = "DISPLAY=" + server.display() + " xdotool mousemove " + std::to_string(x) + " " +
                                    std::to_string(y) + " click 1 >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "xdotool is needed to click the menu";
    }

    // A key of the test copy of the program, typed into its main window.
    void pressKeyIn(Window window, const char *key)
    {
        Window child = 0;
        int x = 0, y = 0;
        // The window's origin in root coordinates; clicking 300 by 200 pixels inside it gives the
        // window the focus before the key is sent.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        clickAt(x + 300, y + 200);
        const std::string command = "DISPLAY=" + server.display() + " xdotool key " + key + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Signals go to the program's pid and ignore window; the other ways act on window.
    void end(Way way, Window window)
    {
        switch (way) {
        case Way::CloseBox: {
            // The same WM_DELETE_WINDOW message a window manager sends when its close button is
            // pressed; XFlush sends it at once, since Xlib buffers requests.
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            break;
        }
        case Way::ExitItem: {
            // INFO is the first item of the menu bar; EXIT the second of its menu.
            Window child = 0;
            int x = 0, y = 0;
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
            clickAt(x + 20, y + 10);
            const XWindowAttributes menu = waitForPopup();
            ASSERT_GT(menu.height, 0) << "the INFO menu did not open";
            // Halfway across, three quarters down: with two items of equal height that falls in
            // the second. A menu 100 pixels high at y 50 is clicked at y 125.
            clickAt(menu.x + menu.width / 2, menu.y + menu.height * 3 / 4);
            break;
        }
        case Way::Term: kill(program, SIGTERM); break;
        case Way::Interrupt: kill(program, SIGINT); break;
        case Way::HangUp: kill(program, SIGHUP); break;
        case Way::Crash: kill(program, SIGSEGV); break;
        case Way::Abort: kill(program, SIGABRT); break;
        case Way::CrashInside:
            // The program crashes by itself: the guard restores from the signal handler.
            pressKeyIn(window, "F11");
            break;
        case Way::ThrownError: {
            // The error closes the windows, then tells of itself in the "Calventa" box.
            pressKeyIn(window, "F12");
            // The box is closed in turn by the CloseBox way, after which the program exits with
            // status 1.
            const Window box = waitForWindow("Calventa");
            ASSERT_NE(box, 0u) << "no \"Calventa\" box for the error";
            EXPECT_EQ(server.currentSize(), GetParam().screen) << "the box shows before the display is back";
            end(Way::CloseBox, box);
            break;
        }
        }
    }

    TestCourse course;
    QTemporaryDir runtime;
    VncServer server;
    // The test's own Xlib connection, used to find windows and send the close message.
    Display *display = nullptr;
    // The program's pid, -1 when none is running or it has been reaped.
    pid_t program = -1;

private:
    std::string m_why;
};

// Starts the program on a server at the case's size, checks the size while it runs, ends it the
// case's way, checks the exit status, then checks that the starting size came back.
TEST_P(DisplayModeTest, TheModeFoundAtStartComesBack)
{
    const Case &c = GetParam();
    if (c.startUpError) {
        // A folder in the first exercise's place: the start-up stops at its box, before the event loop runs.
        const std::string exercise = course.file("EXDATA/Cap1Ex1.TXT");
        std::remove(exercise.c_str());
        ASSERT_EQ(::mkdir(exercise.c_str(), 0755), 0);
    }
    program = startProgram();
    Window window = 0;
    // On a platform other than xcb there is no window to find, so a fixed wait stands in and
    // window stays 0; only Way::Term is used with such cases.
    if (std::strcmp(c.platform, "xcb") == 0) {
        window = waitForWindow(c.startUpError ? "Calventa" : mainWindowTitle);
        ASSERT_NE(window, 0u) << "the window did not appear";
    } else {
        // Windows that go elsewhere, though an X server is at hand.
        std::this_thread::sleep_for(1500ms);
    }
    EXPECT_EQ(server.currentSize(), c.whileRunning);
    end(c.way, window);
    const int status = waitFor(program, 10s);
    // Reset at once: waitFor has reaped the process, and TearDown must not send SIGKILL to a pid
    // that may have been reused.
    program = -1;
    ASSERT_GE(status, 0) << "the program did not end";
    // Signals give 128 plus their number through waitFor, and the crash inside the program shows
    // as SIGSEGV too; the thrown error exits with 1, the two window ways with 0.
    switch (c.way) {
    case Way::Term: EXPECT_EQ(status, 128 + SIGTERM); break;
    case Way::Interrupt: EXPECT_EQ(status, 128 + SIGINT); break;
    case Way::HangUp: EXPECT_EQ(status, 128 + SIGHUP); break;
    case Way::Crash:
    case Way::CrashInside: EXPECT_EQ(status, 128 + SIGSEGV); break;
    case Way::Abort: EXPECT_EQ(status, 128 + SIGABRT); break;
    case Way::ThrownError: EXPECT_EQ(status, 1); break;
    default: EXPECT_EQ(status, 0); break;
    }
    EXPECT_EQ(server.currentSize(), c.screen);
}

// The lambda turns each Case's name into its test's name.
INSTANTIATE_TEST_SUITE_P(
    Screens, DisplayModeTest,
    ::testing::Values(Case{"SwitchedThenCloseBox", "1280x1024", "1024x768", Way::CloseBox},
                      Case{"SwitchedThenExit", "1280x1024", "1024x768", Way::ExitItem},
                      Case{"SwitchedThenSigterm", "1280x1024", "1024x768", Way::Term},
                      Case{"SwitchedThenSigint", "1280x1024", "1024x768", Way::Interrupt},
                      Case{"SwitchedThenSighup", "1280x1024", "1024x768", Way::HangUp},
                      Case{"SwitchedThenCrash", "1280x1024", "1024x768", Way::Crash},
                      Case{"SwitchedThenAbort", "1280x1024", "1024x768", Way::Abort},
                      Case{"SwitchedThenCrashInside", "1280x1024", "1024x768", Way::CrashInside},
                      Case{"SwitchedThenErrorInAnEventHandler", "1280x1024", "1024x768", Way::ThrownError},
                      Case{"Kept1024x768", "1024x768", "1024x768", Way::CloseBox},
                      Case{"Kept1024x600", "1024x600", "1024x600", Way::CloseBox},
                      Case{"Kept1280x768", "1280x768", "1280x768", Way::Term},
                      Case{"SigtermDuringTheStartUpErrorBox", "1280x1024", "1024x768", Way::Term, true},
                      Case{"OffscreenLeavesTheXServerAlone", "1280x1024", "1280x1024", Way::Term, false, "offscreen"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

}  // namespace
