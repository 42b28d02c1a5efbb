// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/content.h"
#include "game/palette.h"

#include <gtest/gtest.h>

namespace {

using game::Screen;

// The texts are shown to the players as they stand: every space and every missing space counts.
TEST(Content, boardRoundsCharacterForCharacter)
{
    struct Row
    {
        Screen screen;
        game::BoardQuestion expected;
    };
    const Row rows[] = {
        {Screen::SimpleGame,
            {"Что можно делать с информацией?",
                {"Удалять (32 человека)", "Копировать (29 человек)", "Хранить (27 человек)",
                    "Перемещать (18 человек)", "Изменять (14 человек)"}}},
        {Screen::DoubleGame,
            {"Компьютер включен, но вдруг погас монитор. Почему?",
                {"Переведен в режим ожидания       (22 чел.)", "Отключили электричество(13 чел.)",
                    "Это заставка (7 человек)", "Выключен монитор (5 человек)",
                    "Отошёл провод (4 человека)"}}},
        {Screen::ReverseGame,
            {"Назовите одно из устройств ввода информации.",
                {"Клавиатура (55 чел., 10 очков)", "Мышь (12 чел., 20 оч.)",
                    "Сканер(8 чел., 60 оч.)", "Микрофон (2 чел., 80 оч.)",
                    "Джойстик (1 чел., 100 оч.)"}}},
    };
    for (const Row &row : rows) {
        const auto &actual = game::boardRoundContent(row.screen);
        EXPECT_EQ(actual.question, row.expected.question);
        EXPECT_EQ(actual.answers, row.expected.answers);
    }
}

TEST(Content, theDoubleGameKeepsItsRunOfSevenSpaces)
{
    // The run of spaces is what moves the count to the button's second line.
    const auto answer = game::boardRoundContent(Screen::DoubleGame).answers[0];
    EXPECT_NE(answer.find("ожидания" + std::string(7, ' ') + "(22"), std::string_view::npos);
    EXPECT_EQ(answer.find("ожидания" + std::string(8, ' ')), std::string_view::npos);
}

TEST(Content, bigGameCharacterForCharacter)
{
    const std::array<game::BoardQuestion, game::bigGameQuestionCount> expected {{
        {"На чем можно печатать?",
            {"На клавиатуре (36 чел.)", "Принтер (22 чел.)", "На компьютере (8 чел.)",
                "На печатной машинке (4 чел.)", "MS Office (2 чел.)"}},
        {"Что такое винт?",
            {"Винчестер (13 чел.)", "Вентилятор (7 чел.)", "Пропеллер (3 чел.)",
                "Устройство для закручивания (3 чел.)", "Windows (2 чел.)"}},
        {"Какая кнопка есть на системном блоке?",
            {"Вкл./Выкл. (53 чел.)", "Перезагрузка (25 чел.)", "Для дисковода (12 чел.)",
                "Для дискет (5 чел.)", "Пуск (4 чел.)"}},
        {"Курсор медленно передвигается по экрану. Почему?",
            {"Плохие настройки мыши (6 чел.)", "Вирус (5 чел.)",
                "Плохая чувствительность мыши (4 чел.)", "Нет коврика (4 чел.)",
                "Запустили много программ (3 чел.)"}},
        {"Что вредно компьютеру?",
            {"Вирусы (22 чел.)", "Долгая работа (11 чел.)", "Вода (10 чел.)", "Пыль (7 чел.)",
                "Солнце (6 чел.)"}},
    }};
    const auto &actual = game::bigGameContent();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(actual[i].question, expected[i].question);
        EXPECT_EQ(actual[i].answers, expected[i].answers);
    }
}

TEST(Content, buttonCaptionsAndPalette)
{
    EXPECT_EQ(game::text::next, "Далее =>");
    EXPECT_EQ(game::text::changeQuestion, "Смена вопроса");
    EXPECT_EQ(game::text::endGame, "Конец работы");

    using game::ColourRole;
    using game::Rgb;
    const std::pair<ColourRole, Rgb> palette[] = {
        {ColourRole::WindowFill, {0, 128, 128}},
        {ColourRole::AnswerHidden, {0, 192, 0}},
        {ColourRole::AnswerRevealed, {0, 255, 0}},
        {ColourRole::Navigation, {0, 192, 192}},
        {ColourRole::BigGameAnswer, {255, 128, 0}},
        {ColourRole::End, {0, 255, 255}},
        {ColourRole::LabelText, {255, 255, 0}},
    };
    for (const auto &[role, colour] : palette) {
        EXPECT_EQ(game::rgb(role), colour) << static_cast<int>(role);
    }
}

} // namespace
