/*
 * Turns a short description of what the player owns and was refused into saved data, starts the
 * game on it and moves it into the meta scene. Data goes from Collection through StartWith into
 * the stored preferences and the configuration, both of which have to be in place before the game
 * starts. The remaining helpers act on the running scene by touch. A failed ASSERT inside a helper
 * ends only that helper, and the calling test goes on.
 */
#pragma once

#include "core/game_state_events.hpp"
#include "core/modules.hpp"
#include "harness/look.hpp"
#include "meta/convoy/movement_controller.hpp"
#include "support/game_test.hpp"

#include <nlohmann/json.hpp>

// Starts the game with a collection, and enters the meta scene.
class MetaTest : public GameTest
{
protected:
    // A point as fractions of the screen, used for touches meant for the ride and not for a
    // button.
    static constexpr Vec2 kOpenSky{0.12f, 0.8f};

    // One type number for each object.
    struct Collection
    {
        // A number may be repeated: {2, 2} is stored as two entries with a count of one each.
        std::vector<int> trucks{0}, riders{}, rails{};
        std::vector<int> refusedTrucks{}, refusedRiders{}, refusedRails{};
        int userLevel = 20;
    };

    void StartWith(const Collection& has, const std::string& fields = "")
    {
        // Returns JSON as text, since each list is saved as a string inside the outer document.
        // For trucks {0, 2} the data array holds two objects, with truckType 0 and 2.
        const auto stored = [](const char* typeField, const std::vector<int>& types) {
            auto entries = nlohmann::json::array();
            for (const int type : types)
                entries.push_back({{typeField, type}, {"count", 1}});
            return nlohmann::json{{"data", entries}}.dump();
        };
        Store(nlohmann::json{{"UserLevel", has.userLevel},
                             {"CurrentLevel", 0},
                             {"ReviewRequestShown", 1},
                             {"CharsDatabaseVersion", 1},
                             {"OpenedTrucks", stored("truckType", has.trucks)},
                             {"LosedTrucks", stored("truckType", has.refusedTrucks)},
                             {"OpenedCharacters", stored("characterType", has.riders)},
                             {"LosedCharacters", stored("characterType", has.refusedRiders)},
                             {"OpenedRails", stored("railType", has.rails)},
                             {"LosedRails", stored("railType", has.refusedRails)}}
                  .dump());
        // Extra fields follow the two defaults, and the comma is added only when there are some.
        Configure(R"("metaRoadLosed": 0, "metaCarOpen": 0)" + (fields.empty() ? "" : "," + fields));
        Start();
    }

    void Enter()
    {
        GameStateEvents::SendEnterMetaGameStateEvent();
        ASSERT_TRUE(Reaches(CoreScenes::MetaGameSceneName));
        game->Wait(0.1f);
    }

    void Visit(const Collection& has, const std::string& fields = "")
    {
        StartWith(has, fields);
        Enter();
    }

    // Those that are shown, front first.
    static std::vector<Ref<CharacterMover>> Cars() { return FindComponents<CharacterMover>(); }

    // Needs at least one car, as front() on an empty list is undefined.
    static float FrontX() { return Cars().front()->Object().Position().x; }

    void CloseShop()
    {
        ASSERT_TRUE(Opens("ShopLayout"));
        ASSERT_TRUE(Press("closeButton"));
        game->Wait(0.6f);
    }

    void RideToBlock()
    {
        game->Down(kOpenSky);
        // The stop flag is static, so a value left from an earlier stop could end the wait below
        // before the ride has begun.
        game->Wait(0.1f);
        ASSERT_TRUE(game->WaitUntil([] { return MovementController::IsStopOnBlock; }));
        game->Up();
        game->Wait(1.0f);
    }

    void TapBlock() { game->Tap(look::OnScreen(*FindComponent<Block>()->_rewardedButton)); }

    void WatchAd()
    {
        // Call it right after the touch that asks for an ad: the card has one second to open and
        // then has to close by itself.
        ASSERT_TRUE(Opens("AdCard", 1.0f));
        ASSERT_TRUE(game->WaitUntil([] { return !FindObject("AdCard"); }));
        game->Wait(0.1f);
    }
};
