// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// What each shown top-level window says, as a host reads it: its title, then one line for each
// shown control inside it, in UTF-8, a line break in a text written as \n,
//
//     TITLE
//     <TAB>CLASS<TAB>STATE<TAB>TEXT
//
// where STATE is "default" for the button that Enter presses, "off" for a control that is
// disabled, and "-" otherwise.
//
//     windowtexts

#include "output.h"

#include <string>
#include <windows.h>

namespace {

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string oneLine(const std::wstring &text)
{
    std::string line;
    for (const char byte : utf8(text)) {
        if (byte == '\n') {
            line += "\\n";
        } else if (byte != '\r') {
            line += byte;
        }
    }
    return line;
}

BOOL CALLBACK describeControl(HWND control, LPARAM lines)
{
    if (!IsWindowVisible(control)) {
        return TRUE;
    }
    wchar_t kind[64] {};
    GetClassNameW(control, kind, 64);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const bool isButton = lstrcmpiW(kind, L"Button") == 0;
    const char *state = !IsWindowEnabled(control)                                   ? "off"
        : isButton && (style & BS_TYPEMASK) == static_cast<DWORD>(BS_DEFPUSHBUTTON) ? "default"
                                                                                    : "-";
    *reinterpret_cast<std::string *>(lines)
        += '\t' + utf8(kind) + '\t' + state + '\t' + oneLine(textOf(control)) + '\n';
    return TRUE;
}

BOOL CALLBACK describe(HWND window, LPARAM lines)
{
    const std::wstring title = textOf(window);
    if (!IsWindowVisible(window) || title.empty()) {
        return TRUE;
    }
    *reinterpret_cast<std::string *>(lines) += oneLine(title) + '\n';
    EnumChildWindows(window, describeControl, lines);
    return TRUE;
}

} // namespace

int main()
{
    std::string lines;
    EnumWindows(describe, reinterpret_cast<LPARAM>(&lines));
    writeOut(lines);
    return 0;
}
