/*
 * Asks GIO which program or desktop entry serves a file ending, an entry id or a web address, and
 * launches the program in the last case. The three public functions return false at once when GIO
 * is not loaded, and the two lookups write their output string only on success. Objects and texts
 * that GIO hands over are held in smart pointers, so every early return releases them.
 */
#include "w/system/WDesktopEntries.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

#include "w/system/WGio.h"

namespace {
// Gives back one reference; the object lives on while others hold it.
struct GObjectUnref {
    void operator()(gpointer object) const { W_GIO(g_object_unref)(object); }
};
struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;
using GText = std::unique_ptr<gchar, GFree>;

// The browser gets the user's environment, not what the game changed for itself.
GObjectPtr<GAppLaunchContext> UserLaunchContext(const WUserEnvironment& user) {
    GObjectPtr<GAppLaunchContext> context(W_GIO(g_app_launch_context_new)());
    for (const std::string& entry : user.restored) {
        // The name ends at the first '=', so a value may hold more of them: "A=b=c" sets A to
        // "b=c".
        const std::size_t equals = entry.find('=');
        W_GIO(g_app_launch_context_setenv)
        (context.get(), entry.substr(0, equals).c_str(), entry.c_str() + equals + 1);
    }
    for (const std::string& name : user.unset)
        W_GIO(g_app_launch_context_unsetenv)(context.get(), name.c_str());
    return context;
}
}  // namespace

bool WDefaultEntryForExtension(std::string_view extension, std::string& entry) {
    if (!WGioLoaded())
        return false;
    // The type is guessed from a name alone, with no file contents: ".html" is asked as
    // "file.html".
    const std::string name = "file" + std::string(extension);
    gboolean uncertain = FALSE;
    const GText type(W_GIO(g_content_type_guess)(name.c_str(), nullptr, 0, &uncertain));
    if (!type || W_GIO(g_content_type_is_unknown)(type.get()))
        return false;
    const GObjectPtr<GAppInfo> app(W_GIO(g_app_info_get_default_for_type)(type.get(), FALSE));
    // The id belongs to app, so it is copied into entry before app is released. It can be null for
    // a program without a desktop entry.
    const char* id = app ? W_GIO(g_app_info_get_id)(app.get()) : nullptr;
    if (!id)
        return false;
    entry = id;
    return true;
}

bool WEntryCommandLine(std::string_view entry, std::string& commandLine) {
    if (!WGioLoaded())
        return false;
    const std::string id(entry);
    const GObjectPtr<GDesktopAppInfo> app(W_GIO(g_desktop_app_info_new)(id.c_str()));
    if (!app)
        return false;
    const GText exec(W_GIO(g_desktop_app_info_get_string)(app.get(), "Exec"));
    if (!exec)
        return false;
    commandLine = exec.get();
    return true;
}

bool WOpenWebAddress(std::string_view address, const WUserEnvironment& user) {
    if (!WGioLoaded())
        return false;
    // A handler of a scheme opens addresses of that scheme; the one for web pages is the
    // program registered for HTML files, which the address has always gone to unchanged.
    struct Handler {
        const char* type;
        const char* scheme;
    };
    // The order is the order of preference, and a handler that is missing or fails to start gives
    // way to the next.
    constexpr Handler kHandlers[] = {
        {"x-scheme-handler/https", "https://"},
        {"x-scheme-handler/http", "http://"},
        {"text/html", ""},
    };
    const bool hasScheme = address.find("://") != std::string_view::npos;
    for (const Handler& handler : kHandlers) {
        const GObjectPtr<GAppInfo> app(W_GIO(g_app_info_get_default_for_type)(handler.type, FALSE));
        if (!app)
            continue;
        std::string uri =
            (hasScheme ? std::string() : std::string(handler.scheme)) + std::string(address);
        // A list of one node on the stack, pointing into uri: both must outlive the launch call,
        // and neither is freed through GLib.
        GList uris = {uri.data(), nullptr, nullptr};
        GError* error = nullptr;
        const gboolean launched =
            W_GIO(g_app_info_launch_uris)(app.get(), &uris, UserLaunchContext(user).get(), &error);
        // A failed launch allocates an error, which is freed before the next handler is tried;
        // after a success it is null and this does nothing.
        g_clear_error(&error);
        if (launched)
            return true;
    }
    return false;
}
