/*
 * Runs a raspberry level from building the berries to the level-complete message. Co_Update is the
 * spine: for each queue step it awaits the picking on all sides, then the painting, while
 * currentStage counts finished steps against countStagesAll. The members queueStep and side tell
 * InPlay and the picking overrides what is in play, so they move only between awaited phases.
 * Regrowing, spinning and painting the leftovers run as routines of their own beside that path.
 */
#include "kobbits/raspberries/raspberries_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr Vec3 kGravity{0.0f, -19.62f, 0.0f};
constexpr float kQueueSpacing = 10.0f;
constexpr float kQueueScale = 1.3f;
constexpr float kSpinSpeed = 120.0f;
constexpr float kBrushRadius = 0.005f;
constexpr float kFarHalf = -0.1f; // paint does not reach beyond this z
constexpr LayerMask kPaintMask = layers::Kobbit | layers::Grain;

Vec3 PlaceInStack(int index)
{
    return {0.0f, index == 0 ? 1.7f : -2.2f, 0.0f};
}

void FrameStack()
{
    CameraObject::Instance->SetDistance(10.5f, -0.4f);
}

bool IsLeftToPaint(const Ref<RaspberryGrainObject>& grain)
{
    return grain && !grain->IsSick && !grain->IsColored;
}
} // namespace

void RaspberriesObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    // Init needs Instance already set: the drupelets read their materials through it and the
    // berries ask it for BadsPerSide.
    Instance = this;
    physics::SetGravity(kGravity);
    Init();
    StartRoutine(Co_Update());
}

void RaspberriesObject::Init()
{
    for (int i = 0; i < CountKobbits(); ++i)
    {
        RaspberryObject& berry = Instantiate(raspberryObjectPrefab, Object());
        berry.Init(i, IsPairMode());
        raspberryObjects.emplace_back(berry);
        grainsAll.insert(grainsAll.end(), berry.GrainsAll().begin(), berry.GrainsAll().end());
        berry.Object().SetLocalPosition(IsQueue() ? Vec3{kQueueSpacing * float(i), -0.5f, 0.0f} : PlaceInStack(i));
        berry.Object().SetLocalScale(IsQueue() ? kQueueScale : 1.0f);
    }
}

Routine RaspberriesObject::Co_Update()
{
    const bool hasPaint = PaintCoef() > 0.0f;
    // Each pick is a stage, and painting adds one more as hasPaint counts as 1. One queue step
    // with two picks a side and paint gives 1 * (3 * 2 + 1) = 7.
    countStagesAll = CountInQueue() * (RaspberryObject::kSides * BadsPerSide() + hasPaint);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    Report();
    CameraObject::Instance->SetDistanceForce(9.0f);
    CameraObject::Instance->SetDistance(10.0f);
    if (!IsQueue() && CountKobbits() > 1)
        FrameStack();

    for (queueStep = 0; queueStep < CountInQueue(); ++queueStep)
    {
        if (BadsPerSide() > 0)
            co_await Co_Update_DeleteSicks();
        if (hasPaint)
        {
            co_await WaitSeconds(0.5f);
            co_await Co_Update_Draw();
            // Not awaited: the rest of this berry colours itself while the queue moves on. InPlay
            // is read at the call, so a later queueStep does not change the target.
            StartRoutine(ColoringLeft(InPlay()));
        }
        co_await WaitSeconds(0.5f);
        // Brings the next berry to x = 0. After step 0, berry 0 goes to -10, berry 1 to 0 and
        // berry 2 to 10.
        if (queueStep + 1 < CountInQueue())
            for (const Ref<RaspberryObject>& berry : raspberryObjects)
                tween::MoveX(berry->Object(), kQueueSpacing * float(berry->Ind - queueStep - 1), 1.0f);
    }

    Finish();
    co_await WaitSeconds(0.5f);
    Messenger::Send(StageProgressMessage{countStagesAll, countStagesAll});
}

void RaspberriesObject::Finish()
{
    // A queue of two ends as a stack, at the stack's places and scale.
    if (IsQueue() && CountKobbits() == 2)
    {
        FrameStack();
        for (const Ref<RaspberryObject>& berry : raspberryObjects)
        {
            tween::Move(berry->Object(), PlaceInStack(berry->Ind), 1.0f).With(Ease::OutCubic);
            tween::Scale(berry->Object(), 1.0f, 1.0f).With(Ease::OutCubic);
        }
    }
    for (const Ref<RaspberryObject>& berry : raspberryObjects)
        berry->Complete();
    // With paint, Co_Update_Draw has already started the spin and each step has coloured its
    // leftovers; without it, both start here.
    if (PaintCoef() <= 0.0f)
    {
        StartRoutine(ColoringLeft(Object()));
        for (const Ref<RaspberryObject>& berry : raspberryObjects)
            StartRoutine(Co_Rotate(berry->Object(), kSpinSpeed));
    }
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
}

Routine RaspberriesObject::Co_Update_DeleteSicks()
{
    ReportBadStage();
    if (IsPairMode())
        co_await Co_Update_DeleteSicks_Match2();
    else
        co_await Co_Update_DeleteSicks_NotMatch2();
}

Routine RaspberriesObject::Co_Update_DeleteSicks_Match2()
{
    // The counter is the member, since SickOnSide and BadGrainUnderFinger filter by it while
    // ClearSide waits. The whole root turns, so paired berries show the same side together.
    for (side = 0; side < RaspberryObject::kSides; ++side)
        co_await ClearSide(Object());
}

