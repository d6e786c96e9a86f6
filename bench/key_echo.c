/* Times keys as the user sees them: each key is sent through XTEST, and the time until the
 * window's first damage (its echo on screen) is taken, with the area that damage covered.
 *
 *   key_echo WINDOW KEY [COUNT] [MODIFIER] [BEFORE]
 *
 * WINDOW is an X window id (decimal or 0x...), KEY, MODIFIER and BEFORE are keysym names (Right,
 * a, BackSpace; Shift_L; "-" for no modifier). BEFORE is pressed, untimed, before each key (Left
 * before Shift+Right makes every timed key start a selection). Prints one line per key
 * (milliseconds, the largest rectangle damaged) and then the median and the worst; KEY_ECHO_RECTS=1 prints each
 * damaged rectangle too. Between keys it waits until the window has been quiet for 150 ms.
 * The caret's blink is damage too: start the program with its blink off where it has a setting,
 * or read the area column, which tells a one-line echo from a blink of the caret.
 */
#include <X11/Xlib.h>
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

/* Waits for damage until deadline; returns 1 with the time of the first damage and the largest
 * rectangle damaged within 2 ms of it (the status line and the text are damaged apart). */
static int wait_damage(Display *d, int damage_event, double deadline, double *at, XRectangle *box)
{
    int seen = 0;
    double first = 0;
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != damage_event + XDamageNotify)
                continue;
            const XDamageNotifyEvent *n = (const XDamageNotifyEvent *)&e;
            if (getenv("KEY_ECHO_RECTS"))
                printf("  %dx%d+%d+%d\n", n->area.width, n->area.height, n->area.x, n->area.y);
            if (!seen) {
                seen = 1;
                first = now_ms();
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

static void wait_quiet(Display *d, int damage_event)
{
    double last = now_ms();
    while (now_ms() - last < 150) {
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == damage_event + XDamageNotify)
                last = now_ms();
        }
        struct timespec pause = {0, 1000000};
        nanosleep(&pause, NULL);
    }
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
    const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(argv[2]));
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
    if (!key || (modified && !modifier) || (argc > 5 && !before) || count < 1) {
        fprintf(stderr, "key_echo: unknown key\n");
        return 2;
    }
    XDamageCreate(d, window, XDamageReportRawRectangles);
    double *times = calloc((size_t)count, sizeof *times);
    int timed = 0;
    for (int i = 0; i < count; ++i) {
        if (before) {
            wait_quiet(d, damage_event);
            if (beforeModifier)
                XTestFakeKeyEvent(d, beforeModifier, True, 0);
            XTestFakeKeyEvent(d, before, True, 0);
            XTestFakeKeyEvent(d, before, False, 0);
            if (beforeModifier)
                XTestFakeKeyEvent(d, beforeModifier, False, 0);
            XFlush(d);
        }
        wait_quiet(d, damage_event);
        if (modifier)
            XTestFakeKeyEvent(d, modifier, True, 0);
        const double sent = now_ms();
        XTestFakeKeyEvent(d, key, True, 0);
        XFlush(d);
        XRectangle box = {0, 0, 0, 0};
        double echo = 0;
        const int echoed = wait_damage(d, damage_event, sent + 2000, &echo, &box);
        const double latency = echo - sent;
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
    XCloseDisplay(d);
    return timed ? 0 : 1;
}
