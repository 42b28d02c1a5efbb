// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "busprobe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One "transport:key=value,..." entry of a D-Bus address, with its values unescaped.
struct Entry
{
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;

    std::optional<std::string> value(std::string_view key) const
    {
        for (const auto &[name, value] : keys) {
            if (name == key) {
                return value;
            }
        }
        return std::nullopt;
    }
};

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

// Values escape bytes as %XX.
std::string unescape(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && hexDigit(text[at + 1]) >= 0
            && hexDigit(text[at + 2]) >= 0) {
            result += static_cast<char>(hexDigit(text[at + 1]) * 16 + hexDigit(text[at + 2]));
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

Entry parseEntry(std::string_view text)
{
    Entry entry;
    const std::size_t colon = text.find(':');
    entry.transport = std::string(text.substr(0, colon));
    if (colon == std::string_view::npos) {
        return entry;
    }
    text.remove_prefix(colon + 1);
    while (!text.empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        const std::string_view pair = text.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            entry.keys.emplace_back(pair.substr(0, equals), unescape(pair.substr(equals + 1)));
        }
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return entry;
}

int milliseconds(Clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

constexpr int nothingListens = -1;
constexpr int outOfTime = -2;

// Connects without blocking: the descriptor, nothingListens, or outOfTime when the connection was
// still pending at the deadline.
int connectWithin(const sockaddr *address, socklen_t length, int family, Clock::time_point until)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return nothingListens;
    }
    if (::connect(socket, address, length) == 0) {
        return socket;
    }
    if (errno == EINPROGRESS || errno == EAGAIN) {
        // A full backlog or a slow network: the connection may still be taken.
        pollfd wait {socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        if (::poll(&wait, 1, milliseconds(until)) == 1
            && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            return socket;
        }
        if (milliseconds(until) == 0) {
            ::close(socket);
            return outOfTime;
        }
    }
    ::close(socket);
    return nothingListens;
}

// The descriptor, nothingListens or outOfTime; nullopt for an entry the probe cannot knock on.
std::optional<int> connectTo(const Entry &entry, Clock::time_point until)
{
    if (entry.transport == "unix") {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::string name;
        std::size_t offset = 0;
        if (const auto path = entry.value("path")) {
            name = *path;
        } else if (const auto abstract = entry.value("abstract")) {
            name = *abstract;
            offset = 1; // an abstract name starts with a zero byte
        } else {
            return std::nullopt;
        }
        if (name.size() + offset >= sizeof address.sun_path) {
            return nothingListens;
        }
        std::memcpy(address.sun_path + offset, name.data(), name.size());
        const auto length
            = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        return connectWithin(reinterpret_cast<const sockaddr *>(&address), length, AF_UNIX, until);
    }
    if (entry.transport == "tcp") {
        const auto host = entry.value("host");
        const auto port = entry.value("port");
        addrinfo hints {};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo *found = nullptr;
        if (!port
            || ::getaddrinfo(host ? host->c_str() : "localhost", port->c_str(), &hints, &found)
                != 0) {
            return nothingListens;
        }
        int socket = nothingListens;
        for (addrinfo *at = found; at && socket == nothingListens; at = at->ai_next) {
            socket = connectWithin(at->ai_addr, at->ai_addrlen, at->ai_family, until);
        }
        ::freeaddrinfo(found);
        return socket;
    }
    return std::nullopt;
}

// Sends the start of the EXTERNAL authentication and waits for the bus to say anything back.
bool answers(int socket, Clock::time_point until)
{
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        static constexpr char hex[] = "0123456789abcdef";
        hello += hex[static_cast<unsigned char>(digit) >> 4];
        hello += hex[static_cast<unsigned char>(digit) & 0xf];
    }
    hello += "\r\n";
    if (::send(socket, hello.data(), hello.size(), MSG_NOSIGNAL)
        != static_cast<ssize_t>(hello.size())) {
        return false;
    }
    pollfd wait {socket, POLLIN, 0};
    char reply[64];
    return ::poll(&wait, 1, milliseconds(until)) == 1 && ::recv(socket, reply, sizeof reply, 0) > 0;
}

} // namespace

BusAnswer probeBus(std::string_view address, std::chrono::milliseconds deadline)
{
    const Clock::time_point until = Clock::now() + deadline;
    bool anyEntry = false;
    // libdbus tries the entries in order and takes the first that connects; an entry the probe
    // cannot knock on is Qt's to try.
    while (!address.empty()) {
        const std::size_t semicolon = std::min(address.find(';'), address.size());
        const Entry entry = parseEntry(address.substr(0, semicolon));
        address.remove_prefix(std::min(semicolon + 1, address.size()));
        const std::optional<int> socket = connectTo(entry, until);
        if (!socket) {
            return BusAnswer::Unknown;
        }
        anyEntry = true;
        if (*socket == outOfTime) {
            return BusAnswer::Silent;
        }
        if (*socket == nothingListens) {
            continue;
        }
        const bool answered = answers(*socket, until);
        ::close(*socket);
        return answered ? BusAnswer::Answers : BusAnswer::Silent;
    }
    return anyEntry ? BusAnswer::Unreachable : BusAnswer::Unknown;
}
