#include "w/platform/x11/WX11ScreenInfo.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "w/platform/x11/WX11MonitorsReply.h"
#include "w/platform/x11/WX11SettingsFormat.h"

// Through XCB, not Xlib: Xlib's own start asks the server several things this does not
// need, and Xlib and RandR's library wait for each answer in turn, where here every
// question that does not need an earlier answer goes out together, three round trips in
// all (four with a settings daemon).
namespace {
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// The answer to a request, or none for an error (which is dropped).
template <class T>
Reply<T> Answer(xcb_connection_t* connection, unsigned sequence) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(static_cast<T*>(xcb_wait_for_reply(connection, sequence, &error)));
    std::free(error);
    return reply;
}

// RandR's two requests from its protocol, by the extension's major opcode; its client
// library would be one more to load before the first window.
constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kGetMonitors = 42;

unsigned SendRandr(xcb_connection_t* connection, std::uint8_t major, std::uint8_t minor,
                   std::uint32_t first, std::uint32_t second) {
    std::uint8_t request[12] = {major, minor};
    const std::uint16_t words = sizeof request / 4;
    std::memcpy(request + 2, &words, sizeof words);
    std::memcpy(request + 4, &first, sizeof first);
    std::memcpy(request + 8, &second, sizeof second);
    // XCB takes two spare parts before the request's own.
    iovec parts[3] = {};
    parts[2] = {request, sizeof request};
    xcb_protocol_request_t protocol{1, nullptr, major, 0};
    return xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
}

xcb_atom_t AtomOf(Reply<xcb_intern_atom_reply_t> reply) {
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const std::string& name) {
    // Only a name that exists: where no settings daemon ever ran there is no selection.
    return xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str());
}

std::string Text(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->type != XCB_ATOM_STRING || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply))};
}

// GTK's window scale as the desktop's settings daemon publishes it: the property of the
// window that owns the screen's XSETTINGS selection.
std::optional<int> WindowScaling(const xcb_get_property_reply_t* reply, xcb_atom_t settings) {
    if (!reply || reply->type != settings || reply->format != 8)
        return std::nullopt;
    const auto* data = static_cast<const unsigned char*>(xcb_get_property_value(reply));
    const auto factor =
        WXSettingsInteger({data, static_cast<std::size_t>(xcb_get_property_value_length(reply))},
                          "Gdk/WindowScalingFactor");
    if (factor && *factor >= 1)
        return *factor;
    return std::nullopt;
}

const xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it)) {
        if (i == number)
            return it.data;
    }
    return nullptr;
}
}  // namespace

// Before SDL starts: the scale decides the size of the desktop's cursors.
WX11ScreenInfo WReadX11ScreenInfo(const char* name) {
    int number = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> owned(xcb_connect(name, &number));
    xcb_connection_t* const connection = owned.get();
    if (xcb_connection_has_error(connection))
        return {};
    const xcb_screen_t* screen = ScreenOf(connection, number);
    if (!screen)
        return {};
    WX11ScreenInfo info;
    info.width = screen->width_in_pixels;
    info.height = screen->height_in_pixels;
    const xcb_window_t root = screen->root;

    // What xrdb set, where and as much as Xlib reads of it: on the first screen's root.
    const xcb_screen_t* first = ScreenOf(connection, 0);
    const auto resources =
        xcb_get_property(connection, 0, first ? first->root : root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, 100000000);
    const auto randr = xcb_query_extension(connection, 5, "RANDR");
    const auto selection = AskAtom(connection, "_XSETTINGS_S" + std::to_string(number));
    const auto settingsName = AskAtom(connection, "_XSETTINGS_SETTINGS");
    info.resources = Text(Answer<xcb_get_property_reply_t>(connection, resources.sequence).get());
    const auto extension = Answer<xcb_query_extension_reply_t>(connection, randr.sequence);
    const xcb_atom_t selectionAtom =
        AtomOf(Answer<xcb_intern_atom_reply_t>(connection, selection.sequence));
    const xcb_atom_t settings =
        AtomOf(Answer<xcb_intern_atom_reply_t>(connection, settingsName.sequence));

    // Monitors came with RandR 1.5: asked together with the version, taken only from a
    // server that has them (an older one refuses the request).
    const bool hasRandr = extension && extension->present;
    unsigned version = 0;
    unsigned monitors = 0;
    if (hasRandr) {
        version = SendRandr(connection, extension->major_opcode, kQueryVersion, 1, 5);
        monitors = SendRandr(connection, extension->major_opcode, kGetMonitors, root, 1);
    }
    std::optional<xcb_get_selection_owner_cookie_t> owner;
    if (selectionAtom != XCB_ATOM_NONE && settings != XCB_ATOM_NONE)
        owner = xcb_get_selection_owner(connection, selectionAtom);
    if (hasRandr) {
        struct VersionReply {
            std::uint8_t type, pad;
            std::uint16_t sequence;
            std::uint32_t length, major, minor;
        };
        const auto versionReply = Answer<VersionReply>(connection, version);
        const auto monitorsReply = Answer<std::uint8_t>(connection, monitors);
        if (versionReply && monitorsReply &&
            (versionReply->major > 1 || (versionReply->major == 1 && versionReply->minor >= 5))) {
            std::uint32_t words = 0;
            std::memcpy(&words, monitorsReply.get() + 4, sizeof words);
            info.primary =
                WX11PrimaryOfMonitors({monitorsReply.get(), 32 + 4 * std::size_t{words}});
        }
    }
    if (owner) {
        const auto ownerReply =
            Answer<xcb_get_selection_owner_reply_t>(connection, owner->sequence);
        // The owner may be gone meanwhile: its error is dropped, and there is no scale.
        if (ownerReply && ownerReply->owner != XCB_WINDOW_NONE) {
            const auto property =
                xcb_get_property(connection, 0, ownerReply->owner, settings, settings, 0, 65536);
            info.windowScaling = WindowScaling(
                Answer<xcb_get_property_reply_t>(connection, property.sequence).get(), settings);
        }
    }
    return info;
}
