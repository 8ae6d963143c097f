/*
 * Plays the orange level as a chain of routines: Co_Update awaits the peeling, then the opening of
 * the sections, and then starts the closing spin. Both stages poll the pointer once a frame and
 * turn it into a progress that drives an animation. OpenSection shares _drag with the tween that
 * lets a pull die away, and that tween gives up the hold when it ends.
 */
#include "kobbits/orange/orange_object.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "app/level_messages.hpp"
#include "core/layers.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/physics/physics.hpp"
#include "kobbits/common/pointer.hpp"
#include "level/camera_object.hpp"

namespace
{
constexpr int kStages = 2;
constexpr float kPeelSeconds = 6.0f; // at full speed
constexpr float kPeelAcceleration = 3.0f;
constexpr float kRunsOn = 0.7f; // from here the peel, or a section, needs no finger
constexpr float kSprayRate = 10.0f;
constexpr float kOpeningPerScreen = 3.0f; // of downward drag
// The wait before each pulse, in eighths of a second. The gaps add up to 30, so with the lead-in
// of 2 the train lasts 4 s.
constexpr int kPulseGaps[] = {3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3};

std::optional<RayHit> TouchedSkin()
{
    return physics::Raycast(pointer::WorldRay(), physics::kUnlimited, layers::Kobbit);
}
} // namespace

void OrangeObject::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    for (int side = 0; side < kSections; ++side)
        sections[side]->Init(side);
    StartRoutine(Co_Update());
}

Routine OrangeObject::Co_Update()
{
    Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
    CameraObject::Instance->SetDistanceForce(10.0f);
    co_await Co_Update_OpenLeafs();
    OnStageComplete();
    co_await Co_Update_OpenSections();
    // Started, not awaited: this routine never ends, and the messages below would never be sent.
    StartRoutine(Co_Complete());
    AudioManager::PlaySound(SoundName::PartyHard);
    Messenger::Send(LevelCompleteMessage{false});
    Messenger::Send(StageProgressMessage{kStages, kStages});
}

Routine OrangeObject::Co_Update_OpenLeafs()
{
    Messenger::Send(StageProgressMessage{0, kStages, "Peel an orange", TutorialLayoutObjectID::orangeHold});
    SetSpray(0.0f);
    bool isHeld = false, hasFlown = false;
    for (float progress = 0.0f, speed = 0.0f; progress < 1.0f;)
    {
        if (input::WasReleased())
        {
            SetSpray(0.0f);
            isHeld = false;
        }
        if (pointer::WasPressed() && TouchedSkin())
        {
            SetSpray(kSprayRate);
            Messenger::Send(StageProgressMessage{0, kStages});
            isHeld = true;
            AudioManager::PlaySound(SoundName::HappyGrainDance);
        }
        // A finger that slides off the skin still holds the peel; the spray just stays at the last
        // point touched.
        if (const auto hit = isHeld ? TouchedSkin() : std::nullopt)
            fingerParticlesRoot->SetPosition(hit->point);
        // Comes after the release check, so past 0.7 a lifted finger is overruled within the same
        // frame.
        isHeld = isHeld || progress > kRunsOn;

        const float delta = frame::Delta();
        if (progress > kSkinOff && !std::exchange(hasFlown, true))
            AudioManager::PlaySound(SoundName::ObjFlyOut);
        if (isHeld && !hasFlown)
            AudioManager::PlayLoopAdd(delta * 4.0f);

        // Full speed takes a third of a second to reach, so an unbroken hold peels the fruit in
        // about 6.17 s. The clamp at 0 lets the peel stop but not wind back.
        speed = Clamp01(speed + delta * (isHeld ? kPeelAcceleration : -kPeelAcceleration));
        progress += delta * speed / kPeelSeconds;
        leafAnimator->Play("open leaf", 0, progress);
        co_await NextFrame();
    }
    SetSpray(0.0f);
    leafsSkinnedMesh->SetEnabled(false);
}