Routine RaspberriesObject::Co_Update_DeleteSicks_NotMatch2()
{
    for (side = 0; side < RaspberryObject::kSides; ++side)
    {
        if (side > 0)
            AudioManager::PlaySound(SoundName::Rotate);
        co_await ClearSide(raspberryObjects[queueStep]->Object());
    }
}

Routine RaspberriesObject::ClearSide(Ref<SceneObject> turned)
{
    // The angle is absolute, 0, 120 or 240 degrees, and does not build on the turn before.
    tween::Rotate(*turned, AngleAxis(360.0f / RaspberryObject::kSides * float(side), kUp), 0.5f).With(Ease::OutCubic);
    for (int countDelete = 0; countDelete < BadsPerSide(); ++countDelete)
    {
        co_await PickGrains();
        std::vector<Vacancy> emptied;
        for (const Ref<PickableGrain>& each : picked)
        {
            RaspberryGrainObject& grain = *each.As<RaspberryGrainObject>();
            raspberryObjects[grain.RaspberryInd]->DeleteGrain(grain);
            // The resting pose is kept, not the present one, because the drupelet is already
            // flying off.
            emptied.push_back({grain.RaspberryInd, grain.OriginalPosition, grain.OriginalRotation});
        }
        co_await NextFrame();
        ++currentStage;
        Report();
        // Runs beside the next pick and takes its own copy of the list, which ends with this pass.
        StartRoutine(Co_RespawnGrains(emptied));
    }
    co_await WaitSeconds(1.0f);
}

Routine RaspberriesObject::Co_RespawnGrains(std::vector<Vacancy> deleteGrainsPos)
{
    co_await WaitSeconds(0.4f);
    for (const Vacancy& vacancy : deleteGrainsPos)
    {
        raspberryObjects[vacancy.raspberry]->ReaspawnGrain(vacancy.position, vacancy.rotation);
        co_await WaitSeconds(0.1f);
    }
}

std::vector<Ref<RaspberryGrainObject>> RaspberriesObject::SickOnSide() const
{
    std::vector<Ref<RaspberryGrainObject>> sick = grainsAll;
    std::erase_if(sick, [this](const auto& grain) {
        return !grain || !grain->IsSick || grain->IsFlying() || grain->SideInd != side;
    });
    return sick;
}

Ref<PickableGrain> RaspberriesObject::BadGrainUnderFinger() const
{
    const Ref<RaspberryGrainObject> grain = pointer::Over<RaspberryGrainObject>(layers::Sick);
    return grain && grain->SideInd == side ? grain : nullptr;
}

Ref<PickableGrain> RaspberriesObject::PartnerOf(const PickableGrain& grain) const
{
    // In pair mode InitBads gives each berry one drupelet of each type on a side, so the match
    // sits on another berry. An empty reference means there is none.
    for (const Ref<RaspberryGrainObject>& other : SickOnSide())
        if (other->SickType == grain.SickType && other.Get() != &grain)
            return other;
    return {};
}

void RaspberriesObject::Punch(PickableGrain& grain)
{
    // The cast holds because BadGrainUnderFinger and PartnerOf hand out only RaspberryGrainObject.
    const auto& drupelet = static_cast<const RaspberryGrainObject&>(grain);
    raspberryObjects[drupelet.RaspberryInd]->Punch(drupelet);
}

Routine RaspberriesObject::Co_Update_Draw()
{
    Report("Paint them all");
    StartRoutine(Co_Rotate(InPlay(), kSpinSpeed));
    const std::vector<Ref<RaspberryGrainObject>> grains = InPlay().GetAllInChildren<RaspberryGrainObject>();
    const float countAll = float(grainsAll.size() / CountInQueue());
    float painted = 0.0f;
    // Stops at the wanted share or when nothing paintable is left, so the wait cannot hang on a
    // share out of reach. With 48 drupelets and a share of 0.9, the 44th ends it.
    while (painted / countAll < PaintCoef() && std::ranges::any_of(grains, IsLeftToPaint))
    {
        if (input::IsHeld())
            for (const RayHit& hit : physics::SphereCastAll(pointer::WorldRay(), kBrushRadius, 100.0f, kPaintMask))
            {
                const Ref<RaspberryGrainObject> grain = hit.object->Get<RaspberryGrainObject>();
                if (!grain || hit.point.z > kFarHalf)
                    continue;
                // Must come before Coloring, which sets IsColored, so that each drupelet counts
                // once. At stage 6 the 12th of 48 reports 6.25.
                if (!grain->IsColored)
                    Messenger::Send(StageProgressMessage{float(currentStage) + ++painted / countAll, countStagesAll});
                grain->Coloring();
            }
        co_await NextFrame();
    }
    ++currentStage;
    Report();
}

Routine RaspberriesObject::ColoringLeft(Ref<SceneObject> raspeberry)
{
    std::vector<Ref<RaspberryGrainObject>> left = raspeberry->GetAllInChildren<RaspberryGrainObject>();
    std::erase_if(left, std::not_fn(IsLeftToPaint));
    for (const Ref<RaspberryGrainObject>& grain : left)
    {
        grain->Coloring();
        co_await WaitSeconds(0.01f);
    }
}

// Has no end of its own, so the berry keeps turning after the painting. The ramp reaches 1 after a
// second, which gives a soft start.
Routine RaspberriesObject::Co_Rotate(Ref<SceneObject> rotatedTransform, float anglePerSecond)
{
    float ramp = 0.0f;
    while (true)
    {
        ramp = std::min(1.0f, ramp + frame::Delta());
        rotatedTransform->Rotate(kUp * ramp * anglePerSecond * frame::Delta());
        co_await NextFrame();
    }
}
