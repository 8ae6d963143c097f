#pragma once

#include "support/game_test.hpp"

// What every mini-game must stand. Each check starts the game itself, from level records in JSON, and needs the game's
// auto-player.
class MiniGameTest : public GameTest
{
protected:
    // Plays each record by touch to the claim screen, and expects nothing of it to remain afterwards.
    void ExpectPlayable(const std::vector<std::string>& records, float secondsEach = 300.0f);

    // Plays for so long and leaves, by the debug panel, by skipping and by going home; nothing may remain.
    void ExpectCleanExits(const std::string& record, float seconds);

    void PressDebugNext();

private:
    void StartBetweenBananas(const std::vector<std::string>& records);
    void LeaveClaimScreen();
    look::Counts CountAtRest();
    void ExpectNothingRemains();

    look::Counts _atRest{};
};
