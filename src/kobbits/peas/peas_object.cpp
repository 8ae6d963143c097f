/*
 * Directs the whole level as one chain of coroutines: set up the pods, then for each pass peel,
 * remove bad peas and paint, and finish with a loop that lets the player play with the peas. A
 * pass covers one pod when the pods queue and all of them when they stand in a row, and PodsOfPass
 * hides that difference from the stages. The stages share currentStage, which drives the progress
 * bar, and find their bad peas through grainsAll. Pods do the visible work, while this class reads
 * the finger and decides when a stage is over.
 */
#include "kobbits/peas/peas_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

#include <algorithm>

namespace
{
constexpr Vec3 kGravity{0.0f, -3.27f, 0.0f};
constexpr Vec3 kExit{-5.0f, 0.0f, 0.0f};
constexpr float kRowHalfWidth = 1.4f;
constexpr float kCameraLift = 0.11f;
constexpr float kRegrowPause = 0.3f;
constexpr float kWaveSeconds = 0.3f;
constexpr LayerMask kTapMask = layers::Sick | layers::Grain | layers::Kobbits;
constexpr LayerMask kPaintMask = layers::Kobbit | layers::Grain;

// The pea that the finger meets first, if it is on that layer.
Ref<PeaGrainObject> TappedPea(Layer layer)
{
    const Ref<PeaGrainObject> pea = pointer::Over<PeaGrainObject>(kTapMask);
    return pea && pea->Object().GetLayer() == layer ? pea : nullptr;
}
} // namespace

void PeasObject::InitFruit(LevelInfo& level)
{
    Instance = this;
    BaseFruit::InitFruit(level);
    physics::SetGravity(kGravity);
    Init();
    StartRoutine(Co_Update());
}

// A pea in flight has left the level's tree, and would fall through the next level.
void PeasObject::OnDestroy()
{
    for (const Ref<PeaGrainObject>& pea : grainsAll)
        if (pea && pea->IsFlying())
            Destroy(pea->Object());
}

void PeasObject::Init()
{
    for (int i = 0; i < CountKobbits(); ++i)
    {
        PeaObject& pod = Instantiate(peaObjectPrefab, Object());
        if (!IsQueue())
            pod.Object().SetLocalPosition(PlaceInRow(i));
        else if (i > 0)
        {
            // The first pod stays at the level's origin. With two entries in queuePos, pods 1, 2
            // and 3 all wait at entry 1.
            const SceneObject& place = *queuePos[std::min<std::size_t>(i, queuePos.size() - 1)];
            pod.Object().SetPosition(place.Position());
            pod.Object().SetRotation(place.Rotation());
        }
        pod.Init(i, IsPairMode(), BadsPerPod());
        peaObjects.emplace_back(pod);
        // Added pod by pod, so BadPeas lists the peas of the earliest pod first.
        grainsAll.insert(grainsAll.end(), pod.grains.begin(), pod.grains.end());
    }
}

Vec3 PeasObject::PlaceInRow(int pod) const
{
    // Splits the row into equal cells and returns the middle of one: two pods stand at -0.7 and
    // 0.7, a single pod at 0.
    return kRight * (-1.0f + 2.0f * (float(pod) + 0.5f) / float(CountKobbits())) * kRowHalfWidth;
}

std::span<const Ref<PeaObject>> PeasObject::PodsOfPass(int pass) const
{
    // In a row the span takes every pod counted from `pass`, so 0 is the only valid pass there.
    return std::span(peaObjects).subspan(pass, IsQueue() ? 1 : peaObjects.size());
}

Routine PeasObject::Co_Update()
{
    const bool hasBads = BadsPerPod() > 0, hasPaint = PaintCoef() > 0.0f;
    // Two queued pods with leaves, three bad peas each and two painting passes make (1 + 3) * 2 +
    // 2 = 10 steps.
    countStagesAll = (IsLeafs() + BadsPerPod()) * CountKobbits() + (hasPaint ? CountInQueue() : 0);
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    // The plain report is skipped when the first stage sends its own. Peeling and painting do so
    // only with hints, through OpenStage, while the bad stage reports either way.
    const bool opensWithCaption = IsLeafs() ? HasHints() : hasBads || (hasPaint && HasHints());
    if (!opensWithCaption)
        Report();
    CameraObject::Instance->SetDistanceForce(4.5f, kCameraLift);
    CameraObject::Instance->SetDistance(5.0f, kCameraLift);

    for (int pass = 0; pass < CountInQueue(); ++pass)
    {
        // Without a peeling stage, one swipe of a full screen height gives 1.5, clamped to
        // kPeeled, so each pod opens by itself through the usual path.
        if (IsLeafs())
            co_await Co_Update_Leafs(pass);
        else
            for (const Ref<PeaObject>& pod : PodsOfPass(pass))
                pod->SwipeLeaf(-1.0f, false);
        CloseStage();

        if (hasBads)
        {
            co_await Co_Update_DeleteBads();
            co_await WaitSeconds(0.1f);
            CloseStage();
        }
        if (hasPaint)
        {
            co_await Co_Update_Fry(pass);
            for (const Ref<PeaObject>& pod : PodsOfPass(pass))
                pod->Complete();
            co_await WaitSeconds(0.1f);
        }
        MovePodsAfter(pass);
        co_await WaitSeconds(1.0f);
    }

    Messenger::Send(LevelCompleteMessage{false});
    // Fills the bar whatever currentStage has reached by now.
    Messenger::Send(StageProgressMessage{countStagesAll, countStagesAll});
    AudioManager::PlaySound(SoundName::PartyHard);
    co_await Co_Update_Complete();
}

