/*
 * Plays the corn level as a chain of coroutines. InitFruit() fills the cob and starts Co_Update(),
 * which awaits peeling, clearing and painting in that order, skipping what the level lacks, and
 * then starts the ending or a bonus stage while the party runs. The routines share currentStage,
 * which moves the progress display, and `grains`, whose column by column order other code indexes.
 * While a leaf is dragged, DragLeaf() writes isMouseDown and swipeLeaf, and OnUpdate() reads them
 * to lean the cob.
 */
#include "kobbits/corn/corn_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/core_loop_module.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "app/level_messages.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "core/modules.hpp"
#include "core/util/extensions.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "engine/physics/physics.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr int kLeafCount = CornLeafsObject::kLeafCount;
constexpr float kLeafDragged = 0.6f; // from here a leaf opens by itself
constexpr float kLeafPerScreen = 1.3f;
constexpr float kPaintSpin = 90.0f; // degrees a second
constexpr float kPartySeconds = 6.0f;
constexpr float kPaintAllSeconds = 3.0f;

constexpr float kWorkDistance = 5.175f;
constexpr float kEndDistance = 5.98f;
constexpr float kBurnerDistance = 6.9f; // the burner works above the cob, nearer the camera
constexpr float kBurnerLift = 0.35f;

constexpr int kPipeStage = 1;
constexpr int kClearStage = 2;
} // namespace

// All set-up is done before Co_Update() starts, which plays on these grains. A level without
// leaves drops the husk here, so nothing covers the cob.
void CornObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    physics::SetGravity({0.0f, -9.81f, 0.0f});
    if (level.bonusStageMechanic)
        bonusStageID = level.bonusStageMechanic->bonusStageId;
    InitGrains();
    if (!IsLeafs() && cornLeafsObject)
        Destroy(cornLeafsObject->Object());
    if (CountBads() > 0)
        InitBadGrains();
    StartRoutine(Co_Update());
}

// Columns are the outer loop and rows the inner one, because At() finds a cell at row + column *
// countHeight: with 10 rows, column 2, row 3 is entry 23.
void CornObject::InitGrains()
{
    const float bottom = bottomGrainPosition->LocalPosition().y;
    for (int column = 0; column < countWidth; ++column)
    {
        // One turn serves both position and rotation, so each grain faces away from the axis: of
        // 12 columns, column 3 stands and looks 90 degrees round.
        const Quat turn = Euler(0.0f, 360.0f * column / countWidth, 0.0f);
        for (int row = 0; row < countHeight; ++row)
        {
            CornGraneObject& grain = AddGrain(turn * Vec3{0.0f, bottom + cellSize * row, -radius}, turn);
            grain.Object().SetName(grain.Object().Name() + fmt::format("_{0}_{1}", column, row));
            grain.Init({column, row}, IsMatch2(), IsTurn(), IsMatchGroup());
            grains.emplace_back(grain, grain.IndXY);
        }
    }
}

CornGraneObject& CornObject::AddGrain(Vec3 localPosition, Quat localRotation)
{
    CornGraneObject& grain = Instantiate(grainPrefab, *center);
    grain.Object().SetLocalPosition(localPosition);
    grain.Object().SetLocalRotation(localRotation);
    return grain;
}

// Cells without a grain come along as null references, so the result has one entry for each cell
// and users have to test them.
CornGrains CornObject::AllGrains() const
{
    CornGrains all;
    for (const CornGrainPos& cell : grains)
        all.push_back(cell.cornGraneObject);
    return all;
}

void CornObject::SendProgress() const
{
    Messenger::Send(StageProgressMessage{currentStage, countStagesAll});
}

void CornObject::OnUpdate()
{
    // A drag stops at 0.6, so the lean runs from -15 degrees for a closed leaf through 0 at 0.3 to
    // 15.
    const float lean = isMouseDown ? Lerp(-15.0f, 35.0f, swipeLeaf) : 0.0f;
    const Quat holder = centerOpenLeafs->Parent()->Rotation();
    // Wrapping the lean in the parent's rotation turns it about a world axis, so the cob leans the
    // same way however far the root has spun.
    const Quat leaning = Inverse(holder) * Euler(lean, 0.0f, 0.0f) * holder;
    const Quat now = centerOpenLeafs->LocalRotation();
    if (now != leaning) // a write would move every collider on the cob
        centerOpenLeafs->SetLocalRotation(Lerp(now, leaning, frame::Delta() * 10.0f));
}

