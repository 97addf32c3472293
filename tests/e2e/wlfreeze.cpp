// wlfreeze: a Wayland compositor that stops at a chosen request. It stands between the
// compositor and its clients, handing every message (and the descriptors it carries) on
// unchanged both ways, and stops the compositor's process (SIGSTOP) just before it hands
// on the first request that carries the string TEXT, after one that carried AFTER if
// given: a moment no outside observer could hit by chance, since the compositor answers
// within a millisecond. A connection whose other end closes is closed with it, so a
// client meets the compositor's end at once.
//   wlfreeze SOCKET COMPOSITOR PID TEXT [AFTER]   listens at the path SOCKET, connects each
//            client to the compositor's socket at the path COMPOSITOR; prints "ready" once
//            it listens and "stopped" once the process PID has stopped; runs until killed
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// libwayland sends at most 28 descriptors with one message.
constexpr std::size_t kMaxFds = 28;

struct Trigger {
    pid_t compositor = 0;
    std::string text;   // the string argument as it goes over the wire
    std::string after;  // likewise, or empty
    bool fired = false;
};

// A string argument on the wire: its length with the NUL, the bytes, the NUL.
std::string Wire(const std::string& text) {
    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    std::string wire(reinterpret_cast<const char*>(&length), sizeof length);
    return wire + text + '\0';
}

struct Link {
    int client = -1;
    int compositor = -1;
    bool afterSeen = false;
    std::string seen;  // the tail of the client's requests, for a string split between reads
};

int Connect(const char* path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

int Listen(const char* path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
    unlink(path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0)
        return -1;
    return fd;
}

bool Stopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'T';
}

void StopCompositor(Trigger& trigger) {
    trigger.fired = true;
    kill(trigger.compositor, SIGSTOP);
    while (!Stopped(trigger.compositor))
        usleep(1000);
    std::printf("stopped\n");
    std::fflush(stdout);
}

// Whether the client's requests, with what they carried before, now hold the trigger.
bool Triggers(Link& link, Trigger& trigger, const char* data, std::size_t size) {
    if (trigger.fired)
        return false;
    link.seen.append(data, size);
    if (!link.afterSeen) {
        const auto at = trigger.after.empty() ? 0 : link.seen.find(trigger.after);
        if (at == std::string::npos) {
            link.seen.erase(0, link.seen.size() - std::min(link.seen.size(), trigger.after.size()));
            return false;
        }
        link.afterSeen = true;
        link.seen.erase(0, at + trigger.after.size());
    }
    if (link.seen.find(trigger.text) != std::string::npos)
        return true;
    link.seen.erase(0, link.seen.size() - std::min(link.seen.size(), trigger.text.size()));
    return false;
}

bool SendAll(int to, const char* data, std::size_t size, const int* fds, std::size_t count) {
    char control[CMSG_SPACE(sizeof(int) * kMaxFds)] = {};
    while (size > 0) {
        iovec io{const_cast<char*>(data), size};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        if (count > 0) {
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(sizeof(int) * count);
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int) * count);
            std::memcpy(CMSG_DATA(header), fds, sizeof(int) * count);
        }
        const ssize_t sent = sendmsg(to, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
        count = 0;  // the descriptors went with the first part
    }
    return true;
}

// Hands one read on from `from` to `to`; false once either end has gone.
bool Forward(int from, int to, Link* requests, Trigger& trigger) {
    char data[4096];
    char control[CMSG_SPACE(sizeof(int) * kMaxFds)] = {};
    iovec io{data, sizeof data};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
    if (got <= 0)
        return got < 0 && errno == EINTR;
    std::vector<int> fds;
    for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
        if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_RIGHTS) {
            const std::size_t count = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const auto* first = reinterpret_cast<const int*>(CMSG_DATA(h));
            fds.insert(fds.end(), first, first + count);
        }
    }
    if (requests && Triggers(*requests, trigger, data, static_cast<std::size_t>(got)))
        StopCompositor(trigger);
    const bool sent = SendAll(to, data, static_cast<std::size_t>(got), fds.data(), fds.size());
    for (const int fd : fds)
        close(fd);
    return sent;
}

void Serve(int listener, const char* compositorPath, Trigger& trigger) {
    std::vector<Link> links;
    for (;;) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        for (const Link& link : links) {
            fds.push_back({link.client, POLLIN, 0});
            fds.push_back({link.compositor, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Link& link = links[i];
            const short fromClient = fds[1 + 2 * i].revents;
            const short fromCompositor = fds[2 + 2 * i].revents;
            bool open = true;
            if (fromClient)
                open = Forward(link.client, link.compositor, &link, trigger);
            if (open && fromCompositor)
                open = Forward(link.compositor, link.client, nullptr, trigger);
            if (!open) {
                close(link.client);
                close(link.compositor);
                link.client = -1;
            }
        }
        std::erase_if(links, [](const Link& link) { return link.client < 0; });
        if (fds[0].revents & POLLIN) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int compositor = client >= 0 ? Connect(compositorPath) : -1;
            if (compositor >= 0)
                links.push_back({client, compositor, trigger.after.empty(), {}});
            else if (client >= 0)
                close(client);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: wlfreeze SOCKET COMPOSITOR PID TEXT [AFTER]\n");
        return 2;
    }
    Trigger trigger{static_cast<pid_t>(std::stol(argv[3])), Wire(argv[4]),
                    argc == 6 ? Wire(argv[5]) : std::string(), false};
    const int listener = Listen(argv[1]);
    if (listener < 0) {
        std::perror("wlfreeze: listen");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    Serve(listener, argv[2], trigger);
    return 1;
}
