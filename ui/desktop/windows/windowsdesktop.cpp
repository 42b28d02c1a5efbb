// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"

#include <array>
#include <cstdio>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <windows.h>

namespace {

// Named per session: two users of one machine may each play.
constexpr wchar_t sessionClaim[] = L"Local\\ru.znaibor.Znaibor";
constexpr wchar_t comeForwardMessage[] = L"ru.znaibor.Znaibor.ComeForward";

// One game per session through a named mutex, which Windows lets go with the process that holds
// it, however that ends; the display kept awake through the thread's execution state.
class WindowsDesktop : public Desktop, public QAbstractNativeEventFilter
{
public:
    WindowsDesktop()
        : m_comeForward(RegisterWindowMessageW(comeForwardMessage))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~WindowsDesktop() override
    {
        letSleep();
        if (QCoreApplication::instance()) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
        if (m_claim) {
            CloseHandle(m_claim);
        }
    }

    WindowsDesktop(const WindowsDesktop &) = delete;
    WindowsDesktop &operator=(const WindowsDesktop &) = delete;

    bool claimSession() override
    {
        m_claim = CreateMutexW(nullptr, TRUE, sessionClaim);
        if (m_claim && GetLastError() != ERROR_ALREADY_EXISTS) {
            return true;
        }
        // The game that runs may take the foreground from this start, which the host just gave
        // it; top-level windows alone get the broadcast, and the game's screen is one.
        AllowSetForegroundWindow(ASFW_ANY);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(HWND_BROADCAST, m_comeForward, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
        return false;
    }

    // Qt ends the game itself when Windows closes the window.
    void watch(QWindow *) override { }

    void keepAwake() override
    {
        if (!m_awake) {
            m_awake = SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED) != 0;
        }
    }

    void letSleep() override
    {
        if (m_awake) {
            SetThreadExecutionState(ES_CONTINUOUS);
            m_awake = false;
        }
    }

    bool pressIsRepeat(const QKeyEvent &press) const override
    {
        const quint32 key = press.nativeVirtualKey();
        return key < m_repeating.size() && m_repeating[key];
    }

protected:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_KEYDOWN && msg->wParam < m_repeating.size()) {
            // Windows sets bit 30 when the key was already down: a repeat.
            m_repeating[msg->wParam] = (msg->lParam & (LPARAM {1} << 30)) != 0;
        }
        if (m_comeForward != 0 && eventType == "windows_generic_MSG"
            && msg->message == m_comeForward) {
            Q_EMIT comeForwardRequested();
            return true;
        }
        return false;
    }

private:
    // Of each virtual key, whether its last press was a repeat.
    std::array<bool, 256> m_repeating {};
    UINT m_comeForward;
    HANDLE m_claim = nullptr;
    bool m_awake = false;
};

} // namespace

std::string Desktop::prepareForToolkit()
{
    // The one platform built in is Windows'; another name would only make Qt give up, with
    // advice to reinstall. Its text is drawn by FreeType, as on Linux: the same faces give the
    // same glyphs and the same line breaks, where Windows' own rasteriser hints the stems to
    // other widths. Options the host gave the platform are kept.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.startsWith("windows")) {
        platform = "windows";
    }
    if (!platform.contains("fontengine=")) {
        platform += platform.contains(':') ? ",fontengine=freetype" : ":fontengine=freetype";
    }
    qputenv("QT_QPA_PLATFORM", platform);
    return "znaibor: Windows gave the game no display to open its window on";
}

void Desktop::tellStartupFailure(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // A program with windows has no console: the host sees the reason in a message box.
    const std::wstring text = QString::fromStdString(line).toStdWString();
    MessageBoxW(nullptr, text.c_str(), L"ЗНАЙБОР", MB_OK | MB_ICONERROR);
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<WindowsDesktop>();
}
