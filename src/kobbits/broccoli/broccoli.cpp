/*
 * Runs the broccoli level in two states that take turns listening to the pointer. First the bad
 * buds are flung off, one side of the broccoli after another, each press picking a bud and each
 * release letting it fly. Then the broccoli spins while the finger paints the healthy buds, until
 * a large enough share is happy. Broccoli links the two through their completion callbacks and
 * skips the painting if its share is 0. Both ways end in CompleteFruit.
 */
#include "kobbits/broccoli/broccoli.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/input/input_module.hpp"
#include "core/messenger.hpp"
#include "core/waiter_module.hpp"
#include "engine/physics/physics.hpp"
#include "kobbits/common/victory_spin.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr const char* kBadGrainListener = "BroccoliBadGraint";
constexpr const char* kPaintListener = "BroccoliPaint";
constexpr float kFrontZ = -0.1f; // paint reaches only what is nearer
} // namespace

void Broccoli::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    CameraObject::Instance->SetDistanceForce(8.05f);
    // Capped at 1, since a larger share of the buds could never be reached. It has to be set
    // before ControllerInit, which reads it to count the steps.
    broccoliBadGrainState->paintCoeff = broccoliPaintState->paintCoef = std::min(PaintCoef(), 1.0f);
    broccoliBadGrainState->ControllerInit();
    broccoliBadGrainState->OnComplete([this] {
        OnComplete();
        PaintCoef() > 0.0f ? RunPaintState() : CompleteFruit();
    });
}

void Broccoli::RunPaintState()
{
    broccoliPaintState->OnComplete = [this] { CompleteFruit(); };
    broccoliPaintState->ControllerInit();
}

void Broccoli::CompleteFruit()
{
    // Lets only the first call through, so the level is reported complete once.
    if (std::exchange(_isComplete, true))
        return;
    broccoliPaintState->PaintLastGrains();
    VictorySpin(Object(), 0.7f, 1.5f, 0.3f);
    Messenger::Send(LevelCompleteMessage{false});
    Messenger::Send(StageProgressMessage(1, 1));
    AudioManager::PlaySound(SoundName::PartyHard);
    Vibro::Pulse(HapticType::Failure);
}

void BroccoliBadGrainState::ControllerInit()
{
    BaseMonoController::ControllerInit();
    InitGrains();
    // Painting counts as one more step: with 7 bad buds the bar stands at 7 of 8 when the last has
    // been flung, and painting fills it.
    progressCounter += paintCoeff > 0.0f;
    Modules::InputModule->AddPointerListener(this, kBadGrainListener);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    Messenger::Send(StageProgressMessage(currentProgress, progressCounter, "Remove bad"));
    InitFruitStage(0);
}

void BroccoliBadGrainState::InitGrains()
{
    for (const Ref<Grain>& grain : grainsHolder->GetAllInChildren<Grain>())
    {
        grain->ControllerInit();
        progressCounter += grain->isBadGrain;
    }
}

void BroccoliBadGrainState::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Modules::InputModule->RemovePointerListener(this, kBadGrainListener);
}

void BroccoliBadGrainState::InitFruitStage(int stageIndex)
{
    // The first side is set at once, before play starts; later ones turn into view over half a
    // second.
    const Vec3 facing = kUp * rotations.at(stageIndex);
    if (stageIndex == 0)
        Object().SetEulerAngles(facing);
    else
        tween::Rotate(Object(), facing, 0.5f);

    stageBadGrains.clear();
    // The buds are gathered anew for each side, because Replace has grown new ones since the last.
    for (const Ref<Grain>& grain : Object().GetAllInChildren<Grain>())
    {
        const bool isTarget = grain->isBadGrain && grain->stage == stageIndex;
        // Only bad buds of the side in front can be hit. This also switches off the healthy ones,
        // which RunPainting switches on again.
        grain->SetColliderEnabled(isTarget);
        if (isTarget)
            stageBadGrains.push_back(grain);
    }
}

void BroccoliBadGrainState::PointerDown(Vec2 position)
{
    const Ref<Grain> grain = Grain::At(position);
    if (!grain)
        return;
    currenctBadGrain = grain;
    grain->PrepareToFly();
    // A new shove waits for the old one to finish, so quick taps do not push the broccoli further
    // and further away.
    if (!impactTween.IsActive())
        impactTween = tween::PunchPosition(Object(), Normalized(grain->Object().LocalPosition()) * -0.1f, 0.2f);
    Messenger::Send(StageProgressMessage(currentProgress, progressCounter));
    AudioManager::PlaySound(SoundName::SadGrainTap);
    Vibro::Pulse(HapticType::LightImpact);
}

