/* Usage: message_box <window id>, with DISPLAY set.
 *
 * Prints the id of the message box that is shown over that window, if any: a mapped top-level window
 * that names it as the window it belongs to (WM_TRANSIENT_FOR). Fails with nothing printed otherwise.
 * The id is enough to press the keys the box binds, whatever fonts it was drawn with. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: message_box <window id>\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fputs("message_box: no display\n", stderr);
        return 2;
    }
    const Window owner = (Window)strtoul(argv[1], NULL, 0);
    Window root, parent, *windows = NULL;
    unsigned count = 0;
    int found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count)) {
        for (unsigned index = 0; index < count && !found; ++index) {
            XWindowAttributes attributes;
            Window belongsTo = None;
            if (windows[index] != owner && XGetWindowAttributes(display, windows[index], &attributes) &&
                attributes.map_state == IsViewable &&
                XGetTransientForHint(display, windows[index], &belongsTo) && belongsTo == owner) {
                printf("%lu\n", windows[index]);
                found = 1;
            }
        }
        XFree(windows);
    }
    XCloseDisplay(display);
    return found ? 0 : 1;
}
