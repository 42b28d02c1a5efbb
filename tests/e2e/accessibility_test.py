#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""Reads the running game as a screen reader does: through the AT-SPI accessibility bus, on a
private session bus and X server of the test's own, with pyatspi.

    accessibility_test.py PATH_TO_ZNAIBOR
"""
import os
import time
import unittest

import harness
from harness import BIG_SLOT0, CHANGE_QUESTION, SIMPLE_SLOT0, TITLES, Game, game_environment

SERVER = SESSION = ACCESSIBILITY = None
pyatspi = None


def setUpModule():
    global SERVER, SESSION, ACCESSIBILITY, pyatspi
    # Each part is taken down even when a later one fails to start.
    SERVER = harness.XServer()
    unittest.addModuleCleanup(SERVER.stop)
    SESSION = harness.SessionBus()
    unittest.addModuleCleanup(SESSION.stop)
    ACCESSIBILITY = harness.AccessibilityBus(SESSION, SERVER)
    unittest.addModuleCleanup(ACCESSIBILITY.stop)
    # pyatspi finds the accessibility bus through the session bus as it loads.
    os.environ.update(SESSION.environment(), DISPLAY=SERVER.display)
    import pyatspi as loaded
    pyatspi = loaded


def every_answer():
    """Every answer the game holds, as the tests of its content have them."""
    return [
        "Удалять (32 человека)", "Копировать (29 человек)", "Хранить (27 человек)",
        "Перемещать (18 человек)", "Изменять (14 человек)",
        "Переведен в режим ожидания       (22 чел.)", "Отключили электричество(13 чел.)",
        "Это заставка (7 человек)", "Выключен монитор (5 человек)", "Отошёл провод (4 человека)",
        "Клавиатура (55 чел., 10 очков)", "Мышь (12 чел., 20 оч.)", "Сканер(8 чел., 60 оч.)",
        "Микрофон (2 чел., 80 оч.)", "Джойстик (1 чел., 100 оч.)",
        "На клавиатуре (36 чел.)", "Принтер (22 чел.)", "Винчестер (13 чел.)",
        "Вкл./Выкл. (53 чел.)", "Плохие настройки мыши (6 чел.)", "Вирусы (22 чел.)",
    ]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        env = game_environment(SERVER.display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               **SESSION.environment())
        self.game = Game(SERVER, env)
        self.addCleanup(self.game.close)

    def application(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == "znaibor":
                    return app
            time.sleep(0.1)
        self.fail("the game is not on the accessibility bus")

    def nodes(self):
        """Every node of the game's showing window: (role, name, description). The role is
        AT-SPI's own constant, since its name differs between releases ("push button" in
        at-spi2-core 2.46, "button" in 2.56)."""
        found = []

        def visit(node):
            found.append((node.getRole(), node.name, node.description))
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None:
                    visit(child)

        app = self.application()
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                visit(window)
        return found

    def wait_for_node(self, role, name, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            nodes = self.nodes()
            if any(node[0] == role and node[1] == name for node in nodes):
                return nodes
            if time.monotonic() > deadline:
                self.fail(f"no {role} named {name!r} in {nodes}")
            time.sleep(0.1)

    def assertNoHiddenAnswer(self, nodes, shown=()):
        for role, name, description in nodes:
            for answer in every_answer():
                if answer in shown:
                    continue
                self.assertNotIn(answer, name + description,
                                 f"the {role} {name!r} tells it")

    def test_the_walk_as_a_screen_reader_hears_it(self):
        # Names on the title and on a board; no hidden answer anywhere; a reveal names its
        # button by the answer; the big game tells each new question.
        nodes = self.wait_for_node(pyatspi.ROLE_FRAME, TITLES[0])
        self.assertIn((pyatspi.ROLE_IMAGE, "ЗНАЙБОР", ""), nodes)
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, "Далее =>", ""), nodes)
        self.assertNoHiddenAnswer(nodes)

        self.game.walk_to(1)
        nodes = self.wait_for_node(pyatspi.ROLE_FRAME, TITLES[1])
        for slot in range(1, 6):
            self.assertIn((pyatspi.ROLE_PUSH_BUTTON, f"Ответ {slot}", "скрыт"), nodes)
        self.assertIn((pyatspi.ROLE_LABEL, "Что можно делать с информацией?", ""), nodes)
        self.assertNoHiddenAnswer(nodes)

        self.game.click(SIMPLE_SLOT0)
        nodes = self.wait_for_node(pyatspi.ROLE_PUSH_BUTTON, "Удалять (32 человека)")
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, "Удалять (32 человека)", "открыт"), nodes)
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, "Ответ 2", "скрыт"), nodes)
        self.assertNoHiddenAnswer(nodes, shown=("Удалять (32 человека)",))

        self.game.walk_to(4)
        nodes = self.wait_for_node(pyatspi.ROLE_FRAME, TITLES[4])
        self.assertIn((pyatspi.ROLE_LABEL, "Большая игра", ""), nodes)
        self.game.click(CHANGE_QUESTION)
        nodes = self.wait_for_node(pyatspi.ROLE_LABEL, "На чем можно печатать?")
        for slot in range(1, 6):
            self.assertIn((pyatspi.ROLE_PUSH_BUTTON, f"Ответ {slot}", "пусто"), nodes)
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, "Смена вопроса", ""), nodes)
        self.assertIn((pyatspi.ROLE_PUSH_BUTTON, "Конец работы", ""), nodes)
        self.assertNoHiddenAnswer(nodes)
        self.game.click(BIG_SLOT0)
        self.wait_for_node(pyatspi.ROLE_PUSH_BUTTON, "На клавиатуре (36 чел.)")


if __name__ == "__main__":
    harness.main()
