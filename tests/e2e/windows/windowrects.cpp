// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// Where Windows counts each shown top-level window, frame and all, and the work area of the
// monitor under it, in the monitors' own pixels: one line a window, in UTF-8,
//
//     LEFT TOP RIGHT BOTTOM<TAB>WORK_LEFT WORK_TOP WORK_RIGHT WORK_BOTTOM<TAB>TITLE
//
//     windowrects

#include "output.h"

#include <string>
#include <windows.h>

namespace {

std::string numbers(const RECT &rect)
{
    return std::to_string(rect.left) + ' ' + std::to_string(rect.top) + ' '
        + std::to_string(rect.right) + ' ' + std::to_string(rect.bottom);
}

BOOL CALLBACK describe(HWND window, LPARAM lines)
{
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(
        GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    RECT whole {};
    MONITORINFO monitor {};
    monitor.cbSize = sizeof(monitor);
    if (title.empty() || !GetWindowRect(window, &whole)
        || !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return TRUE;
    }
    *reinterpret_cast<std::string *>(lines)
        += numbers(whole) + '\t' + numbers(monitor.rcWork) + '\t' + utf8(title) + '\n';
    return TRUE;
}

} // namespace

int main()
{
    // In the monitors' pixels, as the game, which is aware of each monitor's scale, counts.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    std::string lines;
    EnumWindows(describe, reinterpret_cast<LPARAM>(&lines));
    writeOut(lines);
    return 0;
}
