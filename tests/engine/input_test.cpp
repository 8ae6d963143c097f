/*
 * Feeds touches, keys and text, then calls input::Sample once a frame and reads what the game
 * sees. Fed events wait in order, and a sample takes no more than one change of a finger, so what
 * is fed together spreads over several frames.
 */
#include "engine/input/input.hpp"
#include "engine/screen.hpp"

#include <gtest/gtest.h>

namespace
{
// The primary pointer over the next frames: pressed (v), held (-), released (^) or away (.).
std::string Trace(int frames)
{
    std::string trace;
    for (int i = 0; i < frames; ++i)
    {
        input::Sample();
        trace += input::WasPressed() ? 'v' : input::IsHeld() ? '-' : input::WasReleased() ? '^' : '.';
    }
    return trace;
}
} // namespace

TEST(Input, TapsThatArriveTogetherGiveOneEdgeAFrame)
{
    for (const float x : {10.0f, 20.0f})
    {
        input::feed::Press(0, {x, 5.0f});
        input::feed::Release(0);
    }
    EXPECT_EQ(Trace(2), "v^");
    EXPECT_EQ(input::Position().x, 10.0f);
    // The second tap waited for the first to end: its press comes in frame three, its release in
    // frame four.
    EXPECT_EQ(Trace(3), "v^.");
    EXPECT_EQ(input::Position().x, 20.0f);
}

TEST(Input, AFingerIsClampedToTheScreenAndRestsExactly)
{
    input::feed::Press(0, {100.0f, 100.0f});
    input::feed::Move(0, {9999.0f, 33.3f});
    const Vec2 edge{screen::Width(), 33.3f};
    const auto expectNext = [](TouchPhase phase, Vec2 position) {
        input::Sample();
        ASSERT_EQ(input::Touches().size(), 1u);
        EXPECT_EQ(input::Touches()[0].phase, phase);
        EXPECT_EQ(input::Touches()[0].position, position);
    };
    expectNext(TouchPhase::Began, {100.0f, 100.0f});
    // The move was fed with the press but shows a frame later, with x 9999 cut to the screen's
    // width and y 33.3 untouched.
    expectNext(TouchPhase::Moved, edge);
    expectNext(TouchPhase::Stationary, edge);
    input::feed::Release(0);
    expectNext(TouchPhase::Ended, edge);
}

TEST(Input, ASecondFingerNeverTakesOverTheMouse)
{
    input::feed::Press(1, {10.0f, 10.0f});
    EXPECT_EQ(Trace(1), "v");
    input::feed::Press(2, {90.0f, 90.0f});
    EXPECT_EQ(Trace(1), "-");
    EXPECT_EQ(input::Touches().size(), 2u);
    input::feed::Release(1);
    // Finger 2 is still down here, yet the pointer goes to away instead of jumping to 90.
    EXPECT_EQ(Trace(2), "^.");
    input::feed::Release(2);
    EXPECT_EQ(Trace(1), ".");
    EXPECT_EQ(input::Position(), Vec2(10.0f));
}

TEST(Input, KeysAndTextShowForOneFrame)
{
    input::feed::SetKey(Key::Escape, true);
    input::feed::SetKey(Key::Escape, false);
    input::feed::Type("hi");
    input::Sample();
    EXPECT_TRUE(input::WasKeyPressed(Key::Escape));
    EXPECT_EQ(input::TypedText(), "hi");
    input::Sample();
    EXPECT_FALSE(input::WasKeyPressed(Key::Escape));
    EXPECT_EQ(input::TypedText(), "");
}
