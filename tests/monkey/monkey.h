// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <QPoint>
#include <QSize>
#include <string>
#include <vector>

// A random player: a seeded stream of clicks, keys, resizes and closes played on the real screens,
// with the game's rules checked after every event.

struct MonkeyEvent
{
    enum class Kind {
        Click,
        DoubleClick,
        Press,
        Release,
        Move,
        Tab,
        BackTab,
        SpacePress,
        SpaceRelease,
        Enter,
        RepeatedEnter,
        RepeatedSpace,
        OtherKey,
        Resize,
        Maximise,
        Restore,
        DesktopClose,
    };
    Kind kind;
    QPoint pos; // in the open window's client area; may lie outside it
    int key = 0;
    QSize size;
    int waitBefore = 0; // milliseconds on the input clock
};

std::vector<MonkeyEvent> generateEvents(std::uint64_t seed, int count);

struct MonkeyFailure
{
    int eventIndex; // the event after which a rule broke
    std::string what;
};

// Plays the events from a fresh start; a desktop close or End starts a new game.
std::optional<MonkeyFailure> play(const std::vector<MonkeyEvent> &events);

// The shortest list found that still fails, by removing ever smaller runs of events.
std::vector<MonkeyEvent> shrink(std::vector<MonkeyEvent> events);

std::string describe(const MonkeyEvent &event);
// A report for a failing seed: the seed, the rule broken, and the shortest list that shows it.
std::string report(std::uint64_t seed, int count, const MonkeyFailure &failure,
    const std::vector<MonkeyEvent> &shortest);
