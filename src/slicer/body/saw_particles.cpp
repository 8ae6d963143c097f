/*
 * Keeps one live trail under the blade and swaps it when the ground contact, the colour or the
 * mode changes. Each swap goes through ReleaseTrail and then StartTrail, so the old trail stays
 * behind while a new one follows the blade. _trail is null while nothing is drawn, and OnUpdate
 * then only follows the saw's scale.
 */
#include "slicer/body/saw_particles.hpp"

#include "app/slice_game_variables.hpp"
#include "core/messenger.hpp"
#include "engine/physics/physics.hpp"
#include "slicer/slice_audio.hpp"

void SawParticles::OnWake()
{
    Messenger::Subscribe<SliceColorMessage, SliceSawModeMessage>(*this);
}

void SawParticles::OnDestroy()
{
    Messenger::Unsubscribe<SliceColorMessage, SliceSawModeMessage>(*this);
}

void SawParticles::OnUpdate()
{
    Object().SetLocalScale(_saw->LocalScale().x * 1.4f);
    if (!_trail)
        return;
    _trail->width = _trailWidth * _saw->LocalScale().y;
    // The roller counts as always on land, but leaves no paint in the air.
    _trail->color.a =
        physics::Raycast({_saw->Position(), -kUp}, _saw->LocalScale().x * 1.15f, Layer::Default) ? 1.0f : 0.0f;
}

Routine SawParticles::FollowGround()
{
    for (bool wasOnLand = false;; co_await WaitPhysicsStep())
    {
        if (std::exchange(wasOnLand, IsOnLand()) == wasOnLand)
            continue;
        // The old trail must go before a new one starts, or StartTrail would overwrite _trail and
        // leave the old one attached and emitting.
        ReleaseTrail();
        SliceAudio::Instance->SawOnLand(wasOnLand);
        if (wasOnLand)
            StartTrail(0.04f);
    }
}

bool SawParticles::IsOnLand() const
{
    const Vec3 from = _saw->Position();
    // The roller is taken to be on land without a ray; OnUpdate fades its paint by alpha instead.
    return SliceGameVariables::IsRollerMode() ||
           physics::Raycast({from, Normalized(_trailSpot->Position() - from)}, 0.8f, Layer::Default);
}

void SawParticles::OnMessage(const SliceColorMessage& message)
{
    // Held so that the new trail can join on to the old one, which ReleaseTrail destroys only
    // after a delay.
    const Ref<Trail> before = _trail;
    _color = message.Color;
    ReleaseTrail();
    StartTrail(0.06f);
    if (before)
        _trail->ContinueFrom(*before);
}

void SawParticles::OnMessage(const SliceSawModeMessage&)
{
    ReleaseTrail();
    StartTrail(0.06f);
}

void SawParticles::ReleaseTrail()
{
    const Ref<Trail> trail = std::exchange(_trail, nullptr);
    if (!trail)
        return;
    trail->isEmitting = false;
    // Detached, the trail no longer moves with the blade.
    trail->Object().SetParent(nullptr);
    Destroy(trail->Object(), trail->seconds);
}

void SawParticles::StartTrail(float depth)
{
    const bool isSaw = SliceGameVariables::SawModeNum == SliceGameVariables::kSawMode;
    const Vec3 position = _trailSpot->Position() - kUp * depth * Object().LocalScale().x;
    _trail = Instantiate(isSaw ? _sawTrail : _rollTrail, position, _trailSpot->Rotation(), &Object());
    // _trailWidth keeps the template's width, so OnUpdate can rescale from it each frame without
    // compounding.
    _trailWidth = std::exchange(_trail->width, _trail->width * _saw->LocalScale().y);
    if (!isSaw)
        _trail->color = _color;
}
