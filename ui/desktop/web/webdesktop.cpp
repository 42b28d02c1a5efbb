// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"
#include "game/texts.h"
#include "page.h"

#include <emscripten/val.h>
#include <QKeyEvent>
#include <QWindow>
#include <string>

namespace {

// The page is the game's whole desktop and its tab the monitor: a page holds one game, the
// browser alone can take it to the whole monitor, and the page stays once the game is over.
class WebDesktop : public Desktop
{
public:
    WebDesktop()
    {
        connect(&m_page, &Page::fullScreenChanged, this, &Desktop::fullScreenChanged);
        connect(&m_page, &Page::awakeRefused, this, [] {
            // Once: the browser may be asked again each time the page shows.
            static const bool told = [] {
                Desktop::tell(Telling::Note, std::string(game::text::awakeRefusedInPage));
                return true;
            }();
            Q_UNUSED(told)
        });
    }

    bool claimSession() override { return true; }
    void watch(QWindow *) override
    {
        m_page.nameScreenReaderSwitches(game::text::screenReaderSwitch);
    }
    void keepAwake() override { m_page.keepAwake(); }
    void letSleep() override { m_page.letSleep(); }
    bool pressIsRepeat(const QKeyEvent &) const override { return m_page.keyIsRepeat(); }
    bool isWholeDisplay() const override { return true; }
    bool changeFullScreen(FullScreenChange change) override
    {
        if (change == FullScreenChange::Toggle) {
            m_page.toggleFullScreen();
        } else {
            m_page.leaveFullScreen();
        }
        return true;
    }
    void sayGameOver() override { m_page.sayInstead(game::text::gameOverInPage); }

private:
    Page m_page;
};

} // namespace

Desktop::Preparation Desktop::prepareForToolkit()
{
    return {{}, std::string(game::text::noPageScreen)};
}

void Desktop::tell(Telling telling, const std::string &text)
{
    // The browser's console is where a page's messages go, each kind at its own level.
    const char *level = telling == Telling::Answer ? "log"
        : telling == Telling::Refusal              ? "error"
                                                   : "warn";
    emscripten::val::global("console").call<void>(
        level, telling == Telling::Answer ? text : std::string(game::text::lineLead) + text);
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<WebDesktop>();
}

QMargins Desktop::shownFrame(const QWindow &window)
{
    return window.frameMargins();
}
