// A stand-in for a saver manager's window: a plain X window of a known colour that the saver is
// told to draw in. Prints the window's id, then takes commands on stdin:
//   resize W H    resizes the window
//   destroy       destroys the window (the process stays until stdin ends)
//   testhost WxH+X+Y [RRGGBB [--input-only]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

int main(int argc, char* argv[])
{
    unsigned width = 0, height = 0;
    int x = 0, y = 0;
    if (argc < 2 || std::sscanf(argv[1], "%ux%u+%d+%d", &width, &height, &x, &y) != 4) {
        std::fprintf(stderr, "usage: testhost WxH+X+Y [RRGGBB [--input-only]]\n");
        return 2;
    }
    const unsigned colour = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 16)) : 0x404040;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "testhost: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t* screen = it.data;
    const xcb_window_t window = xcb_generate_id(c);
    if (argc > 3 && std::strcmp(argv[3], "--input-only") == 0) {
        const uint32_t redirect = 1;
        xcb_create_window(c, 0, window, screen->root, int16_t(x), int16_t(y), uint16_t(width),
            uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
            XCB_CW_OVERRIDE_REDIRECT, &redirect);
    } else {
        // Override-redirect keeps a window manager, if any, from moving it.
        const uint32_t values[] = {colour, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(x), int16_t(y),
            uint16_t(width), uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    }
    xcb_map_window(c, window);
    xcb_flush(c);
    std::printf("0x%x\n", window);
    std::fflush(stdout);

    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned w = 0, h = 0;
        if (std::sscanf(line, "resize %u %u", &w, &h) == 2) {
            const uint32_t size[] = {w, h};
            xcb_configure_window(
                c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        } else if (std::strncmp(line, "destroy", 7) == 0) {
            xcb_destroy_window(c, window);
        }
        // A round trip, so the server has done it before we say so.
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        std::printf("done\n");
        std::fflush(stdout);
    }
    xcb_disconnect(c);
    return 0;
}
