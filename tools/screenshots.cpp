// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
//
// Renders each screen off screen into PNG files for the documentation, as a player sees it in
// the middle of a game: some answers revealed, the big game on its first question.
//
//     znaibor-screenshots OUTPUT_DIR

#include "look.h"
#include "screens/screenfactory.h"
#include "screens/screenwindow.h"
#include "widgets/flatbutton.h"

#include <array>
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <vector>

namespace {

struct Scene
{
    game::Screen screen;
    const char *file;
    std::vector<const char *> presses; // buttons clicked before the picture is taken
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    applyLook();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    QDir().mkpath(out.path());

    const std::array<Scene, 5> scenes {{
        {game::Screen::Title, "form1-title.png", {}},
        {game::Screen::SimpleGame, "form2-simple.png", {"Command2", "Command4"}},
        {game::Screen::DoubleGame, "form3-double.png", {"Command2", "Comman6"}},
        {game::Screen::ReverseGame, "form4-reverse.png", {"Command2", "Command3", "Comman6"}},
        {game::Screen::BigGame, "form5-big-game.png", {"Command1", "Command2", "Command5"}},
    }};
    int failures = 0;
    for (const Scene &scene : scenes) {
        auto window = makeScreen(scene.screen);
        for (const char *name : scene.presses) {
            window->findChild<FlatButton *>(QString::fromLatin1(name))->click();
        }
        const QString path = out.filePath(QString::fromLatin1(scene.file));
        if (!window->grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
