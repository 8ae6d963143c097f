/*
 * Runs the pomegranate as a chain of stages: leaves, bad seeds, paint. InitFruit reads from the
 * level which ones are wanted and starts the chain; each stage reports its end through a callback,
 * and the two Complete methods step past a stage that is not wanted. currentStage counts finished
 * stages out of countStages for the progress messages.
 */
#include "kobbits/pomegranate/garnet.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/messenger.hpp"
#include "engine/console.hpp"
#include "kobbits/common/victory_spin.hpp"
#include "kobbits/pomegranate/record_text.hpp"
#include "level/camera_object.hpp"

void Garnet::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    CameraObject::Instance->SetDistance(8.0f);
    console::Info(ToJson(level));
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));

    isBad = (level.removeBadMechanic && level.removeBadMechanic->amount != 0) ||
            (level.matchGroupMechanic && level.matchGroupMechanic->baseAmount != 0);
    isPaint = PaintCoef() != 0.0f;
    const bool hasLeaves = IsLeafs() || (!isBad && !isPaint);
    countStages = isBad + isPaint + hasLeaves;
    // Both states keep this pointer and read it in ControllerInit, so it has to be set before
    // that, and level must outlive their use of it.
    garnetBadGrainState->LevelInfo = garnetPaintState->LevelInfo = &level;
    if (isBad)
        garnetBadGrainState->ControllerInit();
    if (isPaint)
        garnetPaintState->ControllerInit();

    // Without leaves this runs straight into the next stage, so the states above must be set up by
    // now.
    if (!hasLeaves)
    {
        garnetLeavesState->DestroyLeaf();
        return LeavesStateComplete();
    }
    OpenStage(*garnetLeavesState, "Peel it");
    garnetLeavesState->OnComplete = [this] { LeavesStateComplete(); };
    garnetLeavesState->ControllerInit();
}

// The stages read these bounds as they start, so this has to come first. With bad seeds and paint
// but no leaves, they open at 0 and 1 of 2.
template <class State>
void Garnet::OpenStage(State& state, const char* caption)
{
    Messenger::Send(StageProgressMessage(currentStage, countStages, caption));
    state.startProgress = float(currentStage);
    state.fullProgress = float(countStages);
}

void Garnet::LeavesStateComplete()
{
    currentStage += IsLeafs();
    isBad ? StartBadGrain() : BadGrainComplete();
}

void Garnet::StartBadGrain()
{
    OpenStage(*garnetBadGrainState, "Remove bad");
    CameraObject::Instance->SetDistance(7.0f);
    garnetBadGrainState->OnComplete = [this] { BadGrainComplete(); };
    garnetBadGrainState->StartSegment();
}

void Garnet::BadGrainComplete()
{
    currentStage += isBad;
    isPaint ? StartPaintState() : EndFruit();
}

void Garnet::StartPaintState()
{
    OpenStage(*garnetPaintState, "Paint them");
    CameraObject::Instance->SetDistance(7.0f);
    garnetPaintState->RunPainting([this] { EndFruit(); });
}

void Garnet::EndFruit()
{
    // Stops the endless turn of the paint stage, which would work against the victory spin.
    tween::Kill(Object());
    VictorySpin(Object(), 0.5f, 0.5f, 0.1f);
    Messenger::Send(StageProgressMessage(countStages, countStages));
    // Also runs when there was no paint stage, and then paints all the seeds.
    StartRoutine(garnetPaintState->PaintLeft());
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
}
