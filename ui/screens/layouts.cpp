// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "layouts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using game::ColourRole;
using game::Screen;
using Kind = ControlKind;
using Font = FontRole;

// The Next button stands in the same place on the title screen and the three board rounds.
constexpr ControlLayout next {
    "Command1", Kind::Next, -1, 560, 496, 113, 41, Font::Navigation, ColourRole::Navigation, 0};

constexpr std::array<ControlLayout, 2> form1 {{
    {"Image1", Kind::Banner, -1, 32, 56, 649, 113, Font::Navigation, ColourRole::LabelText, -1},
    next,
}};

constexpr std::array<ControlLayout, 7> form2 {{
    {"Label1", Kind::Question, -1, 8, 0, 681, 57, Font::BoardQuestion, ColourRole::LabelText, -1},
    {"Command2", Kind::Answer, 0, 112, 72, 465, 57, Font::LargeAnswer, ColourRole::AnswerHidden, 1},
    {"Command3", Kind::Answer, 1, 112, 144, 465, 57, Font::LargeAnswer, ColourRole::AnswerHidden,
        2},
    {"Command4", Kind::Answer, 2, 112, 216, 465, 57, Font::LargeAnswer, ColourRole::AnswerHidden,
        3},
    {"Command5", Kind::Answer, 3, 112, 288, 465, 57, Font::LargeAnswer, ColourRole::AnswerHidden,
        4},
    {"Comman6", Kind::Answer, 4, 112, 360, 465, 57, Font::LargeAnswer, ColourRole::AnswerHidden, 5},
    next,
}};

// The double and the reverse game share the rectangles and the bottom-up tab order; slot 4 stands
// 80 px below slot 3, not 72. Only the answer fonts differ: the top one, and the four below it.
constexpr ControlLayout doubleAnswer(const char *name, int slot, int y, Font font)
{
    return {name, Kind::Answer, slot, 104, y, 465, 57, font, ColourRole::AnswerHidden, 5 - slot};
}

constexpr std::array<ControlLayout, 7> doubleBoard(Font top, Font below)
{
    return {{
        {"Label1", Kind::Question, -1, 0, 0, 681, 89, Font::BoardQuestion, ColourRole::LabelText,
            -1},
        doubleAnswer("Command2", 0, 104, top),
        doubleAnswer("Command3", 1, 176, below),
        doubleAnswer("Command4", 2, 248, below),
        doubleAnswer("Command5", 3, 320, below),
        doubleAnswer("Comman6", 4, 400, below),
        next,
    }};
}

constexpr auto form3 = doubleBoard(Font::SmallAnswer, Font::SmallAnswer);
constexpr auto form4 = doubleBoard(Font::SmallAnswer, Font::LargeAnswer);

constexpr ControlLayout bigAnswer(const char *name, int slot, int y)
{
    return {name, Kind::Answer, slot, 8, y, 673, 57, Font::SmallAnswer, ColourRole::BigGameAnswer,
        slot};
}

constexpr std::array<ControlLayout, 8> form5 {{
    {"Label1", Kind::Question, -1, 0, 0, 681, 113, Font::BigGameQuestion, ColourRole::LabelText,
        -1},
    bigAnswer("Command2", 0, 120),
    bigAnswer("Command3", 1, 192),
    bigAnswer("Command4", 2, 264),
    bigAnswer("Command5", 3, 336),
    bigAnswer("Comman6", 4, 408),
    {"Command1", Kind::ChangeQuestion, -1, 80, 496, 233, 41, Font::Navigation,
        ColourRole::Navigation, 5},
    {"Command6", Kind::End, -1, 448, 496, 225, 41, Font::SmallAnswer, ColourRole::End, 6},
}};

constexpr std::array<ScreenLayout, game::walkOrder.size()> layouts {{
    {Screen::Form1, Picture::TitleBackground, form1},
    {Screen::Form2, Picture::RoundBackground, form2},
    {Screen::Form3, Picture::RoundBackground, form3},
    {Screen::Form4, Picture::RoundBackground, form4},
    {Screen::Form5, Picture::RoundBackground, form5},
}};

// Each layout stands at its screen's place in the walk.
static_assert(
    [] {
        if (layouts.size() != game::walkOrder.size()) {
            return false;
        }
        for (std::size_t index = 0; index < layouts.size(); ++index) {
            if (layouts[index].screen != game::walkOrder[index].screen) {
                return false;
            }
        }
        return true;
    }(),
    "the layouts must stand in the order of the walk");

} // namespace

const ScreenLayout &screenLayout(game::Screen screen)
{
    return layouts[game::walkIndex(screen)];
}

bool screenShows(game::Screen screen, Picture picture)
{
    const ScreenLayout &layout = screenLayout(screen);
    if (layout.background == picture) {
        return true;
    }
    return picture == Picture::Banner
        && std::any_of(layout.controls.begin(), layout.controls.end(),
            [](const ControlLayout &control) { return control.kind == ControlKind::Banner; });
}

bool shownFrom(game::Screen screen, Picture picture)
{
    for (std::optional<game::Screen> later = screen; later; later = game::nextScreen(*later)) {
        if (screenShows(*later, picture)) {
            return true;
        }
    }
    return false;
}
