/*
 * Drives the game through whole levels by looking at what is active: a known screen is worked with
 * its buttons, and otherwise the player for the level's class is let loose. GoToLevel clears
 * screens until a level can be played, PlayLevel runs it until a Won or Lost screen appears, and
 * PlayLevels repeats the two and keeps the tally. Time limits are counted in frames, so the speed
 * of the machine does not alter them.
 */
#include "players/players.hpp"

#include "engine/frame.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/scenes.hpp"
#include "players/player_table.hpp"

#include <set>

namespace
{
constexpr float kLongestLevel = 600.0f;
constexpr int kMostRetries = 5;

// Thrown from the frame hook to leave a player in the middle of a wait or stroke; Let catches it.
struct Interruption
{};

const Screen* ScreenOnTop()
{
    // Names are gathered from every active canvas first, and then the table's order, not the
    // scene's, decides which screen is on top.
    std::set<std::string_view> active;
    for (const SceneObject* root : SceneObject::Roots())
        if (root->IsActive() && root->Get<Canvas>())
            root->Visit(Search::Active, [&](SceneObject& object) { active.insert(object.Name()); });
    for (const Screen& screen : Screens())
        if (active.contains(screen.objectName))
            return &screen;
    return nullptr;
}

const Player* PlayerOfLevel()
{
    for (const Player& player : Players())
        if (!scenes::IsLoading() && !look::FindByClass(player.className).empty())
            return &player;
    return nullptr;
}

void Work(Harness& game, const Screen* screen)
{
    // find_if is used for its early stop: it ends at the first button whose click lands.
    if (screen && screen->work)
        screen->work(game);
    else if (screen)
        std::ranges::find_if(screen->buttons, [&](const char* button) { return game.Click(button); });
    // Runs even with no screen, so the loops that call this move on towards their deadlines.
    game.Wait(0.25f);
}

std::int64_t Deadline(float seconds)
{
    return frame::Count() + RoundToInt(seconds / frame::kRealDelta);
}

// Lets the player play until a screen comes up, the level goes or time is up.
void Let(Harness& game, const Player& player, std::int64_t deadline)
{
    const Ref<SceneObject> level = look::FindByClass(player.className).front();
    // Kept so that a hook set by the caller still runs each frame, ahead of the checks here.
    const auto outer = game.afterFrame;
    game.afterFrame = [&] {
        if (outer)
            outer();
        // The search for screens walks whole canvases, so it is made on every tenth frame; a
        // screen may be noticed a few frames late.
        if (!level || frame::Count() >= deadline || (frame::Count() % 10 == 0 && ScreenOnTop()))
            throw Interruption{};
    };
    try
    {
        for (;;)
        {
            player.play(game);
            // Some players return without a move. This step still runs a frame, and with it the
            // hook that ends the loop.
            game.Step();
        }
    }
    catch (const Interruption&)
    {
        // The hook refers to locals of this call, so it must be replaced before they go.
        game.afterFrame = outer;
    }
    // The break may come mid-stroke with the finger still down.
    game.Up();
}
} // namespace

Outcome PlayLevel(Harness& game, float seconds)
{
    for (const std::int64_t deadline = Deadline(seconds); frame::Count() < deadline;)
    {
        const Screen* screen = ScreenOnTop();
        // Passing screens do not end a level; they are worked below, and play then resumes.
        if (screen && screen->role != ScreenRole::Passing)
            return screen->role == ScreenRole::Won ? Outcome::Won : Outcome::Lost;
        if (const Player* player = screen ? nullptr : PlayerOfLevel())
            Let(game, *player, deadline);
        else
            Work(game, screen);
    }
    return Outcome::Timeout;
}

bool GoToLevel(Harness& game, float seconds)
{
    for (const std::int64_t deadline = Deadline(seconds); frame::Count() < deadline;)
    {
        const Screen* screen = ScreenOnTop();
        if (!screen && PlayerOfLevel())
            return true;
        Work(game, screen);
    }
    return false;
}

Tally PlayLevels(Harness& game, int count)
{
    Tally tally;
    // Retries count losses in a row, since a win resets them: the sixth loss running makes retries
    // 6 and ends the loop.
    for (int retries = 0; tally.played < count && retries <= kMostRetries && GoToLevel(game);)
    {
        const int level = prefs::GetInt("UserLevel");
        const Outcome outcome = PlayLevel(game, kLongestLevel);
        if (outcome == Outcome::Timeout)
            break;
        if (outcome == Outcome::Lost)
        {
            ++tally.lost;
            ++retries;
            continue;
        }
        // A won level stays in the scene under its end screens, so work them until the game has moved on.
        for (const std::int64_t deadline = Deadline(120.0f); prefs::GetInt("UserLevel") == level;)
        {
            // A win whose end screens do not lead on within 120 seconds is not counted as played.
            if (frame::Count() >= deadline)
                return tally;
            Work(game, ScreenOnTop());
        }
        ++tally.played;
        retries = 0;
    }
    // Clears what is left on screen so that the caller finds the game at a level again, if one
    // comes up in time.
    GoToLevel(game);
    return tally;
}