void PeasObject::OpenStage(const char* caption, TutorialLayoutObjectID forOne, TutorialLayoutObjectID forTwo) const
{
    if (HasHints())
        Report(caption, PodsOfPass(0).size() == 1 ? forOne : forTwo);
}

void PeasObject::CloseStage()
{
    // When the last step is already counted, the completion messages at the end of Co_Update take
    // over instead.
    if (currentStage != countStagesAll)
        OnStageComplete();
}

void PeasObject::MovePodsAfter(int pass)
{
    // The finished pod leaves as the next one comes in. Co_Update waits one second but the arrival
    // takes two, so the next pass begins while its pod is still moving. After the last pass all
    // pods gather in a row.
    if (pass + 1 < CountInQueue())
    {
        tween::Move(peaObjects[pass]->Object(), kExit, 1.0f).With(Ease::InSine);
        tween::Move(peaObjects[pass + 1]->Object(), kZero, 2.0f);
        return;
    }
    for (const Ref<PeaObject>& pod : peaObjects)
        tween::Move(pod->Object(), PlaceInRow(pod->PeaInd), 1.0f).With(Ease::OutCubic);
}

Routine PeasObject::Co_Update_Leafs(int currentPeaInd0)
{
    OpenStage("Peel a peas", TutorialLayoutObjectID::swipe, TutorialLayoutObjectID::peaDoubleSwipe);
    const std::span<const Ref<PeaObject>> pods = PodsOfPass(currentPeaInd0);
    const int count = int(pods.size());
    Ref<PeaObject> pod = pods.front();
    float last = pointer::Height();
    bool isHeld = false, hasBegun = false;
    int peeled = 0;
    while (peeled < count)
    {
        const float y = pointer::Height();
        if (input::WasReleased())
            isHeld = false;
        if (pointer::WasPressed())
        {
            isHeld = true;
            // Restarting from the press point makes the first swipe zero; otherwise the distance
            // from the previous touch would count as peeling.
            last = y;
            // With two pods, 0.49 across picks pod 0 and 0.5 picks pod 1; the clamp keeps a touch
            // at 1.0 from giving index 2.
            pod = pods[Clamp(FloorToInt(pointer::Across() * float(count)), 0, count - 1)];
        }
        const float swipe = isHeld ? y - std::exchange(last, y) : 0.0f;
        if (swipe < 0.0f && !std::exchange(hasBegun, true))
            Report(); // puts the hint away
        // Runs without a finger too, with a swipe of 0, so that the pod learns of the release.
        pod->SwipeLeaf(swipe, isHeld);

        peeled = int(std::ranges::count_if(pods, [](const auto& each) { return each->IsStepLeafsComplete; }));
        if (peeled > 0)
            Messenger::Send(StageProgressMessage{currentStage + peeled, countStagesAll});
        co_await NextFrame();
    }
    // The loop can end with the finger still down. This clears the pod's held state, without which
    // its idle wobble would stay off.
    pod->SwipeLeaf(0.0f, false);
    // Added only here, because the messages in the loop already report currentStage + peeled.
    currentStage += peeled;
}

Routine PeasObject::Co_Update_DeleteBads()
{
    ReportBadStage();
    if (IsPairMode())
        co_await Co_Update_DeleteBads_Match();
    else
        co_await Co_Update_DeleteBads_NotMatch();
}

Routine PeasObject::Co_Update_DeleteBads_Match()
{
    for (int pair = 0; pair < BadsPerPod(); ++pair)
    {
        PulseFirstKind();
        co_await RemoveTapped();
    }
}

Routine PeasObject::Co_Update_DeleteBads_NotMatch()
{
    PulseFirstKind();
    // Three bad peas in each of two pods side by side take six rounds; in a queue the pass has one
    // pod and takes three.
    for (int left = BadsPerPod() * int(PodsOfPass(0).size()); left > 0; --left)
        co_await RemoveTapped();
}

