/*
 * Plays the squeeze level as one coroutine, Co_Update, which filters the level's glasses and then
 * works through them layer by layer. For each layer a kobbit drops in, the hands close on it, and
 * Co_PressIt turns holding into force until the pour is over. The glass then judges the amount: a
 * bad one ends the run through Fail, a good one leads to the next layer, a fresh glass or the
 * finale. MoveHands relies on the closed positions stored before the hands first open.
 */
#include "level/squeeze/squeeze_it.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/input/input1.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "level/camera_object.hpp"
#include "level/prize/kobbit_fly_to_box_animator.hpp"
#include "level/unplayable.hpp"

namespace
{
constexpr float kHandsOpen = 0.15f;
constexpr float kHandsPress = 0.35f;
constexpr float kFinaleMove = 0.85f;
constexpr float kClapIn = 0.15f;
constexpr float kClapOut = 0.2f;
// Must not exceed the number of sounds in ClapLeft, which uses one up with each clap.
constexpr int kClaps = 4;

Sequence MoveToPose(SceneObject& hand, const SceneObject& pose, Ease ease)
{
    return Sequence(hand)
        .Append(tween::Move(hand, pose.Position(), kFinaleMove).With(ease))
        .Join(tween::Rotate(hand, pose.Rotation(), kFinaleMove).With(ease));
}

// One round is 0.15 s out and 0.2 s back, so four take 1.4 s. A round ends at the pose it starts
// from, which lets it repeat without a jump; onClap runs at the far end of the reach.
Tween Claps(SceneObject& hand, const SceneObject& pose, float reach, Tween::Action onClap)
{
    return Sequence(hand)
        .Append(tween::Move(hand, pose.Position() + pose.Up() * reach, kClapIn).With(Ease::InSine))
        .AppendCallback(std::move(onClap))
        .Append(tween::Move(hand, pose.Position(), kClapOut).With(Ease::OutSine))
        .Loops(kClaps);
}
} // namespace

void SqueezeIt::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    physics::SetGravity({0.0f, -3.27f, 0.0f});
    StartRoutine(Co_Update());
}

std::vector<SqueezeIt::Layers> SqueezeIt::PlayableGlasses() const
{
    std::vector<Layers> glasses;
    for (const SqueezeGlassInfo& glass : SqueezeGlassesInfos())
    {
        float filled = 0.0f;
        // Layers are judged in order, because each accepted one takes room from those above it.
        // With the defaults in Glass, three amounts of 0.5 aim for 0.45 each: the second finds
        // 0.55 left and needs 0.305, while the third finds 0.1 and is dropped.
        const Layers layers =
            unplayable::Drop(*this, glass.SqueezeKobbitsInfos, [&](const SqueezeKobbitInfo& layer) -> const char* {
                const float target = layer.Amount * Glass::_glassTopLevel;
                // Co_Update fetches the template with at(), so a kind without one must be gone by
                // then.
                if (!_kobbits.contains(layer.Kobbit))
                    return unplayable::kNoModel;
                if (!(target > 0.0f))
                    return "it has no amount";
                if (!_glass->HasRoom(target, 1.0f - filled))
                    return "the glass has too little room left";
                filled += target;
                return nullptr;
            });
        // A glass whose list was empty from the start is kept and plays no layers; one that lost
        // all its layers here is left out.
        if (!glass.SqueezeKobbitsInfos)
            unplayable::Report(*this, kobbitType, "a glass has no list of layers");
        else if (!layers.empty() || glass.SqueezeKobbitsInfos->empty())
            glasses.push_back(layers);
    }
    return glasses;
}

