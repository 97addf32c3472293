#include "w/system/WProcess.h"

#include <glib.h>

bool WStartProcess(const std::vector<WString>& arguments) {
    if (arguments.empty() || arguments.front().IsEmpty())
        return false;
    std::vector<gchar*> argv;
    argv.reserve(arguments.size() + 1);
    for (const WString& argument : arguments)
        argv.push_back(const_cast<gchar*>(argument.GetText()));
    argv.push_back(nullptr);
    // Without G_SPAWN_DO_NOT_REAP_CHILD, GLib starts the program from a short-lived
    // intermediate process that it reaps at once: the program becomes init's child, and
    // nobody here has to wait for it.
    GError* error = nullptr;
    const gboolean started = g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH,
                                           nullptr, nullptr, nullptr, &error);
    g_clear_error(&error);
    return started != FALSE;
}
