#pragma once

#include "players/players.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Starts the whole game headless, in a data folder of its own. Any logged exception fails the test. Much of the game's
// state is static, so a test starts the game once, and ctest gives each test a process of its own.
class GameTest : public testing::Test
{
protected:
    GameTest();
    ~GameTest() override;

    // --- Before the start

    // What the key-value store holds, as JSON.
    void Store(const std::string& json);

    // The fields of the configuration's `game_config`, as JSON without the braces.
    void Configure(const std::string& fields);

    // --- Starting

    void Launch();

    // Launches, and waits until the loader has handed over to a scene that has started.
    void Start();

    // The same at a 1-based level of the list.
    void StartAtLevel(int number);

    // The same with these records, as JSON without the brackets, for the level list.
    void StartWithLevels(const std::string& records, const std::string& otherFields = "");

    // Without the game: only what the function builds.
    void StartBare(std::function<void()> build);

    // --- Playing. Each waits until it can, and says whether it could.

    bool Press(std::string_view button, float timeout = 15.0f);
    bool Shows(std::string_view text, float timeout = 15.0f);
    bool Opens(std::string_view objectName, float timeout = 15.0f);
    bool Reaches(std::string_view scene, float timeout = 15.0f);

    // --- Looking

    // The analytics events so far, without the pings, as "name level", or "name level context".
    std::vector<std::string> Events() const;
    std::string File(const std::string& name) const; // of the data folder; empty if missing
    int Logged(std::string_view text) const;         // the log lines that contain it

    HarnessOptions options;
    std::optional<Harness> game;
    int expectedExceptions = 0;

private:
    std::vector<std::string> _log;
    int _observer;
    int _exceptionsBefore;
};