Routine SqueezeIt::Co_Update()
{
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    const std::vector<Layers> glasses = PlayableGlasses();
    // The list is shared, so old entries go before this level's kobbits are added in play order.
    // Its size is the number of stages: glasses with two and three layers make five.
    KobbitFlyToBoxAnimator::CustomKobbits.clear();
    for (const Layers& layers : glasses)
        for (const SqueezeKobbitInfo& layer : layers)
            KobbitFlyToBoxAnimator::CustomKobbits.push_back(layer.Kobbit);
    _countStagesAll = static_cast<int>(KobbitFlyToBoxAnimator::CustomKobbits.size());
    CameraObject::Instance->SetDistanceForce(10.142999f, -0.35f);
    // Taken before the hands open, since MoveHands measures from here. Both up axes point left,
    // hence the plus for the left hand and the minus for the right.
    _closedL = _handL->Position();
    _closedR = _handR->Position();
    _handL->SetPosition(_closedL + _handL->Up() * kHandsOpen);
    _handR->SetPosition(_closedR - _handR->Up() * kHandsOpen);

    for (const Layers& layers : glasses)
    {
        for (int i = 0; i < static_cast<int>(layers.size()); ++i)
        {
            const Ref<SqueezeKobbit> kobbit = Instantiate(_kobbits.at(layers[i].Kobbit), Object());
            kobbit->Init();
            // Closing ends 0.81 s from here, before the kobbit lands after a second, so Co_PressIt
            // finds the hands at rest when it reads their positions.
            MoveHands(0.0f, 0.25f);
            co_await WaitSeconds(0.24f);
            _glass->Init(i, layers[i].Kobbit, layers[i].Amount);
            co_await WaitUntil([&] { return kobbit->IsInit; });

            Messenger::Send(StageProgressMessage(_currentStage, _countStagesAll, "Tap And Hold"));
            co_await Co_PressIt(kobbit);
            MoveHands(kHandsOpen, 0.0f);
            if (_glass->IsFail())
                co_return Fail();

            co_await WaitSeconds(0.032f);
            kobbit->Destroy();
            co_await WaitUntil([&] { return !kobbit; });
            Messenger::Send(StageProgressMessage(++_currentStage, _countStagesAll));
        }
        if (&layers != &glasses.back())
            co_await ChangeGlass();
        else
            Finale();
    }
    CameraObject::Instance->SetDistance(7.727999f, -0.1f);
    Messenger::Send(LevelCompleteMessage{true});
}

// Ends once the finger has lifted, enough juice has arrived, none is still falling and the hands have let go.
Routine SqueezeIt::Co_PressIt(Ref<SqueezeKobbit> currentKobbit)
{
    const Vec3 startL = _handL->Position(), startR = _handR->Position();
    bool complete = false, pressed = false, reported = false;
    float pressTime = 0.0f, cameraPunch = 0.0f;
    do
    {
        if (input::WasReleased())
        {
            pressed = false;
            Vibro::Pulse(HapticType::LightImpact);
        }
        if (input::WasPressed() && !Input1::IsPointerOverGameplayUI())
        {
            pressed = !complete;
            Vibro::Pulse(HapticType::LightImpact);
            AudioManager::PlaySound(SoundName::JuiceStartSqueeze);
        }
        // A press builds up in one second and runs down twice as fast: 0.6 s of holding is gone
        // 0.3 s after the release.
        pressTime = Clamp01(pressTime + frame::Delta() * (pressed ? 1.0f : -2.0f));
        // The tremble grows with the hold. At a full press the force swings between 0.8 and 1,
        // across the thresholds in PunchCamera.
        const float tremble = pressed ? pressTime * std::sin(frame::Time() * kPi * 3.0f) * 0.1f : 0.0f;
        const float force = _pressAnimation(pressTime) * 0.9f + tremble;
        cameraPunch = std::max(force, cameraPunch - frame::Delta());

        if (pressed && !std::exchange(reported, true))
            Messenger::Send(StageProgressMessage(_currentStage, _countStagesAll));
        // Once set, this stays set: later presses are ignored, and the loop runs on only until the
        // hands are back where they started.
        complete |= !pressed && _glass->CountPress == 0 && _glass->IsPressOne;

        PunchCamera(cameraPunch, force);
        for (const Ref<Animator>& hand : _handsAnimators)
            hand->Play("press", 0, force * 3.0f);
        currentKobbit->Press(pressed, force, *_glass);
        _handL->SetPosition(startL - _handL->Up() * kHandsPress * Clamp01(force));
        _handR->SetPosition(startR + _handR->Up() * kHandsPress * Clamp01(force));
        co_await NextFrame();
    } while (!complete || pressTime > 0.0f);

    currentKobbit->Complete();
    if (!_glass->IsFail())
        _glass->CompleteStage();
}

