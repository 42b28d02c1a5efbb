// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

// What assistive tools are told of a FlatButton, beyond what Qt tells of a QWidget: a button that
// can be pressed, named by its caption or its blank name. Installed once, by the first button.
void installFlatButtonAccessibility();
