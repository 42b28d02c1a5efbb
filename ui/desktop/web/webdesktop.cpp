// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "desktop/desktop.h"

#include <cstdio>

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

std::string Desktop::prepareForToolkit()
{
    return "znaibor: the page gave the game no screen to draw on";
}

void Desktop::tellStartupFailure(const std::string &line)
{
    // The browser's console is where a page's messages go.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::unique_ptr<Desktop> Desktop::create()
{
    return std::make_unique<WebDesktop>();
}
