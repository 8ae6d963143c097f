/*
 * Drags a tube under the pointer and holds the beads that its trigger catches. A press records the
 * finger's place, switches the suction trigger on and raises the magnet; each update then moves
 * the tube and checks the held beads, and the lift undoes all of it through ChangeType.
 * _magnitingFruit is the shared list: OnTriggerEnter adds to it, FruitRelease takes one bead out
 * and ChangeType empties it.
 */
#include "level/bead_sort/bead_sort_tube.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "engine/frame.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"

namespace
{
constexpr float kSoundInterval = 0.1f;
constexpr float kPutBackDepth = 0.5f; // under the top, for a bead that has shot past it
constexpr float kScaleInside = 0.7f;
} // namespace

void BeadSortTube::OnWake()
{
    tween::TurnInWorld(*_fruitParent, kUp * 360.0f, 3.0f).With(Ease::Linear).Loops(kEndless, Loop::Incremental);
    // The magnet's placed position is its working position, so it is saved before the magnet is
    // parked at the tube's end.
    _startMagnitPos = _magnit->LocalPosition();
    _magnit->SetLocalPosition(_tubeEnd->LocalPosition());
}

Vec3 BeadSortTube::GetMousePosInPlane() const
{
    // When the ray misses the plane, the last position stands in, so FollowFinger sees no
    // movement.
    return Plane{Object().Position()}.Intersect(Camera::Main()->ScreenRay(input::Position())).value_or(_lastPos);
}

void BeadSortTube::OnPointerDown()
{
    if (std::exchange(_isPressed, true))
        return;
    _mesh->Object().SetLayer(layers::FruitNonActive);
    // Starts the drag from here; otherwise the first update would add the whole way from the
    // previous press.
    _lastPos = GetMousePosInPlane();
    _collider->SetEnabled(true);
    MoveMagnit(_startMagnitPos);
}

void BeadSortTube::OnPointerUp()
{
    if (!std::exchange(_isPressed, false))
        return;
    // The velocities are cleared first, because ChangeType empties the list.
    for (const Ref<BeadSortFruit>& fruit : _magnitingFruit)
        fruit->_rigidbody->velocity = kZero;
    _mesh->Object().SetLayer(layers::Default);
    // Passing the same type drops the beads without the scale animation.
    ChangeType(_currentType);
    _collider->SetEnabled(false);
    MoveMagnit(_tubeEnd->LocalPosition());
}

void BeadSortTube::MoveMagnit(Vec3 to)
{
    // A quick press and lift would otherwise leave two tweens pulling the magnet different ways.
    tween::Kill(*_magnit);
    tween::LocalMove(*_magnit, to, 0.5f);
}

void BeadSortTube::OnUpdate()
{
    if (_isPressed)
    {
        FollowFinger();
        KeepHeldBeads();
    }
    if (_soundTimer > 0.0f)
        _soundTimer -= frame::Delta();
}

void BeadSortTube::FollowFinger()
{
    const Vec3 finger = GetMousePosInPlane();
    // The tube moves by the finger's step, not to the finger. From x = 1.0, a step of 0.5 at
    // Sensitivity 1 asks for 1.5, and a border maximum of 1.2 gives 1.2.
    const Vec3 wanted = Object().LocalPosition() + (finger - std::exchange(_lastPos, finger)) * Sensitivity;
    const Vec2 allowed = glm::clamp(Vec2{wanted.x, wanted.z}, _border.min, _border.max);
    Object().SetLocalPosition({allowed.x, Object().LocalPosition().y, allowed.y});
}

void BeadSortTube::KeepHeldBeads()
{
    // Walks a copy, so that a release that erases from _magnitingFruit cannot invalidate the loop.
    for (const Ref<BeadSortFruit>& fruit : std::vector(_magnitingFruit))
        if (!fruit->IsActive)
            fruit->ReleaseMagnitFruit();
    for (const Ref<BeadSortFruit>& fruit : _magnitingFruit)
    {
        // With the tube's top at y = 2.0, a bead at 2.3 is put back at 1.5, on the tube's own x
        // and z.
        if (fruit->Object().Position().y > Object().Position().y)
            fruit->Object().SetPosition(Object().Position() - kUp * kPutBackDepth);
        if (fruit->_rigidbody->velocity.y < 0.0f)
            fruit->_rigidbody->velocity = kZero;
    }
}

void BeadSortTube::OnTriggerEnter(Collider& other)
{
    const Ref<BeadSortFruit> fruit = other.Object().Get<BeadSortFruit>();
    // A bead that is already held may enter again, and must not be listed twice.
    if (!fruit || fruit->Type() != _currentType || std::ranges::count(_magnitingFruit, fruit) > 0)
        return;
    if (!fruit->IsActive)
        return fruit->Hightlight();

    fruit->Object().SetParent(&Object());
    _magnitingFruit.push_back(fruit);
    fruit->Object().SetLayer(layers::FruitNonActive);
    fruit->SetMagnitFruit(*this);
    // The bead is already held by now; only its sound and pulse are skipped when another came less
    // than 0.1 s before.
    if (_soundTimer > 0.0f)
        return;
    AudioManager::PlaySound(SoundName::suckInKobbit);
    Vibro::Pulse(HapticType::LightImpact);
    _soundTimer = kSoundInterval;
}

void BeadSortTube::FruitRelease(BeadSortFruit& fruit)
{
    fruit.Object().SetParent(Object().Parent());
    fruit.Object().SetLayer(layers::Default);
    fruit._rigidbody->velocity = kZero;
    std::erase(_magnitingFruit, Ref(fruit));
}

void BeadSortTube::ChangeType(KobbitType type)
{
    AudioManager::PlaySound(SoundName::ReleaseKobbit);
    if (std::exchange(_currentType, type) != type)
    {
        _tween.Kill();
        _fruitParent->SetLocalScale(0.0f);
        _tween = tween::Scale(*_fruitParent, 1.0f, 0.3f).With(Ease::OutBack);
    }
    // The list is emptied before the beads are told to stop, so nothing called from StopMagnit
    // finds them still held.
    for (const Ref<BeadSortFruit>& fruit : std::exchange(_magnitingFruit, {}))
    {
        fruit->Object().SetParent(Object().Parent());
        fruit->Object().SetLayer(layers::Default);
        fruit->StopMagnit();
    }
    _mesh->secondMaterial->diffuse = _controller->TemplateOf(type).Color;
    for (const Ref<BaseFruit>& model : _fruitsCap)
        model->Object().SetActive(model->kobbitType == type);
    // Raised last, so listeners see the new type and an empty tube.
    OnTypeChange.Raise();
}

void BeadSortTubeGrabber::OnTriggerEnter(Collider& other)
{
    if (const Ref<BeadSortFruit> fruit = other.Object().Get<BeadSortFruit>())
        fruit->ScaleTo(kScaleInside);
}

void BeadSortTubeGrabber::OnTriggerExit(Collider& other)
{
    if (const Ref<BeadSortFruit> fruit = other.Object().Get<BeadSortFruit>())
        fruit->ScaleTo(1.0f);
}