void SqueezeIt::MoveHands(float opening, float delay)
{
    tween::Move(*_handL, _closedL + _handL->Up() * opening, 0.56f).With(Ease::InOutBack).Delay(delay);
    tween::Move(*_handR, _closedR - _handR->Up() * opening, 0.56f).With(Ease::InOutBack).Delay(delay);
}

// Called every frame, but the buzz sits behind the same test as the punch, so neither repeats
// while a punch of 0.3 s is running.
void SqueezeIt::PunchCamera(float strength, float force)
{
    if (_cameraPunch.IsActive())
        return;
    _cameraPunch =
        tween::PunchPosition(CameraObject::Instance->Object(), rng::OnSphere() * strength * 0.05f, 0.3f, 1, 0.0f)
            .OwnedBy(*this);
    if (force >= 0.8f)
        Vibro::Pulse(force < 0.9f ? HapticType::LightImpact : HapticType::MediumImpact);
}

// Both targets are computed while the sequence is built, when the glass still stands in its place,
// so the second move brings it back there. It is emptied at the low point.
Tween SqueezeIt::ChangeGlass()
{
    SceneObject& glass = _glass->Object();
    return Sequence(*this)
        .Append(tween::Move(glass, glass.Position() - kUp * 4.5f, 0.8f).With(Ease::InBack))
        .AppendCallback([this] { _glass->Clear(); })
        .AppendInterval(0.4f)
        .Append(tween::Move(glass, glass.Position(), 0.8f).With(Ease::OutBack));
}

void SqueezeIt::Fail()
{
    tween::Move(_glass->Object(), _glass->Object().Position() + kUp, 0.8f).With(Ease::OutBack).Delay(0.48f);
    Messenger::Send(FailLevelMessage{});
}

void SqueezeIt::Finale()
{
    AudioManager::PlaySound(SoundName::PartyHard);
    _glass->CompleteLevel();
    tween::Move(_glass->Object(), {0.0f, -1.2f, 0.0f}, kFinaleMove / 2.0f).With(Ease::InOutCirc);
    MoveToPose(*_handL, *_handL0, Ease::OutQuad).OnComplete([this] { ClapLeft(); });
    MoveToPose(*_handR, *_handR0, Ease::OutQuad).OnComplete([this] { ClapRight(); });
}

void SqueezeIt::ClapLeft()
{
    _clapsLeft = {SoundName::HandClap1, SoundName::HandClap2, SoundName::HandClap3, SoundName::HandClap4};
    Claps(*_handL, *_handL0, -0.2f, [this] {
        // Copied before the erase; each sound is used once, in random order.
        const SoundName clap = rng::Pick(_clapsLeft);
        std::erase(_clapsLeft, clap);
        Vibro::Pulse(HapticType::LightImpact);
        AudioManager::PlaySound(clap);
    }).OnComplete([this] { MoveToPose(*_handL, *_handL1, Ease::InOutCubic); });

    Sequence(*_handL)
        .Append(tween::Rotate(*_handL, _handL0->Rotation() * Euler(kRight * 10.0f), kClapIn).With(Ease::InOutSine))
        .Append(tween::Rotate(*_handL, _handL0->Rotation(), kClapOut).With(Ease::InOutSine))
        .Delay(0.075f)
        .Loops(kClaps);
}

void SqueezeIt::ClapRight()
{
    // The callback is empty because ClapLeft gives the sound and the buzz for both hands. The
    // glass rises from -1.2 to -0.9 only after this hand has come to rest.
    Claps(*_handR, *_handR0, 0.1f, [] {}).OnComplete([this] {
        MoveToPose(*_handR, *_handR1, Ease::InOutCubic)
            .Append(tween::Move(_glass->Object(), {0.0f, -0.9f, 0.0f}, kFinaleMove).With(Ease::OutBack));
    });
}
