/*
 * Runs the slice puzzle from setup to finale in one coroutine chain: the slices fly in turned to
 * different sides, the player drags them round, and the level ends once all show the same side.
 * InitFruit gives neighbouring slices matching marks before the chain starts, so that agreement of
 * sides is also what lines the marks up. The finale slows the game's clock for a moment, and
 * _isSlowMotion remembers this so that OnDisable can undo it if the level is left early.
 */
#include "kobbits/pineapple/pineapple_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr std::size_t kMarksPerSeam = 3;

std::vector<int> Shuffled(std::vector<int> numbers)
{
    rng::Shuffle(numbers);
    return numbers;
}

Ref<PineappleSliceObject> PressedSlice()
{
    const auto trigger = pointer::Pressed<PineappleSliceTrigger>(layers::Kobbit);
    return trigger ? trigger->PineappleSlice() : nullptr;
}
} // namespace

void PineappleObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    // Each pass handles one seam, so a middle slice is set up twice, once for its upper and once
    // for its lower edge. Writing above + 1 < size avoids the wrap-around that size - 1 would have
    // with no slices.
    for (std::size_t above = 0; above + 1 < slices.size(); ++above)
    {
        std::vector<int> places = Shuffled({0, 1, 2, 3, 4, 5});
        // Keeps three different places out of six.
        places.resize(kMarksPerSeam);
        slices[above]->InitPlaces({}, places, placeMaterials);
        slices[above + 1]->InitPlaces(places, {}, placeMaterials);
    }
    StartRoutine(Co_Update());
}

// The level may be left in the middle of its finale.
void PineappleObject::OnDisable()
{
    // Touches the time scale only if the finale has changed it.
    if (std::exchange(_isSlowMotion, false))
        frame::SetTimeScale(1.0f);
}

Routine PineappleObject::Co_Update()
{
    currentStage = 0;
    countStagesAll = CountKobbits();
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    Messenger::Send(StageProgressMessage(currentStage, countStagesAll));
    CameraObject::Instance->SetDistanceForce(5.888f);
    CameraObject::Instance->SetDistance(6.9f);

    co_await Co_Update_IntroRubik();
    co_await Co_Update_Rubik();
    co_await Co_Update_Complete(0.5f);

    CameraObject::Instance->SetDistance(5.98f);
    Messenger::Send(LevelCompleteMessage{false});
    Messenger::Send(StageProgressMessage(countStagesAll, countStagesAll));
}

Routine PineappleObject::Co_Update_IntroRubik()
{
    // Distinct sides mean that no two slices start out aligned; `at` throws if there are more than
    // five slices.
    const std::vector<int> sides = Shuffled({1, 2, 3, 4, 5});
    co_await WaitSeconds(0.5f);
    const int count = static_cast<int>(slices.size());
    // Three slices get offsets of 0.3, 0 and -0.3; the max avoids dividing by zero when there is
    // just one.
    for (int i = 0; i < count; ++i)
        slices[i]->Intro(i, kUp * Lerp(0.3f, -0.3f, float(i) / float(std::max(1, count - 1))), sides.at(i));
    co_await WaitUntil(
        [this] { return std::ranges::all_of(slices, [](auto& slice) { return slice->IsIntroFinish(); }); });
}

Routine PineappleObject::Co_Update_Rubik()
{
    Ref<PineappleSliceObject> held;
    float lastX = 0.0f;
    for (bool isSolved = false; !isSolved;)
    {
        const float x = pointer::Across();
        // Handled before the press, so a release and a new press in one frame still settle the old
        // slice first.
        if (held && input::WasReleased())
        {
            const int side = std::exchange(held, nullptr)->AutoSwipe();
            // Checked only on release, so passing through the solution in the middle of a drag
            // does not end the puzzle.
            isSolved = std::ranges::all_of(slices, [&](auto& slice) { return slice->GetSide() == side; });
            Vibro::Pulse(HapticType::MediumImpact);
        }
        if (const Ref<PineappleSliceObject> pressed = PressedSlice())
        {
            held = pressed;
            // Makes the first swipe of a drag zero, so the slice doesn't jump to the finger.
            lastX = x;
            Vibro::Pulse(HapticType::LightImpact);
        }
        if (held)
        {
            held->Swipe(lastX - x);
            if (std::exchange(lastX, x) != x)
                Messenger::Send(StageProgressMessage(currentStage, countStagesAll));
        }
        co_await NextFrame();
    }
    Messenger::Send(StageProgressMessage(++currentStage, countStagesAll));
}

Routine PineappleObject::Co_Update_Complete(float timeEnd)
{
    static constexpr float kPausesAfterClicks[] = {0.05f, 0.05f, 0.15f};
    for (const auto& slice : slices)
        slice->Complete(timeEnd);
    Vibro::Pulse(HapticType::Success);
    // With the 0.5 seconds that Co_Update passes, the particles start after 0.45, just before the
    // slices' time is up.
    co_await WaitSeconds(timeEnd - 0.05f);

    for (const auto& particles : completeParticles)
        particles->Object().SetActive(true);
    for (const float pause : kPausesAfterClicks)
    {
        Vibro::Pulse(HapticType::LightImpact);
        AudioManager::PlaySound(SoundName::GrainPaint);
        co_await WaitSeconds(pause);
    }

    _isSlowMotion = true;
    frame::SetTimeScale(0.25f);
    Vibro::Pulse(HapticType::HeavyImpact);
    // Real seconds, because at a time scale of 0.25 a scaled wait of one second would last four.
    co_await WaitRealSeconds(1.0f);

    Vibro::Pulse(HapticType::MediumImpact);
    _isSlowMotion = false;
    frame::SetTimeScale(1.0f);
    AudioManager::PlaySound(SoundName::PartyHard);
    for (const auto& slice : slices)
        slice->Complete2();
}
