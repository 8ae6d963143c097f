/*
 * Sends layout messages to a module holding three layouts and reads back which objects stay
 * active. The names of active objects are joined in list order, so AC means that B is off.
 */
#include "menus/game_layouts_module.hpp"

#include "core/messenger.hpp"
#include "support/game_test.hpp"

namespace
{
struct FirstLayout : BaseLayout
{};

// Derives from the first layout, so matching by base class would light B as well.
struct DerivedLayout : FirstLayout
{};

using GameLayouts = GameTest;
} // namespace

TEST_F(GameLayouts, OnlyTheExactClassIsLeftOn)
{
    Ref<GameLayoutsModule> module;
    StartBare([&] {
        module = SceneObject::Create("Layouts").Add<GameLayoutsModule>();
        module->_layouts = {SceneObject::Create("A").Add<FirstLayout>(), SceneObject::Create("B").Add<DerivedLayout>(),
                            SceneObject::Create("C").Add<FirstLayout>()};
    });
    const auto shownAfter = [&](GameLayoutsModuleMessage message) {
        Messenger::Send(message);
        std::string names;
        for (const Ref<BaseLayout>& layout : module->_layouts)
            names += layout->Object().IsActive() ? layout->Object().Name() : "";
        return names;
    };
    EXPECT_EQ(shownAfter(GameLayoutsModuleMessage::For<FirstLayout>(true)), "AC");
    // Hiding B also switches A and C off.
    EXPECT_EQ(shownAfter(GameLayoutsModuleMessage::For<DerivedLayout>(false)), "");
    EXPECT_EQ(shownAfter(GameLayoutsModuleMessage::For<DerivedLayout>(true)), "B");
    EXPECT_EQ(shownAfter(GameLayoutsModuleMessage::For<LevelWinLayout>(true)), "");
}
