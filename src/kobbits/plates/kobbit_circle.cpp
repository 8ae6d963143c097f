/*
 * Handles one plate: whether a piece fits, how it is taken or refused, and the animations for a
 * full plate and for the end of the level. SetSlice is the way in during play; it claims the kind,
 * uses up sides and collects the piece's objects in _kobbitSlices, which the later animations run
 * over. CheckCompletePlate and OnCompleteLevel both animate these objects, so the second stops the
 * first before it starts. A plate filled last goes straight to OnCompleteLevel.
 */
#include "kobbits/plates/kobbit_circle.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "engine/ui/graphics.hpp"

#include <algorithm>

namespace
{
constexpr Color kRed{1.0f, 0.0f, 0.0f, 0.5f};

struct SplashColors
{
    KobbitType kind;
    Color whenFilled, atLevelEnd;
};

constexpr SplashColors kSplashColors[] = {
    {KOBBIT_BANANA, {1.0f, 1.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.0f, 0.5f}},
    {KOBBIT_ORANGE, {1.0f, 0.5f, 0.0f, 0.5f}, {1.0f, 0.5f, 0.0f, 0.5f}},
    {KOBBIT_STRAWBERRY, {1.0f, 0.3f, 0.3f, 0.5f}, kRed},
    {KOBBIT_KIWI, {0.0f, 1.0f, 0.0f, 0.5f}, kRed},
};

void LightPulse()
{
    Vibro::Pulse(HapticType::LightImpact);
}
} // namespace

void KobbitCircle::OnWake()
{
    // The list is static, so the plates share it, and each plate that wakes refills it.
    _complements = {"wow!", "juicy!", "amazing!", "wonderful!", "good!", "nice!", "awesome!", "excellent!"};
}

bool KobbitCircle::Fits(const KobbitSlice& kobbitSlice) const
{
    const auto isFree = [this](int side) { return std::ranges::count(FreeSides, side) > 0; };
    // The sides need no check on an empty plate, as all six are still free.
    return IsEmpty() || (Kobbit == kobbitSlice.Kobbit() && std::ranges::all_of(kobbitSlice.Sides, isFree));
}

int KobbitCircle::SetSlice(KobbitSlice& kobbitSlice, bool isPlayCompleteAnim)
{
    if (!Fits(kobbitSlice))
    {
        Refuse();
        return 0;
    }
    LightPulse();
    Kobbit = kobbitSlice.Kobbit();
    // Must follow Fits, which reads the same list; once it is empty the plate is full.
    for (const int side : kobbitSlice.Sides)
        std::erase(FreeSides, side);
    kobbitSlice.MoveTo(Object(), Object().Position());
    _kobbitSlices.insert(_kobbitSlices.end(), kobbitSlice.Slices.begin(), kobbitSlice.Slices.end());
    if (!HaveFreeSides() && isPlayCompleteAnim)
        CheckCompletePlate();
    return kobbitSlice.CountSides();
}

void KobbitCircle::Refuse()
{
    // Swapping first makes refusals alternate: wide and low (1.05 by 0.95) the first time, tall
    // and narrow the next.
    std::swap(_scale0, _scale1);
    AudioManager::PlaySound(SoundName::GrainPaint);
    Vibro::Pulse(HapticType::Failure);
    _sequence.Kill();
    _sequence = Sequence(*this)
                    .Append(tween::Scale(Object(), _scale0, 0.1f))
                    .Append(tween::Scale(Object(), 1.0f, 0.5f).With(Ease::OutElastic));
}

void KobbitCircle::InitParticles(bool isLevelEnd)
{
    // Runs once per plate. A second run would scale the box again, and a plate filled during play
    // would lose the colour it got then.
    if (std::exchange(_initParticles, true))
        return;
    std::ranges::stable_sort(_kobbitSlices, {}, [](const Ref<SceneObject>& slice) { return slice->EulerAngles().z; });
    const auto colors = std::ranges::find(kSplashColors, Kobbit, &SplashColors::kind);
    _completeParticle->color = colors == std::end(kSplashColors) ? kRed
                               : isLevelEnd                      ? colors->atLevelEnd
                                                                 : colors->whenFilled;
    // Needs at least one piece on the plate, which holds for a full one.
    _completeParticle->settings.box *= _kobbitSlices.front()->LocalScale().x;
}

