// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "startup/linux/busprobe.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A unix socket of the test's own, listening: it answers the first line or keeps silent.
class Listener
{
public:
    explicit Listener(bool answers)
        : m_path(::testing::TempDir() + "znaibor-bus-" + std::to_string(::getpid()))
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        m_path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::unlink(m_path.c_str());
        ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::listen(m_socket, 4);
        if (answers) {
            m_thread = std::thread([this] {
                const int peer = ::accept(m_socket, nullptr, nullptr);
                char line[128];
                if (peer >= 0 && ::recv(peer, line, sizeof line, 0) > 0) {
                    const char reply[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                    ::send(peer, reply, sizeof reply - 1, MSG_NOSIGNAL);
                }
                if (peer >= 0) {
                    ::close(peer);
                }
            });
        }
    }
    ~Listener()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
        ::close(m_socket);
        ::unlink(m_path.c_str());
    }
    std::string address() const { return "unix:path=" + m_path; }

private:
    std::string m_path;
    int m_socket = -1;
    std::thread m_thread;
};

// A bus that takes the connection and never answers is told from one that answers, and from
// one where nothing listens, within the deadline; what the probe cannot knock on is left to Qt.
TEST(BusProbe, tellsASilentBusFromOneThatAnswers)
{
    using namespace std::chrono_literals;
    {
        const Listener answering(true);
        EXPECT_EQ(probeBus(answering.address(), 2000ms), BusAnswer::Answers);
    }
    {
        const Listener silent(false);
        EXPECT_EQ(probeBus(silent.address(), 200ms), BusAnswer::Silent);
        // libdbus takes the first entry that connects.
        EXPECT_EQ(
            probeBus("unix:path=/nonexistent/bus;" + silent.address(), 200ms), BusAnswer::Silent);
    }
    EXPECT_EQ(probeBus("unix:path=/nonexistent/bus", 200ms), BusAnswer::Unreachable);
    EXPECT_EQ(probeBus("unix:abstract=/znaibor/nobody/listens", 200ms), BusAnswer::Unreachable);
    EXPECT_EQ(probeBus("autolaunch:", 200ms), BusAnswer::Unknown);
    EXPECT_EQ(probeBus("none:", 200ms), BusAnswer::Unknown);
}

} // namespace