Routine PeasObject::RemoveTapped()
{
    for (const Ref<PeaGrainObject>& pea : BadPeas())
        pea->CheckDrop();
    co_await PickGrains();

    std::vector<PeaPlace> emptied;
    for (const Ref<PickableGrain>& grain : picked)
    {
        PeaGrainObject& pea = *grain.As<PeaGrainObject>();
        peaObjects[pea.Position.pod]->DeleteGrain(pea);
        emptied.push_back(pea.Position);
    }
    co_await NextFrame();
    Report();
    // Started, not awaited, so the player can go on to the next bad pea while the slots refill.
    StartRoutine(Co_RespawnGrains(emptied));
}

// Takes the places by value: the routine outlives the local vector in RemoveTapped, and a
// reference would dangle after the first wait.
Routine PeasObject::Co_RespawnGrains(std::vector<PeaPlace> deleteGrainsPos)
{
    ++currentStage;
    Report();
    for (const PeaPlace place : deleteGrainsPos)
    {
        // Slots refill in turn, two of them after 0.3 and 0.6 seconds. Painting can start sooner
        // than that, which is why an empty slot counts as not yet painted.
        co_await WaitSeconds(kRegrowPause);
        peaObjects[place.pod]->ReaspawnGrain(place.slot);
    }
}

std::vector<Ref<PeaGrainObject>> PeasObject::BadPeas() const
{
    std::vector<Ref<PeaGrainObject>> bad = grainsAll;
    // Entries can be null by now, so that test has to come first.
    std::erase_if(bad, [](const auto& pea) { return !pea || !pea->IsSick || pea->IsFlying(); });
    return bad;
}

void PeasObject::PulseFirstKind() const
{
    const std::vector<Ref<PeaGrainObject>> bad = BadPeas();
    int pulsed = 0;
    // `bad.front()` is read only inside the loop, so an empty list does nothing.
    for (const Ref<PeaGrainObject>& pea : bad)
        if (pea->SickType == bad.front()->SickType)
        {
            // From 1, not from its present size: a pea that is still pulsing would stay swollen.
            tween::Value(*pea, 1.0f, 1.4f, 0.3f,
                         [pea](float scale) {
                             if (!pea->IsFlying())
                                 pea->Object().SetLocalScale(scale);
                         })
                .Loops(2, Loop::Yoyo)
                .Delay(0.1f * float(pulsed++))
                .In(TweenPass::Late);
        }
}

Ref<PickableGrain> PeasObject::BadGrainUnderFinger() const
{
    return TappedPea(layers::Sick);
}

Ref<PickableGrain> PeasObject::PartnerOf(const PickableGrain& grain) const
{
    // Compares addresses so that a pea is never its own partner; the result is empty when no other
    // pea of that kind is left in a pod.
    for (const Ref<PeaGrainObject>& pea : BadPeas())
        if (pea->SickType == grain.SickType && pea.Get() != &grain)
            return pea;
    return {};
}

void PeasObject::Punch(PickableGrain& grain)
{
    // The cast holds because BadGrainUnderFinger and PartnerOf hand out nothing but peas.
    const auto& pea = static_cast<const PeaGrainObject&>(grain);
    peaObjects[pea.Position.pod]->Punch(pea);
}

Routine PeasObject::Co_Update_Fry(int currentPiaInd)
{
    OpenStage("Paint them all", TutorialLayoutObjectID::swipePaintCorn, TutorialLayoutObjectID::peaDoublePainting);
    const std::span<const Ref<PeaObject>> pods = PodsOfPass(currentPiaInd);
    const float countAll = float(PeaObject::kSlots * pods.size());
    const auto isDone = [](const Ref<PeaObject>& pod) { return pod->IsEveryHealthyPeaPainted(); };
    int painted = 0;
    // Two pods have 12 slots, so a coefficient of 0.5 asks for 6 peas. The second test ends the
    // stage when no healthy pea is left to paint, even if the share is not reached.
    while (float(painted) / countAll < PaintCoef() && !std::ranges::all_of(pods, isDone))
    {
        if (const auto hit = input::IsHeld() ? physics::Raycast(pointer::WorldRay(), 100.0f, kPaintMask) : std::nullopt)
        {
            Report();
            const Ref<PeaGrainObject> pea = hit->object->Get<PeaGrainObject>();
            if (pea && (!IsQueue() || pea->Position.pod == currentPiaInd))
            {
                // Counted before Fry, while the flag still tells whether this pea is new; rubbing
                // a painted pea adds nothing.
                painted += !pea->IsFryed;
                pea->Fry(kWaveSeconds);
            }
        }
        co_await NextFrame();
    }
    ++currentStage;
    Report();
}

Routine PeasObject::Co_Update_Complete()
{
    for (const Ref<PeaObject>& pod : peaObjects)
        pod->Complete();
    bool isHeld = false;
    // Has no exit of its own: the level has already been reported complete, and waves follow a
    // held finger until the routine is stopped.
    while (true)
    {
        isHeld = pointer::WasPressed() || (isHeld && !input::WasReleased());
        if (const Ref<PeaGrainObject> pea = isHeld ? TappedPea(layers::Grain) : nullptr)
            pea->ShowWave(kWaveSeconds);
        co_await NextFrame();
    }
}
