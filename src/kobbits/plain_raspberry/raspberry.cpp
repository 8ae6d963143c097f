/*
 * Runs the toy in two phases, told apart by _current. While sides remain, taps are paired by
 * Select, and a side is done once its listed drupelets are healthy; after the last side, holding
 * the pointer over drupelets paints them. Progress is polled from the drupelets' state in each
 * update, so their tweens need not report back.
 */
#include "kobbits/plain_raspberry/raspberry.hpp"

#include "core/layers.hpp"
#include "engine/math/rng.hpp"
#include "engine/physics/physics.hpp"
#include "kobbits/common/pointer.hpp"

#include <algorithm>

void Raspberry::OnWake()
{
    _grains = _grainRoot->GetAllInChildren<RaspberryGrain>();
    for (const Ref<RaspberryGrain>& grain : _grains)
        grain->Initialize(_paintedMaterial, _healthyMaterial, _sickMaterial, IsListedAsBad(*grain));
}

bool Raspberry::IsListedAsBad(const RaspberryGrain& grain) const
{
    // The match is by name, so a drupelet that shares its name with a listed one starts sick too.
    for (const SideSettings& side : _settings)
        for (const Ref<RaspberryGrain>& bad : side.BadGrains)
            if (bad->Object().Name() == grain.Object().Name())
                return true;
    return false;
}

void Raspberry::OnUpdate()
{
    if (IsRoundComplete())
        PaintingInputProcessing();
    else
        MatchInputProcessing();
}

void Raspberry::MatchInputProcessing()
{
    CheckChangeSide();
    // CheckChangeSide may just have ended the last side, in which case this press must not start a
    // pair.
    if (pointer::WasPressed() && !IsRoundComplete())
        ProcessInput();
}

void Raspberry::CheckChangeSide()
{
    if (std::ranges::all_of(_settings[_current].BadGrains, [](const auto& grain) { return grain->IsHealthy(); }))
        ChangeSide();
}

// A tap on nothing keeps the pair started; one on anything but a drupelet ends it.
void Raspberry::ProcessInput()
{
    if (const std::optional<RayHit> hit = physics::Raycast(pointer::WorldRay(), physics::kUnlimited))
        Select(hit->object->Get<RaspberryGrain>());
}

void Raspberry::Select(Ref<RaspberryGrain> grain)
{
    // The new drupelet is stored even when no pair results, so it becomes the first of the next
    // try: after sick A and healthy B, the next tap is compared with B.
    const Ref<RaspberryGrain> first = std::exchange(_lastClicked, grain);
    if (!first || !grain || first == grain || *first != *grain)
        return;
    ProcessHealthy(*grain);
    ProcessHealthy(*first);
    _lastClicked = nullptr;
}

void Raspberry::ProcessHealthy(RaspberryGrain& grain)
{
    grain.SetHealthy();

    SceneObject& parent = *grain.Object().Parent();
    RaspberryGrain& copy = Instantiate(_grainObject, parent);
    copy.SetMaterial(_sickMaterial);
    copy.Object().SetPosition(grain.Object().Position());
    // The flying copy leaves the drupelets' layer and loses its collider, so it can't catch taps
    // meant for the ones behind it.
    copy.Object().SetLayer(layers::Default);
    copy.Object().Get<SphereCollider>()->SetEnabled(false);
    // Dropping the height makes the push purely sideways, away from the parent's axis.
    const Vec3 outward = Normalized((copy.Object().Position() - parent.Position()) * Vec3{1.0f, 0.0f, 1.0f});
    copy.Rigidbody().AddAcceleration(outward * 200.0f);
    copy.Rigidbody().AddAngularAcceleration(rng::InSphere() * 10.0f);
    Destroy(copy.Object(), 3.0f);
}

void Raspberry::ChangeSide()
{
    // With three sides, _current runs from 0 to 2, and 3 starts the painting.
    ++_current;
    if (IsRoundComplete())
        FinishRound();
    else
        _rotationTween = tween::Rotate(Object(), _settings[_current].Rotation, 2.0f);
}

void Raspberry::FinishRound()
{
    _rotationTween.Kill();
    // Incremental loops carry on from where the last one ended, so the berry keeps turning instead
    // of jumping back.
    _rotationTween = tween::LocalRotate(Object(), Vec3{0.0f, 1.0f, 0.0f}, 1.0f)
                         .With(Ease::Linear)
                         .Loops(kEndless, Loop::Incremental);
}

void Raspberry::PaintingInputProcessing()
{
    // Runs in every frame, also after all are painted; drupelets that already pulse ignore the
    // repeated call.
    CheckAllPainted();
    if (const Ref<RaspberryGrain> grain = input::IsHeld() ? pointer::Over<RaspberryGrain>() : nullptr)
        grain->SetMaterial(_paintedMaterial);
}

void Raspberry::CheckAllPainted()
{
    if (std::ranges::all_of(_grains, [](const auto& grain) { return grain->IsPainted(); }))
        for (const Ref<RaspberryGrain>& grain : _grains)
            grain->ActivatePaintedFeedback();
}
