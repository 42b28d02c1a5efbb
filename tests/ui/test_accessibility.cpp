// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "game/content.h"
#include "uitest.h"

#include <algorithm>
#include <QAccessible>
#include <vector>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

using game::Screen;

constexpr std::array<const char *, 5> answerNames {
    "Command2", "Command3", "Command4", "Command5", "Comman6"};

struct Node
{
    QAccessible::Role role;
    QString objectName;
    QString name;
    QString description;
    QString value;
    QString help;
};

// The window's accessibility tree as a screen reader walks it.
void collect(QAccessibleInterface *node, std::vector<Node> &out)
{
    QString value;
    if (QAccessibleValueInterface *valued = node->valueInterface()) {
        value = valued->currentValue().toString();
    }
    out.push_back({node->role(), node->object() ? node->object()->objectName() : QString(),
        node->text(QAccessible::Name), node->text(QAccessible::Description), value,
        node->text(QAccessible::Help) + node->text(QAccessible::Value)});
    for (int index = 0; index < node->childCount(); ++index) {
        collect(node->child(index), out);
    }
}

std::vector<Node> tree(QWidget *window)
{
    std::vector<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

const Node *find(const std::vector<Node> &nodes, const QString &objectName)
{
    for (const Node &node : nodes) {
        if (node.objectName == objectName) {
            return &node;
        }
    }
    return nullptr;
}

// Every answer the game holds, board rounds and big game alike.
std::vector<QString> everyAnswer()
{
    std::vector<QString> answers;
    for (const Screen screen : {Screen::SimpleGame, Screen::DoubleGame, Screen::ReverseGame}) {
        for (const std::string_view answer : game::boardRoundContent(screen).answers) {
            answers.push_back(toQString(answer));
        }
    }
    for (const game::BoardQuestion &question : game::bigGameContent()) {
        for (const std::string_view answer : question.answers) {
            answers.push_back(toQString(answer));
        }
    }
    return answers;
}

// What the accessibility layer announces, with the name the object has at that moment.
struct Announcement
{
    QAccessible::Event type;
    QString objectName;
    QString name;
    QString description;
};
std::vector<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged
        && event->type() != QAccessible::DescriptionChanged) {
        return;
    }
    QAccessibleInterface *node = event->accessibleInterface();
    announcements.push_back(
        {event->type(), event->object() ? event->object()->objectName() : QString(),
            node ? node->text(QAccessible::Name) : QString(),
            node ? node->text(QAccessible::Description) : QString()});
}

#ifdef Q_OS_WIN
// What a screen reader asks a window first: UI Automation sends it WM_GETOBJECT for its root
// element, and Qt's bridge comes on to answer.
void askAsUiAutomationDoes()
{
    // UiaRootObjectId; MinGW's uiautomationcoreapi.h does not compile as C++.
    constexpr LPARAM uiaRootObjectId = -25;
    QWidget asked;
    asked.show();
    SendMessageW(reinterpret_cast<HWND>(asked.winId()), WM_GETOBJECT, 0, uiaRootObjectId);
}
#endif

class Accessibility : public HostTest
{
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        askAsUiAutomationDoes();
#endif
        // The bridge comes on once it has reached the accessibility bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "no accessibility bridge";
        QAccessible::installUpdateHandler(recordAnnouncement);
        HostTest::SetUp();
    }

    void TearDown() override
    {
        HostTest::TearDown();
        QAccessible::installUpdateHandler(nullptr);
        announcements.clear();
    }

    std::vector<Announcement> namesAnnounced() const
    {
        std::vector<Announcement> names;
        for (const Announcement &announcement : announcements) {
            if (announcement.type == QAccessible::NameChanged) {
                names.push_back(announcement);
            }
        }
        return names;
    }
};

// A screen reader names every control, and no answer still hidden reaches it by any text:
// the players may hear the host's speakers.
TEST_F(Accessibility, everyScreenIsNamedAndGivesNoHiddenAnswerAway)
{
    const std::vector<QString> answers = everyAnswer();
    for (const Screen screen : {Screen::Title, Screen::SimpleGame, Screen::DoubleGame,
             Screen::ReverseGame, Screen::BigGame}) {
        walkTo(screen);
        SCOPED_TRACE(game::screenName(screen));
        const std::vector<Node> nodes = tree(window());
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front().role, QAccessible::Window);
        EXPECT_EQ(nodes.front().name, toQString(game::windowCaption(screen)));
        for (const Node &node : nodes) {
            for (const QString &answer : answers) {
                const QString everything = node.name + node.description + node.value + node.help;
                EXPECT_FALSE(everything.contains(answer))
                    << node.objectName.toStdString() << " tells " << answer.toStdString();
            }
        }
        if (screen == Screen::Title) {
            const Node *banner = find(nodes, QStringLiteral("Image1"));
            ASSERT_TRUE(banner);
            EXPECT_EQ(banner->role, QAccessible::Graphic);
            EXPECT_EQ(banner->name, QStringLiteral("ЗНАЙБОР"));
        } else {
            const Node *question = find(nodes, QStringLiteral("Label1"));
            ASSERT_TRUE(question);
            EXPECT_EQ(question->name, window()->questionLabel()->text());
            const QString state
                = screen == Screen::BigGame ? QStringLiteral("пусто") : QStringLiteral("скрыт");
            for (int slot = 0; slot < game::slotCount; ++slot) {
                const Node *answer
                    = find(nodes, QString::fromLatin1(answerNames[static_cast<std::size_t>(slot)]));
                ASSERT_TRUE(answer);
                EXPECT_EQ(answer->role, QAccessible::Button);
                EXPECT_EQ(answer->name, QStringLiteral("Ответ %1").arg(slot + 1));
                EXPECT_EQ(answer->description, state);
            }
        }
        const Node *command1 = find(nodes, QStringLiteral("Command1"));
        ASSERT_TRUE(command1);
        EXPECT_EQ(command1->name,
            toQString(screen == Screen::BigGame ? game::text::changeQuestion : game::text::next));
        if (screen == Screen::BigGame) {
            const Node *end = find(nodes, QStringLiteral("Command6"));
            ASSERT_TRUE(end);
            EXPECT_EQ(end->name, QStringLiteral("Конец работы"));
        }
    }
}

