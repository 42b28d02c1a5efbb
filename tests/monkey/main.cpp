// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// Long random runs of the real screens: znaibor-monkey [--seed N] [--events N]
// Without a seed, it takes a fresh one and prints it, so a failure can be replayed.

#include "look.h"
#include "monkey.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <QApplication>
#include <random>
#include <string>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::uint64_t seed = std::random_device {}();
    int count = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::stoull(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--events") == 0) {
            count = std::stoi(argv[i + 1]);
        }
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    std::cout << "seed " << seed << ", " << count << " events" << std::endl;
    const auto started = std::chrono::steady_clock::now();
    const auto events = generateEvents(seed, count);
    // Played in slices, so that a failure is shrunk from a short list.
    constexpr int slice = 5000;
    for (int start = 0; start < count; start += slice) {
        const std::vector<MonkeyEvent> part(
            events.begin() + start, events.begin() + std::min(count, start + slice));
        if (const auto failure = play(part)) {
            std::cout << report(
                seed, count, {start + failure->eventIndex, failure->what}, shrink(part));
            return 1;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << "no rule broken in " << seconds.count() << " s" << std::endl;
    return 0;
}