void BroccoliBadGrainState::PointerUp(Vec2)
{
    // Emptying the field makes a release without a bud under its press do nothing, and keeps one
    // bud from being flung twice.
    const Ref<Grain> grain = std::exchange(currenctBadGrain, nullptr);
    if (!grain)
        return;
    // The new bud grows to the size that the old one had shrunk to when it let go.
    grain->Replace(Object(), *normalGrainMaterial, Ease::OutQuad, grain->Object().LocalScale().x);
    grain->Fly();
    // The delay leaves the bud time to fly off before the broccoli turns.
    WaiterModule::WaitSeconds(
        *this, [this] { CheckStageComplete(); }, 1.2f);
    Messenger::Send(StageProgressMessage(++currentProgress, progressCounter));
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    Vibro::Pulse(HapticType::MediumImpact);
}

// Every fling asks, so a finished last side is asked about more than once.
void BroccoliBadGrainState::CheckStageComplete()
{
    if (!IsLive() || stageBadGrains.empty() ||
        !std::ranges::all_of(stageBadGrains, [](auto& grain) { return grain->stage == -1; }))
        return;
    // Clearing the list makes the remaining checks return early. If three buds are flung in quick
    // succession and the first check finds all of them at stage -1, the other two meet an empty
    // list or the next side's buds, and the side is not counted again.
    stageBadGrains.clear();
    if (++currentStageIndex < stagesCount)
        InitFruitStage(currentStageIndex);
    else
        completeAction();
}

void BroccoliPaintState::ControllerInit()
{
    BaseMonoController::ControllerInit();
    Modules::InputModule->AddPointerListener(this, kPaintListener);
    // Gathered once, so the total that the painted share is measured against stays fixed.
    grains = HealthyGrains();
    Messenger::Send(StageProgressMessage(grains.size(), grains.size(), "Paint them all"));
    RunPainting();
}

void BroccoliPaintState::RunPainting()
{
    for (const Ref<Grain>& grain : grains)
        grain->SetColliderEnabled(true);
    // Turning without end brings every side past the finger, even one that is held still.
    tween::Turn(Object(), kUp * 360.0f, 2.7f).With(Ease::Linear).Loops(kEndless);
}

void BroccoliPaintState::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    Modules::InputModule->RemovePointerListener(this, kPaintListener);
}

// A flung bud may still be in the air, and could never be painted.
std::vector<Ref<Grain>> BroccoliPaintState::HealthyGrains() const
{
    std::vector<Ref<Grain>> healthy = Object().GetAllInChildren<Grain>();
    std::erase_if(healthy, [](const Ref<Grain>& grain) { return grain->isBadGrain || grain->isHappyGrain; });
    return healthy;
}

void BroccoliPaintState::PointerStay(Vec2 position)
{
    for (const RayHit& hit : physics::SphereCastAll(Camera::Main()->ScreenRay(position), 0.001f, 100.0f))
    {
        const Ref<Grain> grain = hit.object->Get<Grain>();
        // Buds round the back are left until they turn to the front, and painted ones are passed
        // over so that they do not start their dance again.
        if (hit.point.z > kFrontZ || !grain || grain->isHappyGrain)
            continue;
        PaintGrain(*grain);
        Messenger::Send(StageProgressMessage(grains.size(), grains.size()));
        Vibro::Pulse(HapticType::MediumImpact);
        AudioManager::PlaySound(SoundName::HappyGrainDance);
    }

    const auto happy = std::ranges::count_if(grains, [](const Ref<Grain>& grain) { return grain->isHappyGrain; });
    // With 20 buds and a share of 0.75, the fifteenth happy one gets past the first test. The flag
    // is touched only from then on, and lets completion through once.
    if (float(happy) / float(grains.size()) < paintCoef || std::exchange(eventSent, true))
        return;
    OnComplete();
    // Stops listening, so that further touches paint nothing.
    ControllerDestroy();
}

void BroccoliPaintState::PaintGrain(Grain& grain)
{
    // This mark is what the painted share counts, and what keeps the bud out of PointerStay and
    // HealthyGrains from now on.
    grain.isHappyGrain = true;
    grain.stage = -1;
    grain.SetMaterial(*happyGrainMaterial);
    grain.Dance();
}

Routine BroccoliPaintState::PaintingLast()
{
    // Asks again which buds are unpainted, as the finger has done some of them. They follow from
    // the lowest up, 0.05 seconds apart, so 20 take one second.
    std::vector<Ref<Grain>> left = HealthyGrains();
    std::ranges::stable_sort(left, {}, [](const Ref<Grain>& grain) { return grain->Object().Position().y; });
    for (const Ref<Grain>& grain : left)
    {
        PaintGrain(*grain);
        co_await WaitSeconds(0.05f);
    }
}