void KobbitCircle::PayCompliment()
{
    // A used word is erased, so plates don't repeat each other. Once none are left, the text stays
    // as it was.
    if (!_complements.empty())
    {
        _complementText->text = rng::Pick(_complements);
        std::erase(_complements, _complementText->text);
    }
    SceneObject& text = _complementText->Object();
    _sequenceMarks.Kill();
    _sequenceMarks =
        Sequence(*this)
            .AppendInterval(1.0f)
            .Append(tween::Scale(text, 1.0f, 0.4f).With(Ease::InOutSine))
            .Append(tween::Scale(text, Vec3{1.05f, 1.3f, 1.0f} * 1.1f, 2.0f).With(Ease::InSine))
            .Append(tween::Scale(text, Vec3{1.1f, 1.3f, 1.0f} * 1.2f, 0.6f).With(Ease::OutSine))
            .Join(tween::Field(*_complementText, _complementText->color.a, 0.0f, 0.6f).With(Ease::InOutSine));
}

void KobbitCircle::CheckCompletePlate()
{
    PayCompliment();
    InitParticles(false);
    for (const Ref<SceneObject>& slice : _kobbitSlices)
    {
        const Vec3 scale = slice->LocalScale();
        // Kept so that OnCompleteLevel can stop them.
        _sequenceCompletePlate.push_back(
            Sequence(*slice)
                .AppendInterval(0.5f)
                .Append(tween::Scale(*slice, scale * 0.8f, 0.3f).With(Ease::InOutSine))
                .Join(tween::TurnInWorld(*slice, kForward * 120.0f, 0.3f).With(Ease::InOutSine))
                .Append(tween::Scale(*slice, scale, 0.7f).With(Ease::OutElastic))
                .OnKill([slice, scale] { slice->SetLocalScale(scale); }));
    }
    // The burst comes after 0.5 + 0.3 = 0.8 s, when the pieces are at their smallest and about to
    // spring back.
    Sequence(*this).AppendInterval(0.5f).Append(tween::Scale(Object(), 1.0f, 0.3f)).AppendCallback([this] {
        LightPulse();
        AudioManager::PlaySound(SoundName::Merge);
        _completeParticle->Object().SetActive(true);
    });
}

void KobbitCircle::OnCompleteLevel(float delay)
{
    _sequenceMarks.Kill();
    _sequenceMarks = Sequence(*this)
                         .Append(tween::Scale(*_checkMark, 0.0f, 0.4f).With(Ease::InBack))
                         .Append(tween::Scale(_complementText->Object(), 0.0f, 0.4f).With(Ease::InBack));
    // Takes effect for a plate that skipped CheckCompletePlate; for the others it returns at once.
    InitParticles(true);
    tween::After(*this, delay + 1.1f, [this] {
        _completeParticle->Object().SetActive(true);
        _completeParticle->settings.loops = true;
        // The particles may have played when the plate was filled, so they are cleared and
        // restarted, now looping.
        _completeParticle->Clear();
        _completeParticle->Play();
    });

    // Must come before the loop below: OnKill puts back the full scale, which the loop then reads.
    // A scale caught half-way would become the size of the endless animation.
    for (const Tween& running : _sequenceCompletePlate)
        running.Kill();
    for (const Ref<SceneObject>& slice : _kobbitSlices)
    {
        const Vec3 scale = slice->LocalScale();
        // A cycle lasts 2 s and ends at the scale and angle it began with, as the turn is a full
        // 360 degrees, so it repeats without a jump.
        Sequence(*slice)
            .Append(tween::Scale(*slice, scale * 0.7f, 1.0f).With(Ease::InOutSine))
            .Join(tween::Turn(*slice, kForward * -360.0f, 1.0f).With(Ease::InOutSine))
            .Append(tween::Scale(*slice, scale, 1.0f).With(Ease::OutElastic))
            .Delay(delay)
            .Loops(kEndless);
    }
    // The pulse falls 1 s into each 2 s cycle, when the pieces are smallest. It stops after six
    // cycles, or 12 s, while the pieces go on.
    _hapticSequence = Sequence(*this).AppendInterval(1.0f).AppendCallback(LightPulse).AppendInterval(1.0f);
    _hapticSequence.Delay(delay).Loops(6);
}
