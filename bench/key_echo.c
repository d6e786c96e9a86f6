/* Times keys as the user sees them: each key is sent through XTEST, and the time until the
 * window's first damage (its echo on screen) is taken, with the area that damage covered.
 *
 *   key_echo WINDOW KEY [COUNT] [MODIFIER] [BEFORE]
 *
 * WINDOW is an X window id (decimal or 0x...), KEY, MODIFIER and BEFORE are keysym names (Right,
 * a, BackSpace; Shift_L; "-" for no modifier); KEY "click@X,Y" clicks the first mouse button
 * there, in the window's coordinates, instead. BEFORE is pressed, untimed, before each key (Left
 * before Shift+Right makes every timed key start a selection). Prints one line per key
 * (milliseconds, the largest rectangle damaged) and then the median and the worst.
 * Between keys it waits until the window is quiet (see settle). Environment:
 *   KEY_ECHO_RECTS=1   prints each damaged rectangle too;
 *   KEY_ECHO_NOW=1     sends each key at once, for a key while the window is still busy;
 *   KEY_ECHO_WIDTH=N   counts only damage at least N pixels wide as the echo (the scroll bar's
 *                      progress during a layout and the caret's blink are narrow strips);
 *   KEY_ECHO_CHANGE=N  counts only damage that leaves N pixels of it changed (see wait_damage).
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int cmp(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : x > y;
}

/* The window's picture before the key, for KEY_ECHO_CHANGE. */
static XImage *before_image;

/* How many pixels of the damaged area differ from the picture before the key. */
static long changed_pixels(Display *d, Window window, const XRectangle *area)
{
    XImage *now =
        XGetImage(d, window, area->x, area->y, area->width, area->height, AllPlanes, ZPixmap);
    if (!now)
        return 0;
    long changed = 0;
    for (int y = 0; y < area->height; ++y) {
        for (int x = 0; x < area->width; ++x) {
            const int bx = area->x + x, by = area->y + y;
            if (bx < before_image->width && by < before_image->height &&
                XGetPixel(now, x, y) != XGetPixel(before_image, bx, by))
                ++changed;
        }
    }
    XDestroyImage(now);
    return changed;
}

/* Waits for damage until deadline; returns 1 with the time of the first damage and the largest
 * rectangle damaged within 2 ms of it (the status line and the text are damaged apart). With
 * KEY_ECHO_CHANGE=N only damage after which N pixels of it look different counts: a window that
 * repaints itself unchanged while it works does not answer the key that way. */
static int wait_damage(Display *d, Window window, int damage_event, double deadline, double *at,
                       XRectangle *box)
{
    const char *width = getenv("KEY_ECHO_WIDTH");
    const int least = width ? atoi(width) : 0;
    const char *change = getenv("KEY_ECHO_CHANGE");
    const long least_change = change ? atol(change) : 0;
    int seen = 0;
    double first = 0;
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != damage_event + XDamageNotify)
                continue;
            const XDamageNotifyEvent *n = (const XDamageNotifyEvent *)&e;
            const double arrived = now_ms();
            if (getenv("KEY_ECHO_RECTS"))
                printf("  %dx%d+%d+%d\n", n->area.width, n->area.height, n->area.x, n->area.y);
            if (!seen && (n->area.width < least ||
                          (least_change && changed_pixels(d, window, &n->area) < least_change)))
                continue;
            if (!seen) {
                seen = 1;
                first = arrived;
            }
            if (n->area.width * n->area.height > box->width * box->height)
                *box = n->area;
        }
        const double t = now_ms();
        if (seen && t - first > 2) {
            *at = first;
            return 1;
        }
        if (t > deadline)
            return 0;
        struct timespec pause = {0, 100000};
        nanosleep(&pause, NULL);
    }
}

/* Waits until the window has had no damage at least least_width wide for quiet_ms. */
static void wait_quiet(Display *d, int damage_event, double quiet_ms, int least_width)
{
    double last = now_ms();
    for (;;) {
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != damage_event + XDamageNotify)
                continue;
            const XDamageNotifyEvent *n = (const XDamageNotifyEvent *)&e;
            if (getenv("KEY_ECHO_RECTS"))
                printf("  (waiting) %dx%d+%d+%d\n", n->area.width, n->area.height, n->area.x,
                       n->area.y);
            if (n->area.width >= least_width)
                last = now_ms();
        }
        if (now_ms() - last >= quiet_ms)
            return;
        struct timespec pause = {0, 1000000};
        nanosleep(&pause, NULL);
    }
}