Routine CornObject::Co_Update()
{
    using enum TutorialLayoutObjectID;
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    // A level with all three parts has 6 + 3 + 1 = 10 steps. This has to be known before the first
    // progress message.
    countStagesAll = (IsLeafs() ? kLeafCount : 0) + (CountBads() > 0 ? kSideCount : 0) + (PaintCoef() > 0.0f ? 1 : 0);
    CameraObject::Instance->SetDistanceForce(6.9f);

    if (IsLeafs())
    {
        Messenger::Send(StageProgressMessage{currentStage, countStagesAll, "Peel a corn", swipe});
        CameraObject::Instance->SetDistance(7.82f, 0.31f);
        co_await Co_Update_Leafs();
        if (currentStage != countStagesAll)
            OnStageComplete();
    }
    if (CountBads() > 0)
    {
        CameraObject::Instance->SetDistance(kWorkDistance, 0.1f);
        co_await Co_Update_DeleteSicks();
        if (currentStage != countStagesAll)
            OnStageComplete();
    }
    if (PaintCoef() > 0.0f)
    {
        Messenger::Send(StageProgressMessage{currentStage, countStagesAll, "Paint them all", swipePaintCorn});
        CameraObject::Instance->SetDistance(kWorkDistance, 0.1f);
        co_await Co_Update_Fry();
    }
    EndLevel();
    co_await Co_Complete();
}

// Does not wait for anything, so the party in Co_Complete() starts beneath whatever is shown. With
// a bonus stage no LevelCompleteMessage is sent from here.
void CornObject::EndLevel()
{
    CameraObject::Instance->SetDistance(kEndDistance);
    if (!HasBonusStage())
        Messenger::Send(LevelCompleteMessage{true});
    else if (Modules::CoreLoopModule->SkipBonusLevelReward)
        PlayBonusStage(bonusStageID);
    else
    {
        CameraObject::Instance->SetDistance(kEndDistance, -0.35f);
        Messenger::Send(GameLayoutsModuleMessage::For<BonusStageLayout>(true));
    }
}

void CornObject::PlayBonusStage(int stageId)
{
    CameraObject::Instance->SetDistance(kEndDistance, 0.0f);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    const auto play = [&](CornBonusStage& stage, const char* caption) {
        Messenger::Send(StageProgressMessage{1, 1, caption});
        stage.StartStage(AllGrains(), [this, stageId] { BaseFruit::PlayBonusStage(stageId); });
    };
    if (bonusStageID == kPipeStage)
        play(*cornOnPipeStage, "Remove Seeds");
    else if (bonusStageID == kClearStage)
        play(*cornClearGrainsStage, "Remove Seeds");
    else
    {
        CameraObject::Instance->SetDistance(kBurnerDistance, kBurnerLift);
        play(*popcornBonusStage, "Make a popcorn");
    }
}

// --- The husk

Routine CornObject::Co_Update_Leafs()
{
    const Vec3 start = Object().LocalEuler();
    for (int leaf = 0; leaf < kLeafCount; ++leaf)
    {
        // The target is measured from the start, so a turn cut short adds no error. It undoes the
        // angle at which the leaf was built: leaf 2 stands at -180 degrees and the cob turns to
        // 180.
        tween::LocalRotate(Object(), start + kUp * (360.0f / kLeafCount * (leaf + 1)), 1.0f).With(Ease::OutCubic);
        co_await DragLeaf(leaf);
        ++currentStage;
        SendProgress();
        ContinuousHaptics::StopContinuousHaptic();
        StartRoutine(Co_OpenLeafEnd(leaf, swipeLeaf));
        co_await NextFrame();
    }
    cornLeafsObject->OnComplete();
    co_await WaitSeconds(0.75f);
}

// Ends once the leaf is 0.6 open, which at 1.3 for each unit of height takes a pull of about 0.46,
// in one or several drags.
Routine CornObject::DragLeaf(int leaf)
{
    swipeLeaf = 0.0f;
    float lastHeight = pointer::Height();
    while (swipeLeaf < kLeafDragged)
    {
        const float height = pointer::Height();
        if (input::WasReleased())
        {
            isMouseDown = false;
            RoutineHelpers::RestartRoutine(*cornLeafsObject, cornLeafsObject->coroutineUpdate,
                                           cornLeafsObject->Co_PlayLeafIdle(swipeLeaf, leaf));
        }
        if (pointer::WasPressed())
        {
            isMouseDown = true;
            // Forgets where the last drag ended, or the leaf would jump by the distance moved in
            // between.
            lastHeight = height;
            Vibro::Pulse(HapticType::LightImpact);
        }
        if (isMouseDown)
        {
            // Positive when the pointer goes down: from 0.8 to 0.7 is 0.13. Going up closes the
            // leaf again.
            const float pull = (std::exchange(lastHeight, height) - height) * kLeafPerScreen;
            swipeLeaf = Clamp(swipeLeaf + pull, 0.0f, kLeafDragged);
            if (swipeLeaf > 0.1f)
                SendProgress();
            if (pull > 0.0f)
            {
                AudioManager::PlayLoopAdd(pull * 10.0f);
                ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
            }
            if (swipeLeaf < kLeafDragged)
                cornLeafsObject->OnChangeSwipeLeaf(leaf, swipeLeaf);
            else
                Vibro::Pulse(HapticType::MediumImpact);
        }
        co_await NextFrame();
    }
    // Lets OnUpdate() straighten the cob, and makes the next leaf wait for a new press.
    isMouseDown = false;
}

