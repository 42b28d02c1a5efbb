// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string_view>

// Whether a D-Bus bus answers. Qt's first use of the session bus (the accessibility bridge's, the
// awake keeper's) waits on the UI thread for the bus to take the connection, for many seconds when
// a frozen daemon's socket accepts and never answers. The probe knocks before Qt does: it connects
// without blocking and sends the first line of the authentication, then waits for any answer
// until the deadline. Plain POSIX: it runs before Qt starts.

enum class BusAnswer {
    Answers,
    Silent, // reached, but no answer before the deadline
    Unreachable, // nothing listens there: Qt gives up at once by itself
    Unknown, // an address the probe cannot knock on: Qt is left to it
};

BusAnswer probeBus(std::string_view address, std::chrono::milliseconds deadline);
