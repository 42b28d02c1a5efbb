// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

// What assistive tools are told of the game's own widgets, beyond what Qt tells of a QWidget:
// a FlatButton is a button that can be pressed, named by its caption or its blank name, and a
// screen is a window of its own, named by its caption. Installed once, by the first widget that
// needs it.
void installAccessibility();
