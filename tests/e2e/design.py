# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""The design the end-to-end tests hold the game to: the screens' captions, the client area and
the controls in it (x, y, width, height), and their colours."""

TITLES = ['Игра "ЗНАЙБОР"', "Простая игра", "Двойная игра", "Игра наоборот", "Большая игра"]
# The client area's size, to which full screen and the page magnify the board, and where the
# first screen opens.
DESIGN = (693, 566)
CLIENT = (137, 130, *DESIGN)
NEXT = (560, 496, 113, 41)
CHANGE_QUESTION = (80, 496, 233, 41)
END = (448, 496, 225, 41)
NAVIGATION = (0, 192, 192)
HIDDEN = (0, 192, 0)
REVEALED = (0, 255, 0)
ORANGE = (255, 128, 0)
END_COLOUR = (0, 255, 255)
FILL = (0, 128, 128)
# Slot 0 of the simple game, and slot 4 of the double game, which stands lower than the rest.
SIMPLE_SLOT0 = (112, 72, 465, 57)
DOUBLE_SLOT4 = (104, 400, 465, 57)
BIG_SLOT0 = (8, 120, 673, 57)
