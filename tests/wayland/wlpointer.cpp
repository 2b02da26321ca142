// A pointer for tests under a wlroots compositor without input devices: a virtual pointer
// (wlr-virtual-pointer) that moves and clicks as the command line says.
//   lumora_wlpointer WIDTHxHEIGHT STEP...
// where the size is the whole layout's and each step is "to:X,Y" (move there), "by:DX,DY" (move
// by), "click" (left button down and up) or "wait:MS". Like a keyboard of its own, the new
// device must exist a moment before its first event for the compositor to pass that event on.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <wayland-client.h>

namespace {

// The protocol's two interfaces, as its description gives their requests; none has events.
extern const wl_interface virtualPointerInterface;
const wl_interface* createTypes[] = {&wl_seat_interface, &virtualPointerInterface};
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},
    {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},
    {"axis", "uuf", noTypes},
    {"frame", "", noTypes},
    {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes},
    {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", createTypes},
};
const wl_interface virtualPointerInterface
    = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};
const wl_interface managerInterface
    = {"zwlr_virtual_pointer_manager_v1", 1, 1, managerRequests, 0, nullptr};

enum Request : uint32_t { Motion = 0, MotionAbsolute = 1, Button = 2, Frame = 4, Destroy = 8 };
constexpr uint32_t leftButton = 0x110; // BTN_LEFT

struct Globals
{
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(interface, "wl_seat") == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, managerInterface.name) == 0)
        g->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
}

void globalRemove(void*, wl_registry*, uint32_t) { }

const wl_registry_listener registryListener = {global, globalRemove};

uint32_t now()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

int main(int argc, char** argv)
{
    unsigned width = 0, height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2 || !width || !height) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT STEP...\n", argv[0]);
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &g);
    wl_display_roundtrip(display);
    if (!g.manager) {
        std::fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    auto* pointer
        = wl_proxy_marshal_flags(g.manager, 0, &virtualPointerInterface, 1, 0, g.seat, nullptr);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    unsigned x = 0, y = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        int dx = 0, dy = 0;
        unsigned ms = 0;
        if (std::sscanf(step.c_str(), "to:%u,%u", &x, &y) == 2) {
            wl_proxy_marshal_flags(
                pointer, MotionAbsolute, nullptr, 1, 0, now(), x, y, width, height);
        } else if (std::sscanf(step.c_str(), "by:%d,%d", &dx, &dy) == 2) {
            wl_proxy_marshal_flags(pointer, Motion, nullptr, 1, 0, now(), wl_fixed_from_int(dx),
                wl_fixed_from_int(dy));
        } else if (step == "click") {
            wl_proxy_marshal_flags(
                pointer, Button, nullptr, 1, 0, now(), leftButton, WL_POINTER_BUTTON_STATE_PRESSED);
            wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
            wl_proxy_marshal_flags(pointer, Button, nullptr, 1, 0, now(), leftButton,
                WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (std::sscanf(step.c_str(), "wait:%u", &ms) == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            continue;
        } else {
            std::fprintf(stderr, "unknown step %s\n", step.c_str());
            return 2;
        }
        wl_proxy_marshal_flags(pointer, Frame, nullptr, 1, 0);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "the compositor refused a step\n");
            return 1;
        }
    }
    wl_proxy_marshal_flags(pointer, Destroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
