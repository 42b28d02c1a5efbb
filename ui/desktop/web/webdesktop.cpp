// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"
#include "game/texts.h"

#include <cstdio>
#include <QWindow>
#include <string>

namespace {

// The page is the game's whole desktop: a page holds one game, and the browser keeps it open
// until the page goes.
class WebDesktop : public Desktop
{
public:
    bool claimSession() override { return true; }
    void watch(QWindow *) override { }
    void keepAwake() override { }
    void letSleep() override { }
};

} // namespace

Desktop::Preparation Desktop::prepareForToolkit()
{
    return {{}, std::string(game::text::noPageScreen)};
}

void Desktop::tell(Telling telling, const std::string &text)
{
    // The browser's console is where a page's messages go.
    std::FILE *stream = telling == Telling::Answer ? stdout : stderr;
    std::fputs((std::string(game::text::lineLead) + text + '\n').c_str(), stream);
    std::fflush(stream);
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<WebDesktop>();
}

QMargins Desktop::shownFrame(const QWindow &window)
{
    return window.frameMargins();
}