// In full screen the screens take turns in one window: that window still bears the caption of
// the screen it shows, and a screen reader finds the same controls in it, in no window of their
// own.
TEST_F(Accessibility, theFullScreenWindowIsNamedByTheScreenItShows)
{
    walkTo(Screen::SimpleGame);
    driver.key(Qt::Key_F11);
    ASSERT_TRUE(fillsItsMonitor());
    for (const Screen screen : {Screen::SimpleGame, Screen::DoubleGame}) {
        SCOPED_TRACE(game::screenName(screen));
        settle();
        const std::vector<Node> nodes = tree(window()->window());
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front().role, QAccessible::Window);
        EXPECT_EQ(nodes.front().name, toQString(game::windowCaption(screen)));
        EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                      [](const Node &node) { return node.role == QAccessible::Window; }),
            1);
        for (const char *name : answerNames) {
            const Node *answer = find(nodes, QString::fromLatin1(name));
            ASSERT_TRUE(answer) << name;
            EXPECT_EQ(answer->role, QAccessible::Button);
        }
        pressNext();
    }
}

// A reveal announces the answer once, with the state already told; the other slots keep their
// places and stay hidden.
TEST_F(Accessibility, aRevealAnnouncesTheAnswerAsTheButtonsNewName)
{
    walkTo(Screen::DoubleGame);
    announcements.clear();
    driver.click(button("Command4"));
    const std::vector<Announcement> names = namesAnnounced();
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0].objectName, QStringLiteral("Command4"));
    EXPECT_EQ(names[0].name, QStringLiteral("Это заставка (7 человек)"));
    EXPECT_EQ(names[0].description, QStringLiteral("открыт"));

    const std::vector<Node> nodes = tree(window());
    EXPECT_EQ(
        find(nodes, QStringLiteral("Command4"))->name, QStringLiteral("Это заставка (7 человек)"));
    EXPECT_EQ(find(nodes, QStringLiteral("Command5"))->name, QStringLiteral("Ответ 4"));
    EXPECT_EQ(find(nodes, QStringLiteral("Command5"))->description, QStringLiteral("скрыт"));

    announcements.clear();
    driver.click(button("Command4"));
    EXPECT_TRUE(namesAnnounced().empty()) << "a second reveal changes nothing to announce";
}

// A change of question announces the new question; the answers go back to their places, and in
// the title state a press announces nothing.
TEST_F(Accessibility, theBigGameAnnouncesEachQuestionAndBlanksItsAnswers)
{
    walkTo(Screen::BigGame);
    announcements.clear();
    driver.click(button("Command2"));
    EXPECT_TRUE(namesAnnounced().empty()) << "nothing to reveal in the title state";

    driver.click(button("Command1"));
    std::vector<Announcement> names = namesAnnounced();
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0].objectName, QStringLiteral("Label1"));
    EXPECT_EQ(names[0].name, QStringLiteral("На чем можно печатать?"));

    announcements.clear();
    driver.click(button("Command3"));
    names = namesAnnounced();
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0].name, QStringLiteral("Принтер (22 чел.)"));

    announcements.clear();
    driver.click(button("Command1"));
    names = namesAnnounced();
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0].objectName, QStringLiteral("Label1"));
    EXPECT_EQ(names[0].name, QStringLiteral("Что такое винт?"));
    EXPECT_EQ(names[1].objectName, QStringLiteral("Command3"));
    EXPECT_EQ(names[1].name, QStringLiteral("Ответ 2"));
    EXPECT_EQ(names[1].description, QStringLiteral("пусто"));
}

// Switch and voice-control tools press a button through its accessible action.
TEST_F(Accessibility, theAccessiblePressActionPressesTheButton)
{
    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(button("Command1"));
    ASSERT_TRUE(next && next->actionInterface());
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
}

// While the mouse holds a button down, a screen reader that asks hears that it is pressed, as the
// button's look shows it; once let go it is pressed no longer, and only then does it act.
TEST_F(Accessibility, aButtonHeldDownIsToldPressedUntilItIsLetGo)
{
    FlatButton *next = button("Command1");
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(next);
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->state().pressed);
    QWindow *shown = next->window()->windowHandle();
    const QPoint at = next->mapTo(next->window(), next->rect().center());
    driver.press(shown, at);
    EXPECT_TRUE(node->state().pressed) << "held down, but not told pressed";
    EXPECT_EQ(window()->screen(), Screen::Title);
    bool pressedAtRelease = true;
    QObject::connect(next, &FlatButton::released, next,
        [&pressedAtRelease, node] { pressedAtRelease = node->state().pressed; });
    driver.release(shown, at);
    EXPECT_FALSE(pressedAtRelease) << "let go, but still told pressed";
    settle();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->screen(), Screen::SimpleGame);
}

} // namespace
