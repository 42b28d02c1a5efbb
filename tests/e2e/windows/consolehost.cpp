// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// What a console's shell does for `COMMAND > FILE` typed into it, and waits for, as a pipe into
// `more` does: runs the command with its output and errors in the file, and leaves with the
// command's status. Wine's cmd does not wait for a program with windows; this runs in a console
// of Wine's own (wineconsole).
//
//     consolehost FILE "COMMAND LINE"

#include <string>
#include <windows.h>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        return 125;
    }
    SECURITY_ATTRIBUTES inherited {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ, &inherited,
        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 126;
    }
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = file;
    startup.hStdError = file;
    std::wstring command(argv[2]);
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process)) {
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
