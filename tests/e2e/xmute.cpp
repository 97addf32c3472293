// xmute: an X server (or a session bus) that never answers. It listens on the loopback
// address at the port of a free display number, or on a Unix socket, accepts every
// connection and never reads or writes.
//   xmute FILE   writes "N" (DISPLAY=127.0.0.1:N reaches it) to FILE once it listens,
//                and "N connected" once a client has connected; runs until killed
//   xmute FILE SOCKET   the same on the Unix socket at the path SOCKET, N being 0
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool WriteFile(const char* path, int number, bool connected) {
    const std::string temporary = std::string(path) + ".new";
    FILE* out = std::fopen(temporary.c_str(), "w");
    if (!out)
        return false;
    std::fprintf(out, connected ? "%d connected\n" : "%d\n", number);
    // Whole or not at all, for the script that polls it.
    return std::fclose(out) == 0 && std::rename(temporary.c_str(), path) == 0;
}

// Listening on the loopback address at a free display's port; its number, 1000 for none.
int ListenAtDisplay(int listener) {
    int number = 100;
    for (; number < 1000; ++number) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            break;
    }
    return number;
}

bool ListenAtPath(int listener, const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    return bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3)
        return 2;
    const int listener = socket(argc == 3 ? AF_UNIX : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return 1;
    const int number =
        argc == 3 ? (ListenAtPath(listener, argv[2]) ? 0 : 1000) : ListenAtDisplay(listener);
    if (number == 1000 || listen(listener, 16) != 0 || !WriteFile(argv[1], number, false))
        return 1;
    std::vector<int> held;
    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            continue;
        held.push_back(client);
        WriteFile(argv[1], number, true);
    }
}
