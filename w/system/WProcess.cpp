#include "w/system/WProcess.h"

#include <glib.h>

bool WStartProcess(const std::vector<WString>& arguments, const WUserEnvironment& user) {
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
    // The program gets the user's environment, not what the game changed for itself.
    gchar** environment = g_get_environ();
    for (const std::string& entry : user.restored) {
        const std::size_t equals = entry.find('=');
        environment = g_environ_setenv(environment, entry.substr(0, equals).c_str(),
                                       entry.c_str() + equals + 1, TRUE);
    }
    for (const std::string& name : user.unset)
        environment = g_environ_unsetenv(environment, name.c_str());
    GError* error = nullptr;
    const gboolean started = g_spawn_async(nullptr, argv.data(), environment, G_SPAWN_SEARCH_PATH,
                                           nullptr, nullptr, nullptr, &error);
    g_strfreev(environment);
    g_clear_error(&error);
    return started != FALSE;
}
