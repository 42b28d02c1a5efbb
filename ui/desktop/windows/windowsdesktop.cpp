// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"
#include "game/texts.h"

#include <array>
#include <cmath>
#include <dwmapi.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QString>
#include <QWindow>
#include <windows.h>

namespace {

// Named per session: two users of one machine may each play. The installer knows the game by
// the first two: the claim says that it runs, and the mark finds the open screen's window, to
// which it sends what the window's close box sends.
constexpr wchar_t sessionClaim[] = L"Local\\" ZNAIBOR_APP_ID;
constexpr wchar_t screenMark[] = L"" ZNAIBOR_APP_ID ".Screen";
constexpr wchar_t comeForwardMessage[] = L"" ZNAIBOR_APP_ID ".ComeForward";

std::wstring wide(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdWString();
}

// Writes as a console program would: to a console in its own characters, redirected in the code
// page of the console the host typed the command in (where `more` or `type` shows it), and in
// UTF-8 where no console is there at all.
void writeStandard(DWORD which, std::string_view text)
{
    const HANDLE stream = GetStdHandle(which);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring characters = wide(text);
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(stream, &mode)) {
        WriteConsoleW(
            stream, characters.data(), static_cast<DWORD>(characters.size()), &written, nullptr);
        return;
    }
    // A program with windows has a console only where it attached one (Wine gives it its
    // parent's).
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    const bool console = attached || GetLastError() == ERROR_ACCESS_DENIED;
    const UINT consoleCodePage = console ? GetConsoleOutputCP() : 0;
    if (attached) {
        FreeConsole();
    }
    const UINT codePage = consoleCodePage != 0 ? consoleCodePage : CP_UTF8;
    const int size = static_cast<int>(characters.size());
    const int length
        = WideCharToMultiByte(codePage, 0, characters.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(
        codePage, 0, characters.data(), size, bytes.data(), length, nullptr, nullptr);
    WriteFile(stream, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// One game per session through a named mutex, which Windows lets go with the process that holds
// it, however that ends; the display kept awake through the thread's execution state.
class WindowsDesktop : public Desktop, public QAbstractNativeEventFilter
{
public:
    WindowsDesktop()
        : m_comeForward(RegisterWindowMessageW(comeForwardMessage))
        , m_screenMark(GlobalAddAtomW(screenMark))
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
        if (m_screenMark != 0) {
            GlobalDeleteAtom(m_screenMark);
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

    // Qt ends the game itself when Windows closes the window. The mark, an atom held from start
    // to end, goes with the window and its other properties.
    void watch(QWindow *window) override
    {
        if (m_screenMark != 0) {
            SetPropW(reinterpret_cast<HWND>(window->winId()), MAKEINTATOM(m_screenMark),
                reinterpret_cast<HANDLE>(1));
        }
    }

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
    ATOM m_screenMark;
    HANDLE m_claim = nullptr;
    bool m_awake = false;
};

} // namespace

Desktop::Preparation Desktop::prepareForToolkit()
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
    return {{}, std::string(game::text::noWindowsDisplay)};
}

void Desktop::tell(Telling telling, const std::string &text)
{
    if (telling == Telling::Answer) {
        writeStandard(STD_OUTPUT_HANDLE, text);
    } else {
        writeStandard(STD_ERROR_HANDLE, std::string(game::text::lineLead) + text + '\n');
    }
    if (telling == Telling::Note) {
        return;
    }
    // A program with windows has no console: the host reads the answer or the reason in a box.
    // The box breaks the lines itself: a paragraph's lines run on, and the lines of the list of
    // options, which start with spaces, stay. Its face is proportional, where spaces make no
    // column: each option starts its line, its meaning after a dash. A reason is a sentence of
    // its own there.
    QString shown = QString::fromStdString(text);
    static const QRegularExpression paragraphBreak(QStringLiteral("(?<=\\S)\\n(?=\\S)"));
    shown.replace(paragraphBreak, QStringLiteral(" "));
    static const QRegularExpression optionColumn(
        QStringLiteral("^ +(--\\S+) +"), QRegularExpression::MultilineOption);
    shown.replace(optionColumn, QStringLiteral("\\1 — "));
    if (telling == Telling::Refusal) {
        shown.replace(0, 1, shown.left(1).toUpper());
    }
    const std::string title = telling == Telling::Answer
        ? game::filled(game::text::answerBoxTitle, {ZNAIBOR_VERSION})
        : std::string(game::text::gameName);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(shown.utf16()), wide(title).c_str(),
        MB_OK | MB_SETFOREGROUND
            | (telling == Telling::Answer ? MB_ICONINFORMATION : MB_ICONERROR));
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<WindowsDesktop>();
}

QMargins Desktop::shownFrame(const QWindow &window)
{
    // Qt leaves the resize borders out of the frame: Windows 10 and 11 compose them invisible,
    // and they may lie beyond the work area. Where nothing composes the desktop (under Wine,
    // which draws them itself) they show, and the whole window counts. Off screen there is no
    // Windows window to ask.
    BOOL composed = FALSE;
    if (!window.handle() || QGuiApplication::platformName() != QLatin1String("windows")
        || FAILED(DwmIsCompositionEnabled(&composed)) || composed) {
        return window.frameMargins();
    }
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT whole {};
    RECT client {};
    POINT origin {};
    if (!GetWindowRect(hwnd, &whole) || !GetClientRect(hwnd, &client)
        || !ClientToScreen(hwnd, &origin)) {
        return window.frameMargins();
    }
    // Windows counts in the monitor's pixels; rounded up, no pixel that shows is left out.
    const qreal ratio = window.devicePixelRatio();
    const auto inQtPixels = [ratio](LONG pixels) { return int(std::ceil(pixels / ratio)); };
    return QMargins(inQtPixels(origin.x - whole.left), inQtPixels(origin.y - whole.top),
        inQtPixels(whole.right - origin.x - client.right),
        inQtPixels(whole.bottom - origin.y - client.bottom));
}
