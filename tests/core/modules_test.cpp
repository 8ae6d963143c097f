/*
 * Checks how GlobalManager creates, updates, finds and destroys modules, together with the saving
 * and waiting modules. Probes report their updates and destruction to one list, and the tests
 * compare that list or the lines logged. The fixture empties the list, starts a bare game, then
 * initialises the registry and adds the logger before any test makes modules of its own.
 */
#include "core/global_manager.hpp"
#include "core/logger.hpp"
#include "core/save_module.hpp"
#include "core/waiter_module.hpp"
#include "engine/scene/life_cycle.hpp"
#include "support/game_test.hpp"

using testing::ElementsAre;

namespace
{
// Global because the manager builds the probes itself, from their type alone. It outlives a test,
// so the fixture has to clear it.
std::vector<std::string> calls;

// The letter is part of the type, which gives each probe a class of its own to be found by.
template <char Name>
struct Probe : BaseModule
{
    void ModuleUpdate() override
    {
        calls.push_back(std::string("update ") + Name);
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }

    void ModuleDestroy() override { calls.push_back(std::string("destroy ") + Name); }

    std::function<void()> onUpdate;
};

class ModulesTest : public GameTest
{
protected:
    ModulesTest()
    {
        calls.clear();
        // Persistent, so that it is still there after the waiter test destroys the scene.
        StartBare([] { SceneObject::Create("Host").MakePersistent(); });
        registry.ModuleInit();
        GlobalManager::CreateModule<LoggerModule>(false, true);
    }

    GlobalManager registry;
};
} // namespace

TEST_F(ModulesTest, UpdatesInOrderAndShutsDownInReversePlainListFirst)
{
    // The first argument decides whether a module is updated: a and d are, b and c are not. Though
    // created in the middle of a's update, d still gets its turn in the same pass. Shutdown takes
    // c and b first, then d and a.
    GlobalManager::CreateModule<Probe<'a'>>(true, true).onUpdate = [] {
        GlobalManager::CreateModule<Probe<'d'>>(true, true);
    };
    GlobalManager::CreateModule<Probe<'b'>>(false, true);
    GlobalManager::CreateModule<Probe<'c'>>(false, true);

    registry.ModuleUpdate();
    registry.ModuleDestroy();

    EXPECT_THAT(calls, ElementsAre("update a", "update d", "destroy c", "destroy b", "destroy d", "destroy a"));
}

TEST_F(ModulesTest, AModuleThatDestroysItselfIsTornDownOnceAndLivesOutTheFrame)
{
    const Ref module = GlobalManager::CreateModule<Probe<'a'>>(true, true);
    // Adding it again is logged and changes nothing: a single update follows.
    GlobalManager::AddModule(module, true, false);
    EXPECT_EQ(Logged("[Events]Trying to add module that are already presented"), 1);
    module->onUpdate = [module] {
        GlobalManager::DestroyModule(module);
        GlobalManager::DestroyModule(module);
    };

    registry.ModuleUpdate();
    EXPECT_THAT(calls, ElementsAre("update a", "destroy a"));
    EXPECT_FALSE(GlobalManager::GetModule<Probe<'a'>>());
    // Its own update was still running when it was destroyed, so the object is kept until the
    // frame ends.
    EXPECT_TRUE(module);

    game->Step();
    EXPECT_FALSE(module);
}

TEST_F(ModulesTest, FindsByExactClassAndReportsAMissOnAChannelOfItsOwn)
{
    EXPECT_TRUE(GlobalManager::GetModule<LoggerModule>());
    // Asking for the base class finds nothing, although modules derived from it exist. That miss
    // is the first use of the error channel, hence the extra line about creating it.
    EXPECT_FALSE(GlobalManager::GetModule<BaseModule>());
    EXPECT_EQ(Logged("[Error]Channel [Error] created automatically"), 1);
    EXPECT_EQ(Logged("[Error]Module not found"), 1);
}

TEST_F(ModulesTest, LifeCycleLinesAppearOnlyOnceTheirChannelIsOn)
{
    GlobalManager::CreateComponentModule<WaiterModule>("Host", false, true);
    EXPECT_EQ(Logged("[Initialization]"), 0);

    ChannelLogger::SetChannel(LoggerChannels::CHANNEL_INITIALIZATION, true);
    registry.ModuleDestroy();
    EXPECT_EQ(Logged("[Initialization]WaiterModule destroyed"), 1);
}

TEST_F(ModulesTest, AFillOnlyWriteKeepsWhatIsStored)
{
    // The last argument says whether a value already stored may be replaced.
    SaveModule::SaveInt("level", 3, false);
    SaveModule::SaveInt("level", 5, false);
    EXPECT_EQ(SaveModule::GetInt("level"), 3);
    SaveModule::SaveInt("level", 5, true);
    EXPECT_EQ(SaveModule::GetInt("level"), 5);

    SaveModule::SaveString("list", "", false);
    SaveModule::SaveString("list", "later", false);
    EXPECT_EQ(SaveModule::GetString("list"), "");
}

TEST_F(ModulesTest, TheWaiterOutlastsASceneButSkipsActionsWhoseOwnerWentWithIt)
{
    const auto& waiter = GlobalManager::CreateComponentModule<WaiterModule>("Host", false, true);
    const auto after = [](const Referable& owner, float seconds, const char* name) {
        WaiterModule::WaitSeconds(
            owner, [name] { calls.emplace_back(name); }, seconds);
    };
    // Requested out of order on purpose: the actions run by due time. The orphan would be due at
    // 0.2 seconds, but its owner is destroyed with the scene.
    after(waiter, 1.0f, "second");
    after(waiter, 0.5f, "first");
    after(SceneObject::Create("Doomed"), 0.2f, "orphan");
    after(waiter, 2.0f, "stopped");

    life_cycle::DestroyScene();
    game->Wait(1.5f);
    WaiterModule::StopCoroutines();
    // Runs on to 2.5 seconds, past the 2.0 at which the stopped action would have come.
    game->Wait(1.0f);

    EXPECT_THAT(calls, ElementsAre("first", "second"));
}