// The leaf falls open by itself, and then sways for as long as the husk is there.
Routine CornObject::Co_OpenLeafEnd(int currentLeaf, float from)
{
    const float end = rng::Float((from + 1.0f) * 0.5f, 0.98f);
    for (float t = 0.0f; t < 1.0f && cornLeafsObject; t += frame::Delta())
    {
        cornLeafsObject->OnChangeSwipeLeaf(currentLeaf, Lerp(from, end, cornOpenEndAnimation(t)));
        co_await NextFrame();
    }
    const float offset = rng::Value();
    float weight = 0.0f;
    // The husk is destroyed some seconds after OnComplete(), which ends this loop. Until then
    // weight fades the sway in over a second, so that it starts from `end` without a jump.
    for (float phase = 0.0f; cornLeafsObject; phase = Repeat(phase + frame::Delta() / 10.0f, 1.0f))
    {
        weight = Clamp01(weight + frame::Delta());
        const float breeze = Noise(offset + frame::Time() * 0.5f, static_cast<float>(currentLeaf) / kLeafCount) - 0.5f;
        cornLeafsObject->OnChangeSwipeLeaf(currentLeaf,
                                           end + weight * (std::sin(kTau * phase) * 0.02f + breeze * 0.05f));
        co_await NextFrame();
    }
}

// --- Painting and the party

Routine CornObject::Co_Update_Fry()
{
    center->SetLocalPosition(kZero);
    // Counts grains, and a fraction left over takes one more: 0.33 of 120 is 39.6, so 40 must be
    // painted.
    float remaining = Clamp01(PaintCoef()) * countWidth * countHeight;
    float spin = 0.0f;
    while (remaining > 0.0f)
    {
        spin = Clamp01(spin + frame::Delta() * 3.0f);
        Object().Rotate(kUp * (spin * kPaintSpin * frame::Delta()));
        if (input::IsHeld())
            for (const RayHit& hit : physics::RaycastAll(pointer::WorldRay(), 100.0f, layers::Kobbit | layers::Grain))
            {
                const Ref<CornGraneObject> grain = hit.object->Get<CornGraneObject>();
                // The ray goes on through the cob, so grains on the far half, at a z of 0 or more,
                // are passed over.
                if (!grain || hit.object->Position().z >= 0.0f)
                    continue;
                if (!grain->IsFryed)
                {
                    remaining -= 1.0f;
                    SendProgress();
                }
                grain->Fry();
            }
        PaintTip();
        co_await NextFrame();
    }
}

Routine CornObject::Co_Complete()
{
    StartRoutine(Co_PaintAll());
    AudioManager::PlaySound(SoundName::PartyHard);
    const Vec3 scale = Object().LocalScale();
    const Quat rotation = Object().Rotation();
    for (float time = 0.0f; time < kPartySeconds; time += frame::Delta())
    {
        const float stretch = completeScaleAnimation(time / kPartySeconds);
        Object().SetLocalRotation(rotation * Euler(kUp * (720.0f * completeRotateAnimation(time / kPartySeconds))));
        Object().SetLocalScale(scale * Vec3{1.0f / stretch, stretch, 1.0f / stretch});
        co_await NextFrame();
    }
    // The loop turns by 720 degrees and this line by 360. With a curve that ends at 1 both are
    // whole turns, so the pose does not jump.
    Object().SetLocalRotation(rotation * Euler(kUp * (360.0f * completeRotateAnimation(1.0f))));
    Object().SetLocalScale(scale);
}

Routine CornObject::Co_PaintAll()
{
    co_await WaitSeconds(0.5f);
    CornGrains unpainted = AllGrains();
    std::erase_if(unpainted, [](const Ref<CornGraneObject>& grain) { return !grain || grain->IsFryed; });
    for (const Ref<CornGraneObject>& grain : unpainted)
    {
        if (!grain) // a bonus stage may have taken it meanwhile
            continue;
        grain->Fry();
        PaintTip();
        // The pause is worked out from the whole cob: with 120 grains it is 0.025 seconds, so 40
        // unpainted ones take about a second.
        co_await WaitSeconds(kPaintAllSeconds / static_cast<float>(grains.size()));
    }
}

// The tip takes the paint with the row under it, a share for each grain, and keeps it.
void CornObject::PaintTip()
{
    const auto painted = std::ranges::count_if(grains, [this](const CornGrainPos& cell) {
        return cell.xyInd.row == countHeight - 1 && cell.cornGraneObject && cell.cornGraneObject->IsFryed;
    });
    const float share = Clamp01(float(painted) / float(std::max(countWidth, 1)));
    if (!tip || share <= tipPaint)
        return;
    tipPaint = share;
    // Blends from the unpainted look each time, so shares do not add up: 3 of 12 grains give 0.25,
    // and 6 give 0.5.
    Material look = *tipLooks[0];
    look.BlendToward(*tipLooks[1], share);
    tip->OwnMaterial() = look;
}
