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
constexpr ControlLayout next {"Command1", Kind::Next, {560, 496, 113, 41},
    ButtonLayout {Font::Navigation, ColourRole::Navigation, 0}};

constexpr std::array<ControlLayout, 2> titleControls {{
    {"Image1", Kind::Banner, {32, 56, 649, 113}, BannerLayout {}},
    next,
}};

constexpr ControlLayout question(int height, Font font, int x = 0)
{
    return {"Label1", Kind::Question, {x, 0, 681, height},
        QuestionLayout {font, ColourRole::LabelText}};
}

constexpr ControlLayout answer(
    const char *name, int slot, Place place, Font font, ColourRole face, int tabIndex)
{
    return {name, Kind::Answer, place, AnswerLayout {slot, {font, face, tabIndex}}};
}

constexpr ControlLayout simpleAnswer(const char *name, int slot)
{
    return answer(name, slot, {112, 72 + 72 * slot, 465, 57}, Font::LargeAnswer,
        ColourRole::AnswerHidden, slot + 1);
}

constexpr std::array<ControlLayout, 7> simpleGameControls {{
    question(57, Font::BoardQuestion, 8),
    simpleAnswer("Command2", 0),
    simpleAnswer("Command3", 1),
    simpleAnswer("Command4", 2),
    simpleAnswer("Command5", 3),
    simpleAnswer("Comman6", 4),
    next,
}};

// The double and the reverse game share the rectangles and the bottom-up tab order; slot 4 stands
// 80 px below slot 3, not 72. Only the answer fonts differ: the top one, and the four below it.
constexpr ControlLayout doubleAnswer(const char *name, int slot, int y, Font font)
{
    return answer(name, slot, {104, y, 465, 57}, font, ColourRole::AnswerHidden, 5 - slot);
}

constexpr std::array<ControlLayout, 7> doubleBoard(Font top, Font below)
{
    return {{
        question(89, Font::BoardQuestion),
        doubleAnswer("Command2", 0, 104, top),
        doubleAnswer("Command3", 1, 176, below),
        doubleAnswer("Command4", 2, 248, below),
        doubleAnswer("Command5", 3, 320, below),
        doubleAnswer("Comman6", 4, 400, below),
        next,
    }};
}

constexpr auto doubleGameControls = doubleBoard(Font::SmallAnswer, Font::SmallAnswer);
constexpr auto reverseGameControls = doubleBoard(Font::SmallAnswer, Font::LargeAnswer);

constexpr ControlLayout bigAnswer(const char *name, int slot, int y)
{
    return answer(name, slot, {8, y, 673, 57}, Font::SmallAnswer, ColourRole::BigGameAnswer, slot);
}

constexpr std::array<ControlLayout, 8> bigGameControls {{
    question(113, Font::BigGameQuestion),
    bigAnswer("Command2", 0, 120),
    bigAnswer("Command3", 1, 192),
    bigAnswer("Command4", 2, 264),
    bigAnswer("Command5", 3, 336),
    bigAnswer("Comman6", 4, 408),
    {"Command1", Kind::ChangeQuestion, {80, 496, 233, 41},
        ButtonLayout {Font::Navigation, ColourRole::Navigation, 5}},
    {"Command6", Kind::End, {448, 496, 225, 41},
        ButtonLayout {Font::SmallAnswer, ColourRole::End, 6}},
}};

constexpr std::array<ScreenLayout, game::walkOrder.size()> layouts {{
    {Screen::Title, "Form1", Picture::TitleBackground, titleControls},
    {Screen::SimpleGame, "Form2", Picture::RoundBackground, simpleGameControls},
    {Screen::DoubleGame, "Form3", Picture::RoundBackground, doubleGameControls},
    {Screen::ReverseGame, "Form4", Picture::RoundBackground, reverseGameControls},
    {Screen::BigGame, "Form5", Picture::RoundBackground, bigGameControls},
}};

// Each control's details are those of its kind.
constexpr bool detailsFitKind(const ControlLayout &control)
{
    switch (control.kind) {
    case Kind::Next:
    case Kind::ChangeQuestion:
    case Kind::End:
        return std::holds_alternative<ButtonLayout>(control.details);
    case Kind::Answer:
        return std::holds_alternative<AnswerLayout>(control.details);
    case Kind::Question:
        return std::holds_alternative<QuestionLayout>(control.details);
    case Kind::Banner:
        return std::holds_alternative<BannerLayout>(control.details);
    }
    return false;
}

static_assert(
    [] {
        for (const ScreenLayout &layout : layouts) {
            for (const ControlLayout &control : layout.controls) {
                if (!detailsFitKind(control)) {
                    return false;
                }
            }
        }
        return true;
    }(),
    "a control's details must be those of its kind");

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
        && std::any_of(
            layout.controls.begin(), layout.controls.end(), [](const ControlLayout &control) {
                return std::holds_alternative<BannerLayout>(control.details);
            });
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