/* Before a key: nothing wider than a caret or a small status field repainted for 150 ms (Kate
 * redraws a 57-pixel field of its status bar every few hundred ms under Xvfb); with KEY_ECHO_NOW
 * only the damage reported so far is passed over. */
static void settle(Display *d, int damage_event)
{
    wait_quiet(d, damage_event, getenv("KEY_ECHO_NOW") ? 0 : 150, 60);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: key_echo WINDOW KEY [COUNT] [MODIFIER] [BEFORE]\n");
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "key_echo: no display\n");
        return 1;
    }
    int damage_event, damage_error, xtest_event, xtest_error, major, minor;
    if (!XDamageQueryExtension(d, &damage_event, &damage_error) ||
        !XTestQueryExtension(d, &xtest_event, &xtest_error, &major, &minor)) {
        fprintf(stderr, "key_echo: the display has no DAMAGE or XTEST\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    int clickX = 0, clickY = 0;
    const int click = sscanf(argv[2], "click@%d,%d", &clickX, &clickY) == 2;
    if (click) {
        Window child;
        XTranslateCoordinates(d, window, DefaultRootWindow(d), clickX, clickY, &clickX, &clickY,
                              &child);
    }
    const KeyCode key = click ? 0 : XKeysymToKeycode(d, XStringToKeysym(argv[2]));
    const int count = argc > 3 ? atoi(argv[3]) : 30;
    const int modified = argc > 4 && strcmp(argv[4], "-") != 0;
    const KeyCode modifier = modified ? XKeysymToKeycode(d, XStringToKeysym(argv[4])) : 0;
    KeyCode before = 0, beforeModifier = 0;
    if (argc > 5) {
        char *plus = strchr(argv[5], '+');
        if (plus) {
            *plus = 0;
            beforeModifier = XKeysymToKeycode(d, XStringToKeysym(argv[5]));
        }
        before = XKeysymToKeycode(d, XStringToKeysym(plus ? plus + 1 : argv[5]));
    }
    if ((!key && !click) || (modified && !modifier) || (argc > 5 && !before) || count < 1) {
        fprintf(stderr, "key_echo: unknown key\n");
        return 2;
    }
    XDamageCreate(d, window, XDamageReportRawRectangles);
    double *times = calloc((size_t)count, sizeof *times);
    int timed = 0;
    for (int i = 0; i < count; ++i) {
        if (before) {
            settle(d, damage_event);
            if (beforeModifier)
                XTestFakeKeyEvent(d, beforeModifier, True, 0);
            XTestFakeKeyEvent(d, before, True, 0);
            XTestFakeKeyEvent(d, before, False, 0);
            if (beforeModifier)
                XTestFakeKeyEvent(d, beforeModifier, False, 0);
            XFlush(d);
        }
        settle(d, damage_event);
        if (modifier)
            XTestFakeKeyEvent(d, modifier, True, 0);
        if (click) {
            XTestFakeMotionEvent(d, -1, clickX, clickY, 0);
            XSync(d, False);
        }
        if (getenv("KEY_ECHO_CHANGE")) {
            XWindowAttributes shape;
            XGetWindowAttributes(d, window, &shape);
            if (before_image)
                XDestroyImage(before_image);
            before_image = XGetImage(d, window, 0, 0, (unsigned)shape.width, (unsigned)shape.height,
                                     AllPlanes, ZPixmap);
        }
        const double sent = now_ms();
        if (click)
            XTestFakeButtonEvent(d, 1, True, 0);
        else
            XTestFakeKeyEvent(d, key, True, 0);
        XFlush(d);
        XRectangle box = {0, 0, 0, 0};
        double echo = 0;
        const int echoed = wait_damage(d, window, damage_event, sent + 10000, &echo, &box);
        const double latency = echo - sent;
        if (click)
            XTestFakeButtonEvent(d, 1, False, 0);
        else
            XTestFakeKeyEvent(d, key, False, 0);
        if (modifier)
            XTestFakeKeyEvent(d, modifier, False, 0);
        XFlush(d);
        if (!echoed) {
            printf("no echo\n");
            continue;
        }
        times[timed++] = latency;
        printf("%.2f ms %dx%d+%d+%d\n", latency, box.width, box.height, box.x, box.y);
    }
    if (timed) {
        qsort(times, (size_t)timed, sizeof *times, cmp);
        printf("median %.2f ms worst %.2f ms (%d keys)\n", times[timed / 2], times[timed - 1],
               timed);
    }
    free(times);
    if (before_image)
        XDestroyImage(before_image);
    XCloseDisplay(d);
    return timed ? 0 : 1;
}
