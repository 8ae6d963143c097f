/*
 * Carries one fruit from grab to release and on to a plate. While it is held, each update moves
 * its body to the pointer on a plane above the table. Letting go turns the last movement into a
 * throw, then offers the fruit to plates within reach, and failing that may count as a tap. Once a
 * plate calls Take, the pointer no longer affects it.
 */
#include "level/match3d/match3d_fruit.hpp"

#include "app/audio/audio_manager.hpp"
#include "core/layers.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/math/rng.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "level/match3d/sorting/match3d_sorting.hpp"

namespace
{
constexpr float kPlaneHeight = 0.8f;
constexpr float kMaxThrowSpeed = 5.0f;
// Compared with a squared speed, so the limit is about 0.55 units per second.
constexpr float kRestingSpeedSquared = 0.3f;
constexpr float kPlateReach = 0.5f;
constexpr float kTapSeconds = 0.5f;
constexpr float kTapPixelsPerFrame = 2.0f;
constexpr SoundName kSoundCollision[] = {SoundName::FruitToFruitCollision1, SoundName::FruitToFruitCollision2,
                                         SoundName::FruitToFruitCollision3, SoundName::FruitToFruitCollision4};
} // namespace

void Match3dFruit::OnStart()
{
    // Later scaling starts from this stored value, so a tween cut short does not change the
    // fruit's size for good.
    _startScale = Object().LocalScale();
    _isEnabled = true;
}

void Match3dFruit::OnPointerDown()
{
    if (_isPressed || !_isEnabled)
        return;
    _lastInputPosition = input::Position();
    _timerClick = 0.0f;
    _isClick = true;
    AudioManager::PlaySound(SoundName::FruitGrab);
    _isPressed = true;
    IsMagnitig = true;
    _rigidBody->useGravity = false;

    // Chained, since a kill by target would not find the parts of a sequence.
    tween::Kill(Object());
    tween::Scale(Object(), _startScale * 0.7f, 0.1f).OnComplete([this] {
        tween::Scale(Object(), _startScale * 1.2f, 0.2f).OnComplete([this] {
            tween::Scale(Object(), _startScale, 0.2f);
        });
    });
    tween::TurnInWorld(Object(), {0.0f, 360.0f, 0.0f}, 2.0f);
}

void Match3dFruit::OnUpdate()
{
    if (!_isEnabled)
        return;
    if (_isPressed)
    {
        ChangePosition();
        if (_timerClick < 1.0f)
            _timerClick += frame::Delta();
        return;
    }
    // Falling speed is left out. A fruit dropped with little sideways speed therefore loses
    // IsMagnitig on its next update, which is why OnPointerUp offers it to plates at once.
    const Vec3 slide{_rigidBody->velocity.x, 0.0f, _rigidBody->velocity.z};
    if (Dot(slide, slide) < kRestingSpeedSquared)
        IsMagnitig = false;
}

void Match3dFruit::ChangePosition()
{
    const Vec2 pointer = input::Position();
    const auto underPointer = Plane{kUp * kPlaneHeight}.Intersect(Camera::Main()->ScreenRay(pointer));
    // If the ray misses the plane, the body's own position stands in for it.
    const Vec3 point = field->KeepInside(underPointer.value_or(_rigidBody->Position()));
    // The speed that would cover the gap in one physics step: a gap of 0.05 with a step of 0.02
    // gives 2.5. It must be taken before the body moves.
    _lastOffset = (point - _rigidBody->Position()) / frame::PhysicsStep();
    // One jump of more than 2 pixels between updates rules out a tap for the rest of this grab.
    if (Distance(_lastInputPosition, pointer) > kTapPixelsPerFrame)
        _isClick = false;
    _lastInputPosition = pointer;
    _rigidBody->MovePosition(point);
}

void Match3dFruit::OnPointerUp()
{
    if (!_isPressed || !_isEnabled)
        return;
    _isPressed = false;
    // Limits the speed but keeps the direction: an offset of (6, 0, 8) has length 10 and is thrown
    // at (3, 0, 4).
    _rigidBody->velocity = MoveTowards(kZero, _lastOffset, kMaxThrowSpeed);
    _rigidBody->useGravity = true;
    AudioManager::PlaySound(SoundName::FruitRelease);
    if (!OfferToNearPlates() && _timerClick < kTapSeconds && _isClick)
        Click();
}

// Says whether there was one.
bool Match3dFruit::OfferToNearPlates()
{
    bool isNearPlate = false;
    for (const Ref<Collider>& collider : physics::OverlapSphere(Object().Position(), kPlateReach))
        if (const auto plate = collider->Object().Get<Match3dPlate>(); plate && collider->IsTrigger())
        {
            // Called by hand, since the fruit may already be inside the trigger. Even a plate that
            // rejects it counts as near, so no tap follows.
            plate->OnTriggerEnter(*Object().Get<Collider>());
            isNearPlate = true;
        }
    return isNearPlate;
}

void Match3dFruit::Click()
{
    if (const Ref<Match3dPlate> plate = Controller ? Controller->GetRightPlate(*this) : nullptr)
        plate->SimulateFly(*this);
}

void Match3dFruit::Take()
{
    // OnPointerUp returns early for a disabled fruit, so the sound for a held one is played here.
    if (_isPressed)
        AudioManager::PlaySound(SoundName::FruitRelease);
    // This ends the tweens on the object, so a plate must start its own after calling Take.
    tween::Kill(Object());
    DisableInteractive();
    _rigidBody->isKinematic = true;
    _rigidBody->velocity = kZero;
}

void Match3dFruit::Reject(Vec3 impulse)
{
    if (_isPressed)
        return;
    // Until it is grabbed again, no plate will take the pushed fruit by contact.
    IsMagnitig = false;
    _rigidBody->velocity = kZero;
    _rigidBody->AddImpulse(impulse);
}

void Match3dFruit::OnContactBegin(Collider& other)
{
    if (other.Object().GetLayer() == layers::Kobbit)
        AudioManager::PlaySound(rng::Pick(kSoundCollision));
}

void Match3dFruit::Fade()
{
    for (const Ref<MeshRenderer>& mesh : _meshes)
        tween::Value(*mesh, 1.0f, 0.0f, 0.4f, [mesh](float alpha) { mesh->OwnMaterial().diffuse.a = alpha; });
}
