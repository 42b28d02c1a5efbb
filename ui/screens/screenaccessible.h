// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

// What assistive tools are told of a screen: in a window it is that window, named by its caption,
// as a main window is; on the full-screen stage the stage is the window, named by the caption of
// the screen it shows, and the screen a pane inside it. Installed once, by the first screen.
void installScreenAccessibility();
