// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The design the tests hold the game to: the client area's size, to which full screen magnifies
// the board, and where the first screen's client area opens on the desktop.
inline constexpr QSize designSize {693, 566};
inline constexpr QRect designPlace {QPoint(137, 130), designSize};
