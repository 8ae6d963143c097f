/*
 * Runs a single pod: peeling its leaf, choosing which peas start bad, jolting when a pea is
 * removed, and reporting when painting is done. Init must come first, because it records the rest
 * pose that later jolts return to and sets up the slots. SwipeLeaf gathers finger travel until the
 * leaf is peeled far enough, then a routine plays the rest, while OnUpdate reads the state
 * SwipeLeaf leaves behind to bend and wobble the pod. A slot in grains can be empty between
 * DeleteGrain and ReaspawnGrain, so readers check for that.
 */
#include "kobbits/peas/pea_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/util/extensions.hpp"
#include "engine/frame.hpp"
#include "engine/math/rng.hpp"

namespace
{
constexpr float kPeeled = 0.6f; // of the leaf's clip; the rest plays by itself
// Reaching kPeeled takes 0.6 / 1.5 = 0.4 of a screen height of downward travel.
constexpr float kPeelPerScreen = 1.5f;
constexpr float kPulseAt[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, kPeeled};
constexpr int kFewestBads = 2;
constexpr float kJoltSeconds = 0.35f;

bool IsInPod(const Ref<PeaGrainObject>& pea)
{
    return pea && !pea->IsFlying();
}
} // namespace

void PeaObject::Init(int peaInd, bool isMatch2, int countBads)
{
    randX = rng::Float(0.0f, 10.0f);
    originalRotation = peaCenter->LocalRotation();
    originalPosition = peaCenter->LocalPosition();
    PeaInd = peaInd;
    InitGrains(peaInd, isMatch2, countBads);
}

void PeaObject::InitGrains(int indPea, bool isMatch2, int countBads)
{
    for (int slot = 0; slot < std::ssize(grains); ++slot)
        grains[slot]->Init({indPea, slot});
    if (countBads <= 0)
        return;

    std::vector<Ref<PeaGrainObject>> healthy = grains;
    // Six slots and at most five picks mean the pool never runs dry; erasing each pick keeps a pea
    // from being chosen twice.
    for (int i = 0; i < Clamp(countBads, kFewestBads, kMostBads); ++i)
    {
        const Ref<PeaGrainObject> pea = rng::Pick(healthy);
        // In pair mode each bad pea of a pod gets its own kind, so its match sits in another pod.
        pea->InitSick(isMatch2 ? i : 0);
        grainsSick.push_back(pea);
        std::erase(healthy, pea);
    }
}

void PeaObject::SwipeLeaf(float swipeY, bool isFingerDown)
{
    isMouseDown = isFingerDown;
    if (IsStepLeafsComplete)
        return;

    const float add = std::max(0.0f, -kPeelPerScreen * swipeY);
    if (add > 0.0f)
        AudioManager::PlayLoopAdd(add * 50.0f);
    swipeLeaf = Clamp(swipeLeaf + add, 0.0f, kPeeled);
    bananaLeafsAnimator->Play("open leaf", 0, swipeLeaf);
    PulseAtThreshold();

    // Set before the routine starts, so later calls return early and the routine runs once.
    IsStepLeafsComplete = swipeLeaf >= kPeeled;
    if (IsStepLeafsComplete)
        StartRoutine(Co_OpenLeaf());
}

// One pulse at most: that of the furthest threshold that has not given its own yet. The first is passed only once
// the peel has really moved past it.
void PeaObject::PulseAtThreshold()
{
    // A jump from 0 to 0.35 pulses for 0.3; the next two calls, even without movement, pulse for
    // 0.2 and then 0.1.
    for (std::size_t i = isOpen.size(); i-- > 0;)
        if ((i == 0 ? swipeLeaf > kPulseAt[i] : swipeLeaf >= kPulseAt[i]) && !std::exchange(isOpen[i], true))
            return Vibro::Pulse(HapticType::LightImpact);
}

Routine PeaObject::Co_OpenLeaf()
{
    for (float t = 0.0f; t < 1.0f; t += 3.0f * frame::Delta())
    {
        bananaLeafsAnimator->Play("open leaf", 0, Lerp(swipeLeaf, 1.0f, t));
        co_await NextFrame();
    }
    bananaLeafsAnimator->Play("open leaf", 0, 1.0f);
}

void PeaObject::OnUpdate()
{
    const float delta = frame::Delta();
    timeLiaf = Clamp01(timeLiaf + (isMouseDown && !IsStepLeafsComplete ? 10.0f : -10.0f) * delta);
    // With the finger held, the bend goes from 20 degrees at no peel through 0 at 0.26 to about
    // -26 at 0.6.
    const float bend = -2.0f * timeLiaf * Lerp(-10.0f, 15.0f, InverseLerp(0.0f, 0.65f, swipeLeaf));
    centerOpenLeafs->SetLocalRotation(Lerp(centerOpenLeafs->LocalRotation(), AngleAxis(bend, kRight), 5.0f * delta));

    const auto noise = [this](float later) { return Noise(randX, frame::Time() + later) - 0.5f; };
    const Quat wobble = isMouseDown ? Quat{} : Euler(3.0f * Vec3{noise(0.0f), noise(0.3f), noise(0.6f)});
    top->SetLocalRotation(Lerp(top->LocalRotation(), wobble, 10.0f * delta));
}

void PeaObject::Punch(const PeaGrainObject& grain)
{
    // The slots are evenly spaced, and stay put while their peas come and go. Slot 0 is the highest.
    const float height = 1.0f - 2.0f * float(grain.Position.slot) / float(kSlots - 1);
    // Slot 0 tilts by 10 degrees and slot 5 by -10, but slot 2 by only 2.4; the push below makes
    // up for it, 0.28 there against 0.2 at the ends.
    const Vec3 tilt = -grain.Object().Right() * (0.95f * height + 0.05f * Sign(height)) * 10.0f;
    const Vec3 push = -grain.Object().Forward() * (1.5f - 0.5f * std::abs(height)) * 0.2f;

    // The callbacks put the rest pose back on a kill too, so quick jolts don't add up to a lasting
    // offset.
    tweenRot.Kill();
    tweenPos.Kill();
    tweenRot = Extensions::OnCompleteOrKill(tween::PunchRotation(*peaCenter, tilt, kJoltSeconds, 3),
                                            [this] { peaCenter->SetLocalRotation(originalRotation); });
    tweenPos = Extensions::OnCompleteOrKill(tween::PunchPosition(*peaCenter, push, kJoltSeconds, 1),
                                            [this] { peaCenter->SetLocalPosition(originalPosition); });
}

void PeaObject::DeleteGrain(PeaGrainObject& grain)
{
    Punch(grain);
    grain.Delete();
}

void PeaObject::ReaspawnGrain(int ind)
{
    grains.at(ind) = Instantiate(grainsPrefabs.at(ind), *rootBean);
    grains[ind]->InitGrow({PeaInd, ind});
}

void PeaObject::Complete()
{
    for (const Ref<PeaGrainObject>& pea : grains)
        if (IsInPod(pea))
            pea->Complete();
    peaCompleteAnimator->SetTrigger("complete");
}

bool PeaObject::IsEveryHealthyPeaPainted() const
{
    return std::ranges::all_of(grains, [](const auto& pea) { return IsInPod(pea) && (pea->IsSick || pea->IsFryed); });
}