Routine OrangeObject::Co_Update_OpenSections()
{
    Lift(1.0f, 1.0f);
    co_await WaitSeconds(0.5f);
    Messenger::Send(StageProgressMessage{1, kStages, "Spread pieces", TutorialLayoutObjectID::swipe});
    sphereCollider->SetEnabled(false);

    for (int side = 0; side < kSections; ++side)
    {
        co_await OpenSection(sections[side]);
        Vibro::Pulse(HapticType::MediumImpact);
        AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
        CameraObject::Instance->SetDistance(side == 0 ? 12.0f : 14.0f);
        if (side + 1 == kSections)
            break;
        // BuildOrange mounts the sections at -90 - 45 * side degrees, so this brings the next one
        // to where the first stood: after side 0, 45 - 135 = -90.
        tween::LocalRotate(*center, kUp * (float(side + 1) * 360.0f / kSections), 0.5f);
        co_await WaitSeconds(0.25f);
    }

    Lift(2.0f, 2.0f);
    co_await WaitSeconds(0.3f);
    // Each section starts an eighth of a wave behind the one before it (1, 0.875, 0.75...), so the
    // wave runs around the fruit.
    for (int side = 0; side < kSections; ++side)
        sections[side]->Complete(1.0f - float(side) / kSections);
    PlayPulseTrain();
}

// A finger that is still down from the last section does not count.
Routine OrangeObject::OpenSection(Ref<OrangeSectionObject> section)
{
    // The previous section killed its inertia before returning, so no tween is still writing to
    // the drag reset here.
    _drag = {};
    float lastHeight = pointer::Height();
    for (float progress = 0.0f; progress < kRunsOn;)
    {
        const float height = pointer::Height();
        // Let go at rest, the section wiggles. Let go in motion, it stays held while the tween
        // brings the impulse down to 0 over half a second.
        if (input::WasReleased() && _drag.impulse == 0.0f)
        {
            _drag.isHeld = false;
            section->PlayIdle();
        }
        else if (input::WasReleased() && !_drag.inertia.IsActive())
            _drag.inertia = tween::Field(*this, _drag.impulse, 0.0f, 0.5f).OnComplete([this] { _drag.isHeld = false; });

        if (pointer::WasPressed())
        {
            _drag.StopInertia();
            Vibro::Pulse(HapticType::LightImpact);
            AudioManager::PlaySound(SoundName::HappyGrainDance);
            Messenger::Send(StageProgressMessage{1, kStages});
            _drag.isHeld = true;
            lastHeight = height;
            section->StopIdle();
        }
        if (_drag.isHeld)
        {
            // While inertia runs, the tween owns the impulse. Otherwise it is this frame's drag:
            // 0.1 of a screen downward opens 0.3, and an upward drag closes the section again.
            if (!_drag.inertia.IsActive())
                _drag.impulse = (lastHeight - height) * kOpeningPerScreen;
            progress = Clamp01(progress + _drag.impulse);
            section->Open(progress);
            lastHeight = height;
        }
        // Open has just stored the progress from which OpenEnd carries on by itself, so the next
        // section need not wait for it.
        if (progress >= kRunsOn)
        {
            _drag.StopInertia();
            section->OpenEnd();
        }
        co_await NextFrame();
    }
}

void OrangeObject::Drag::StopInertia()
{
    // If the tween outlived a new press, OpenSection would ignore the finger until the tween
    // ended, and its callback would then drop the hold.
    inertia.Kill();
    impulse = 0.0f;
}

Routine OrangeObject::Co_Complete()
{
    for (float speed = 0.0f;;)
    {
        speed = Clamp01(speed + frame::Delta() * 0.3f);
        pivot->Rotate(kUp * (speed * frame::Delta() * 30.0f));
        co_await NextFrame();
    }
}

void OrangeObject::SetSpray(float rate)
{
    for (const Ref<ParticleSystem>& particles : fingerParticles)
        particles->settings.rate = rate;
}

// Also tips the orange toward the camera.
void OrangeObject::Lift(float height, float seconds)
{
    tween::Rotate(*pivot, Vec3{-20.0f, 0.0f, 0.0f}, seconds);
    tween::MoveY(*pivot, height, seconds);
}

void OrangeObject::PlayPulseTrain()
{
    constexpr float kUnit = 1.0f / kSections;
    // Kept in a field so that OnDestroy can stop a train that is still running.
    _completeHaptic = Sequence(*this).AppendInterval(2.0f * kUnit);
    for (const int gap : kPulseGaps)
        _completeHaptic.AppendInterval(float(gap) * kUnit).Append(PlayHaptic());
}

Sequence OrangeObject::PlayHaptic()
{
    return Sequence(*this).AppendCallback([] { Vibro::Pulse(HapticType::LightImpact); });
}
