// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/displaymode.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <vector>

namespace calventa {

namespace {

// A CRTC's settings as read from the server, enough to hand back to XRRSetCrtcConfig: mode,
// position, rotation and the outputs it drives.
struct CrtcState
{
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

// The one connection kept for the run, with the output it works on and the mode and sizes found at
// the first opening, which switchTo uses to go back exactly.
struct Session
{
    Display *display = nullptr;
    Window root = 0;
    RROutput output = 0;
    CrtcState start;  // the primary output's mode found at start
    int startWidth = 0;
    int startHeight = 0;
    int startScreenWidth = 0;  // the whole screen, which may hold further outputs
    int startScreenHeight = 0;
    // Millimetres per pixel at 96 dots per inch, kept when the server reports no physical size.
    double mmPerPixelX = 25.4 / 96;
    double mmPerPixelY = 25.4 / 96;
};

// sessionTried makes openSession try once only: after a failure session stays null and every later
// call returns null without trying again.
Session *session = nullptr;
bool sessionTried = false;

int requestFailed = 0;
// Counts each refused request while an ErrorTrap is in place; returning keeps Xlib from ending the
// program.
int recordError(Display *, XErrorEvent *)
{
    ++requestFailed;
    return 0;
}

// Requests the server refuses come back as errors; they are counted here
// instead of ending the program.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display *display) : m_display(display)
    {
        // Syncing first sends earlier requests' errors to the previous handler, so only requests
        // made inside the trap are counted.
        XSync(m_display, False);
        requestFailed = 0;
        m_previous = XSetErrorHandler(recordError);
    }
    ~ErrorTrap()
    {
        // Syncing before restoring the handler makes the errors of the trapped requests arrive
        // while recordError still counts them.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }

private:
    Display *m_display;
    int (*m_previous)(Display *, XErrorEvent *) = nullptr;
};

// At 90 or 270 degrees width and height swap: a 1920x1080 mode turned 90 degrees shows 1080 wide
// and 1920 high.
bool rotated(Rotation r) { return (r & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

const XRRModeInfo *modeInfo(const XRRScreenResources *resources, RRMode mode)
{
    for (int i = 0; i < resources->nmode; ++i)
        if (resources->modes[i].id == mode)
            return &resources->modes[i];
    // Null when the mode id is not among the resources' modes.
    return nullptr;
}

RROutput primaryOutput(Display *display, Window root, const XRRScreenResources *resources)
{
    // The server's primary output when one is set, else the first connected output that drives a
    // CRTC; 0 when there is none.
    RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary)
        return primary;
    for (int i = 0; i < resources->noutput; ++i) {
        XRROutputInfo *info =
            XRRGetOutputInfo(display, const_cast<XRRScreenResources *>(resources), resources->outputs[i]);
        const bool active = info && info->connection == RR_Connected && info->crtc;
        if (info)
            XRRFreeOutputInfo(info);
        if (active)
            return resources->outputs[i];
    }
    return 0;
}

bool readCrtc(Display *display, XRRScreenResources *resources, RRCrtc crtc, CrtcState &state)
{
    XRRCrtcInfo *info = XRRGetCrtcInfo(display, resources, crtc);
    if (!info)
        return false;
    state.crtc = crtc;
    state.mode = info->mode;
    state.x = info->x;
    state.y = info->y;
    state.rotation = info->rotation;
    state.outputs.assign(info->outputs, info->outputs + info->noutput);
    XRRFreeCrtcInfo(info);
    // A CRTC without a mode is disabled and gives false, though state is filled.
    return state.mode != 0;
}

Session *openSession()
{
    if (sessionTried)
        return session;
    sessionTried = true;
    // Only the X11 platform gets a session; elsewhere screenSize reports false and switchTo does
    // nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // CRTC and output requests need RandR 1.2, so a 1.0 or 1.1 server is refused.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        (major == 1 && minor < 2)) {
        XCloseDisplay(display);
        return nullptr;
    }
    auto *s = new Session;
    s->display = display;
    s->root = DefaultRootWindow(display);
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(display, s->root);
    bool found = false;
    if (resources) {
        s->output = primaryOutput(display, s->root, resources);
        XRROutputInfo *output = s->output ? XRRGetOutputInfo(display, resources, s->output) : nullptr;
        // The output must be lit, with a CRTC and a mode, for its start size to be known.
        if (output && output->crtc && readCrtc(display, resources, output->crtc, s->start)) {
            if (const XRRModeInfo *mode = modeInfo(resources, s->start.mode)) {
                const bool turned = rotated(s->start.rotation);
                s->startWidth = int(turned ? mode->height : mode->width);
                s->startHeight = int(turned ? mode->width : mode->height);
                found = true;
            }
        }
        if (output)
            XRRFreeOutputInfo(output);
        XRRFreeScreenResources(resources);
    }
    // The display was just opened, so its millimetre size is still current.
    const int screen = DefaultScreen(display);
    if (DisplayWidthMM(display, screen) > 0 && DisplayHeightMM(display, screen) > 0) {
        // For example 508 mm over 1920 pixels gives about 0.265 mm per pixel.
        s->mmPerPixelX = double(DisplayWidthMM(display, screen)) / DisplayWidth(display, screen);
        s->mmPerPixelY = double(DisplayHeightMM(display, screen)) / DisplayHeight(display, screen);
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, s->root, &attributes);
    s->startScreenWidth = attributes.width;
    s->startScreenHeight = attributes.height;
    // Without a start mode there is nothing to go back to, so no session is kept.
    if (!found) {
        XCloseDisplay(display);
        delete s;
        return nullptr;
    }
    session = s;
    return session;
}

// The root window's size; Xlib's DisplayWidth() keeps the size of connection time.
void rootSize(Session &s, int &width, int &height)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(s.display, s.root, &attributes);
    width = attributes.width;
    height = attributes.height;
}

void setScreenSize(Session &s, int width, int height)
{
    // The physical size follows the pixel size, rounded and at least 1 mm: 800 pixels at 0.265 mm
    // give 212 mm.
    XRRSetScreenSize(s.display, s.root, width, height, std::max(1, int(width * s.mmPerPixelX + 0.5)),
                     std::max(1, int(height * s.mmPerPixelY + 0.5)));
}

}  // namespace

bool DisplayMode::screenSize(int &width, int &height)
{
    width = 0;
    height = 0;
    // Each call reads the current mode afresh, so a switch made since start is seen.
    Session *s = openSession();
    if (!s)
        return false;
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(s->display, s->root);
    if (!resources)
        return false;
    CrtcState now;
    XRROutputInfo *output = XRRGetOutputInfo(s->display, resources, s->output);
    if (output && output->crtc && readCrtc(s->display, resources, output->crtc, now)) {
        if (const XRRModeInfo *mode = modeInfo(resources, now.mode)) {
            // The size as shown, with rotation taken into account; width and height stay 0 when
            // the output has no active mode.
            width = int(rotated(now.rotation) ? mode->height : mode->width);
            height = int(rotated(now.rotation) ? mode->width : mode->height);
        }
    }
    if (output)
        XRRFreeOutputInfo(output);
    XRRFreeScreenResources(resources);
    return width > 0;
}

void DisplayMode::switchTo(int width, int height)
{
    Session *s = openSession();
    if (!s)
        return;
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(s->display, s->root);
    if (!resources)
        return;
    XRROutputInfo *output = XRRGetOutputInfo(s->display, resources, s->output);
    CrtcState now;
    // When the output is dark or unreadable nothing is changed.
    if (!output || !output->crtc || !readCrtc(s->display, resources, output->crtc, now)) {
        if (output)
            XRRFreeOutputInfo(output);
        XRRFreeScreenResources(resources);
        return;
    }
    const bool turned = rotated(now.rotation);
    auto fits = [&](const XRRModeInfo *m) {
        return m && int(turned ? m->height : m->width) == width && int(turned ? m->width : m->height) == height;
    };
    RRMode target = 0;
    int finalWidth = width, finalHeight = height;
    // Going back to the start size on the same CRTC uses the start mode itself, not just any mode
    // of that size, and restores the whole screen's start size with any other outputs on it.
    if (width == s->startWidth && height == s->startHeight && s->start.crtc == now.crtc) {
        target = s->start.mode;
        finalWidth = s->startScreenWidth;
        finalHeight = s->startScreenHeight;
    }
    // Otherwise the first mode of the output that shows width by height after rotation wins, and
    // the screen becomes exactly that size; with no such mode nothing changes.
    for (int i = 0; i < output->nmode && !target; ++i)
        if (fits(modeInfo(resources, output->modes[i])))
            target = output->modes[i];

    int screenWidth = 0, screenHeight = 0;
    rootSize(*s, screenWidth, screenHeight);
    // Nothing is sent when both the mode and the screen size are already right.
    if (target && (target != now.mode || screenWidth != finalWidth || screenHeight != finalHeight)) {
        ErrorTrap trap(s->display);
        // The grab keeps other clients from seeing the steps in between.
        XGrabServer(s->display);
        // The screen must hold the CRTC at every step: grow it first, shrink it last.
        const int roomWidth = std::max(screenWidth, finalWidth);
        const int roomHeight = std::max(screenHeight, finalHeight);
        if (roomWidth != screenWidth || roomHeight != screenHeight)
            setScreenSize(*s, roomWidth, roomHeight);
        XRRSetCrtcConfig(s->display, resources, now.crtc, CurrentTime, now.x, now.y, target, now.rotation,
                         now.outputs.data(), int(now.outputs.size()));
        if (roomWidth != finalWidth || roomHeight != finalHeight)
            setScreenSize(*s, finalWidth, finalHeight);
        XUngrabServer(s->display);
    }
    // output is known to be non-null here, as the early return covers the null case.
    XRRFreeOutputInfo(output);
    XRRFreeScreenResources(resources);
}

}  // namespace calventa
