// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "content.h"

#include <algorithm>
#include <cassert>

namespace game {
namespace {

constexpr BoardQuestion simpleGame {
    "Что можно делать с информацией?",
    {
        "Удалять (32 человека)",
        "Копировать (29 человек)",
        "Хранить (27 человек)",
        "Перемещать (18 человек)",
        "Изменять (14 человек)",
    },
};

constexpr BoardQuestion doubleGame {
    "Компьютер включен, но вдруг погас монитор. Почему?",
    {
        // The run of spaces pushes the count onto the button's second line.
        "Переведен в режим ожидания       (22 чел.)",
        "Отключили электричество(13 чел.)",
        "Это заставка (7 человек)",
        "Выключен монитор (5 человек)",
        "Отошёл провод (4 человека)",
    },
};

// The rarer answer is worth more points.
constexpr BoardQuestion reverseGame {
    "Назовите одно из устройств ввода информации.",
    {
        "Клавиатура (55 чел., 10 очков)",
        "Мышь (12 чел., 20 оч.)",
        "Сканер(8 чел., 60 оч.)",
        "Микрофон (2 чел., 80 оч.)",
        "Джойстик (1 чел., 100 оч.)",
    },
};

constexpr std::array<BoardQuestion, bigGameQuestionCount> bigGame {{
    {
        "На чем можно печатать?",
        {
            "На клавиатуре (36 чел.)",
            "Принтер (22 чел.)",
            "На компьютере (8 чел.)",
            "На печатной машинке (4 чел.)",
            "MS Office (2 чел.)",
        },
    },
    {
        "Что такое винт?",
        {
            "Винчестер (13 чел.)",
            "Вентилятор (7 чел.)",
            "Пропеллер (3 чел.)",
            "Устройство для закручивания (3 чел.)",
            "Windows (2 чел.)",
        },
    },
    {
        "Какая кнопка есть на системном блоке?",
        {
            "Вкл./Выкл. (53 чел.)",
            "Перезагрузка (25 чел.)",
            "Для дисковода (12 чел.)",
            "Для дискет (5 чел.)",
            "Пуск (4 чел.)",
        },
    },
    {
        "Курсор медленно передвигается по экрану. Почему?",
        {
            "Плохие настройки мыши (6 чел.)",
            "Вирус (5 чел.)",
            "Плохая чувствительность мыши (4 чел.)",
            "Нет коврика (4 чел.)",
            "Запустили много программ (3 чел.)",
        },
    },
    {
        "Что вредно компьютеру?",
        {
            "Вирусы (22 чел.)",
            "Долгая работа (11 чел.)",
            "Вода (10 чел.)",
            "Пыль (7 чел.)",
            "Солнце (6 чел.)",
        },
    },
}};

// The board round of each screen that shows one.
struct BoardRoundContent
{
    Screen screen;
    const BoardQuestion *round;
};

constexpr std::array<BoardRoundContent, 3> boardRounds {{
    {Screen::SimpleGame, &simpleGame},
    {Screen::DoubleGame, &doubleGame},
    {Screen::ReverseGame, &reverseGame},
}};

// Every screen of the board round role in the walk has its round, and no other screen has one.
static_assert(
    [] {
        for (const ScreenEntry &entry : walkOrder) {
            const bool hasRound = std::any_of(boardRounds.begin(), boardRounds.end(),
                [&entry](const BoardRoundContent &round) { return round.screen == entry.screen; });
            if (hasRound != (entry.role == ScreenRole::BoardRound)) {
                return false;
            }
        }
        return true;
    }(),
    "each board round screen has its round");

} // namespace

const BoardQuestion &boardRoundContent(Screen screen)
{
    const auto *found = std::find_if(boardRounds.begin(), boardRounds.end(),
        [screen](const BoardRoundContent &round) { return round.screen == screen; });
    assert(found != boardRounds.end() && "only the board round screens have a board round");
    return found == boardRounds.end() ? *boardRounds.front().round : *found->round;
}

const std::array<BoardQuestion, bigGameQuestionCount> &bigGameContent()
{
    return bigGame;
}

} // namespace game
