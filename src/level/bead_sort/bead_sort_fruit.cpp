/*
 * Runs a single bead: its fall off the plate, its glow and its pull through the tube. Contact with
 * the floor leads to FallOff, which hands the bead to the controller after a delay. The pull is a
 * routine that accelerates the bead on each physics step until StopMagnit clears its flag. The
 * sectors also write IsActive and InRightSector, so contacts and delayed steps read them afresh.
 */
#include "level/bead_sort/bead_sort_fruit.hpp"

#include "core/layers.hpp"
#include "engine/physics/collider.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"

namespace
{
constexpr float kMagnitAcceleration = 60.0f;
constexpr float kRestingSpeed = 0.01f;
constexpr float kFallingSpeed = 0.1f;
constexpr float kReturnDelay = 0.5f;

bool IsFloor(const Collider& collider)
{
    return collider.Object().GetLayer() == layers::Background;
}
} // namespace

Routine BeadSortFruit::ActivateAfter(float delay)
{
    co_await WaitSeconds(delay);
    if (!InRightSector)
        IsActive = true;
}

void BeadSortFruit::ScaleTo(float shareOfStart)
{
    _scaling.Kill();
    _scaling = tween::Scale(Object(), StartScale * shareOfStart, 0.3f);
}

void BeadSortFruit::OnContactBegin(Collider& other)
{
    if (IsFloor(other) &&
        Distance(Object().Position(), Controller->SpawnSegmentsPoint().Position()) >= BeadSortController::kPlateRadius)
        FallOff();
}

void BeadSortFruit::OnContactStay(Collider& other)
{
    if (IsActive && IsFloor(other) && std::abs(_rigidbody->velocity.y) >= kFallingSpeed)
        FallOff();
}

void BeadSortFruit::FallOff()
{
    // Contacts go on while the bead lies on the floor, and this keeps OnContactStay from ordering
    // another return.
    IsActive = false;
    CallLater("ReturntToPlate", kReturnDelay, [this] { ReturntToPlate(); });
}

void BeadSortFruit::ReturntToPlate()
{
    Controller->ReturnToPlate(*this);
}

void BeadSortFruit::Hightlight()
{
    if (!_isTweening)
        Glow(0.2f, 2);
}

void BeadSortFruit::HighlightPulsing()
{
    _highlightPulsing.Complete();
    Glow(0.5f, kEndless);
}

void BeadSortFruit::StopHighlightPulsing()
{
    _highlightPulsing.Kill();
}

void BeadSortFruit::Glow(float seconds, int loops)
{
    const auto wear = [this](const MaterialPtr& material) {
        for (const Ref<MeshRenderer>& renderer : _meshRenderer)
            renderer->material = material;
    };
    _isTweening = true;
    // What the bead wears now is what it gets back at the end, so no lit copy may still be on:
    // Hightlight skips a glowing bead, and HighlightPulsing completes the running glow first.
    _defaultMaterial = _meshRenderer.front()->material;
    const MaterialPtr lit = Share(*_defaultMaterial);
    wear(lit);
    const auto blend = [this, lit](float share) {
        *lit = *_defaultMaterial;
        lit->BlendToward(*_hightlight, share);
    };
    _highlightPulsing = tween::Value(*this, 0.0f, lit->mainTex ? 1.0f : 0.2f, seconds, blend).Loops(loops, Loop::Yoyo);
    _highlightPulsing.OnKill([this, wear] {
        wear(_defaultMaterial);
        _isTweening = false;
    });
}

void BeadSortFruit::SetMagnitFruit(BeadSortTube& tube)
{
    _tube = tube;
    _isMagnit = true;
    // An older pull would see the flag set again and add its acceleration to the new one.
    _pull.Stop();
    _pull = StartRoutine(FollowMagnit());
}

void BeadSortFruit::StopMagnit()
{
    _isMagnit = false;
    _rigidbody->constraints = Freeze::None;
}

void BeadSortFruit::ReleaseMagnitFruit()
{
    StopMagnit();
    _tube->FruitRelease(*this);
}

// Inside the tube a bead sticks where it comes to rest. One that has gone up outside it is dropped.
Routine BeadSortFruit::FollowMagnit()
{
    const auto toMagnit = [this] { return _tube->Magnit().Position() - Object().Position(); };
    while (_isMagnit)
    {
        _rigidbody->AddAcceleration(Normalized(toMagnit()) * kMagnitAcceleration);
        co_await WaitPhysicsStep();
        // Below the mouth the bead is still on its way in, and neither test below applies. The
        // flag is read again because StopMagnit may have run during the wait.
        if (!_isMagnit || Object().Position().y <= _tube->TubeEnd().Position().y)
            continue;
        if (std::hypot(toMagnit().x, toMagnit().z) > _tube->Radius())
            ReleaseMagnitFruit();
        else if (Length(_rigidbody->velocity) < kRestingSpeed)
            _rigidbody->constraints = Freeze::All;
    }
}
