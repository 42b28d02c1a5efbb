// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// Every text the game shows, each written once.
namespace text {
inline constexpr std::string_view gameName = "ЗНАЙБОР";
inline constexpr std::string_view titleCaption = "Игра \"ЗНАЙБОР\"";
inline constexpr std::string_view next = "Далее =>";
inline constexpr std::string_view changeQuestion = "Смена вопроса";
inline constexpr std::string_view endGame = "Конец работы";
inline constexpr std::string_view simpleGameCaption = "Простая игра";
inline constexpr std::string_view doubleGameCaption = "Двойная игра";
inline constexpr std::string_view reverseGameCaption = "Игра наоборот";
inline constexpr std::string_view bigGameTitle = "Большая игра";

// What a screen reader says of an answer button, never the hidden answer itself: while it shows
// no answer, its place ("Ответ 1" at the top) and its state.
inline constexpr std::string_view answerPlace = "Ответ";
inline constexpr std::string_view answerHidden = "скрыт";
inline constexpr std::string_view answerBlank = "пусто";
inline constexpr std::string_view answerShown = "открыт";

// Why the desktop must not blank the display, as its screen-saver settings may show it.
inline constexpr std::string_view keepAwakeReason = "Идёт игра";

// What the game says outside its windows. %1, %2 stand for what filled() puts in.
// Standard error's lines begin with the program's name, as a terminal's other programs' do.
inline constexpr std::string_view lineLead = "znaibor: ";
inline constexpr std::string_view help
    = "Запуск: znaibor\n"
      "\n"
      "ЗНАЙБОР — викторина по опросу для ведущего и проектора: заставка, три раунда,\n"
      "в которых ведущий открывает скрытые ответы, и большая игра.\n"
      "\n"
      "Tab и Shift+Tab переводят фокус, Enter и пробел нажимают кнопку в фокусе,\n"
      "цифры 1–5 открывают ответы. F11 показывает табло во весь монитор, Esc\n"
      "возвращает окно. Закрытие окна завершает игру.\n"
      "\n"
      "  --help     этот текст\n"
      "  --version  версия игры\n"
      "\n";
// Where the help goes on: the manual page on Linux, the file beside the game on Windows.
inline constexpr std::string_view helpMoreManual = "Подробнее: man 6 znaibor\n";
inline constexpr std::string_view helpMoreReadme = "Подробнее — в README.txt рядом с игрой.\n";
inline constexpr std::string_view version = "znaibor %1\n";
// On Windows the answer shows in a box named for the game, where the game's own name reads
// better than its file's.
inline constexpr std::string_view versionInBox = "ЗНАЙБОР %1\n";
// The box's name there when it answers --help or --version: which game, and which version.
inline constexpr std::string_view answerBoxTitle = "ЗНАЙБОР %1";
inline constexpr std::string_view refusedArgument
    = "игра не принимает командной строки, а «%1» — не --help и не --version";
inline constexpr std::string_view refusedTogether
    = "--help и --version даются по одному, не вместе";
inline constexpr std::string_view refusedScaleFactor
    = "QT_SCALE_FACTOR должен быть числом с точкой от 0.25 до 8, как 1.5, а не «%1»";
inline constexpr std::string_view refusedScreenScaleFactors
    = "QT_SCREEN_SCALE_FACTORS должен перечислять числа с точкой от 0.25 до 8, как 2;1.5, "
      "а не «%1»";
inline constexpr std::string_view refusedScaleFactors
    = "QT_SCREEN_SCALE_FACTORS «%1» вместе с QT_SCALE_FACTOR «%2» дают масштаб вне пределов "
      "от 0.25 до 8";
// Why no window opens: the lead, then what was tried.
inline constexpr std::string_view noWindow = "не удаётся открыть окно: %1";
inline constexpr std::string_view noDisplaySet
    = "дисплей не задан (нет ни DISPLAY, ни WAYLAND_DISPLAY)";
inline constexpr std::string_view noXDisplayAnswers = "не отвечает X-дисплей DISPLAY «%1»";
inline constexpr std::string_view noWaylandDisplayAnswers
    = "не отвечает Wayland-дисплей WAYLAND_DISPLAY «%1»";
inline constexpr std::string_view noDisplayAnswers
    = "не отвечает ни DISPLAY «%1», ни WAYLAND_DISPLAY «%2»";
inline constexpr std::string_view platformDidNotStart = "не запустилась платформа «%1»";
inline constexpr std::string_view platformDidNotStartAt = "не запустилась платформа «%1» (%2)";
inline constexpr std::string_view displayNamed = "%1 «%2»";
inline constexpr std::string_view noScreen = "платформа «%1» не нашла ни одного экрана";
// Sessions the game cannot serve: nothing of it would reach the room.
inline constexpr std::string_view platformShowsNothing
    = "платформа «%1» ничего не показывает на экране: игре нужен настоящий дисплей (X или Wayland)";
inline constexpr std::string_view tooFewColours
    = "дисплей передаёт лишь %1 бит на точку, а игре нужно не меньше 16";
inline constexpr std::string_view noWindowsDisplay = "Windows не дала игре дисплея для окна";
inline constexpr std::string_view noPageScreen = "страница не дала игре места для рисования";
// The page a game in the browser leaves behind: its tab cannot be closed by the game.
inline constexpr std::string_view gameOverInPage
    = "Игра окончена. Чтобы начать её заново, нажмите F5.";
inline constexpr std::string_view awakeRefusedInPage
    = "браузер не держит экран включённым; игра идёт, но экран может погаснуть";
// The hidden button of the browser's page that lets screen readers see the game.
inline constexpr std::string_view screenReaderSwitch = "Включить чтение с экрана";
// What Qt itself found, after the reason.
inline constexpr std::string_view qtFound = "%1 (Qt: %2)";
inline constexpr std::string_view alreadyRunning
    = "игра уже идёт на этом дисплее и выведена на передний план";
inline constexpr std::string_view silentBus
    = "сеансовая шина не отвечает; игра идёт без неё, поэтому экран может погаснуть, "
      "а программы чтения с экрана не увидят игру";
} // namespace text

// The pattern with %1, %2… replaced by the values in order; what a value holds is not replaced
// again.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace game
