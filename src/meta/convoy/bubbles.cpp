/*
 * Keeps offer bubbles over their cars and hands out the object once the ad was watched. Activate
 * picks the target, and the derived classes also pick the object. OnUpdate reads taps, then
 * OnLateUpdate places the bubble for the frame and holds it inside the visible part of the screen.
 * After the ad, OnShowRewaded passes the picked type to Grant.
 */
#include "meta/convoy/bubbles.hpp"

#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "engine/math/rng.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "meta/meta_offers.hpp"
#include "meta/wobble.hpp"

namespace
{
constexpr WobbleShape kJump{0.1f, 0.1f, 0.2f, 1.0f, Ease::OutExpo};
constexpr float kSeconds = 0.3f;
constexpr float kDeactivateSeconds = 0.1f;

// Where a bubble stays in sight, as shares of the screen from its bottom left: clear of the HUD at the top and the
// buttons at the bottom. Nearer than kNearest it would cover the screen, so it is drawn that far, only smaller.
constexpr Vec2 kInSightFrom{0.02f, 0.21f};
constexpr Vec2 kInSightTo{0.98f, 0.81f};
constexpr float kNearest = 24.0f;

void Grant(MetaObjectType kind, int type)
{
    // The type was picked when the bubble was activated and may no longer be refused when the ad
    // ends. Then nothing is delivered.
    if (!Modules::DataModule->CatalogOf(kind)->BuyLosed(type))
        return;
    MetaVariables::SetShowMetaObject(kind);
    meta_offers::Deliver(kind, type, false);
}
} // namespace

void BaseBubble::OnStart()
{
    // The resting angle has to be read before OnLateUpdate starts to overwrite it.
    _tailAngle = _spriteRenderer->Object().LocalEuler().z;
    _buttonSequence.Kill();
    _buttonSequence = Wobble(*_transformJump, kJump);
}

// The bubble is still where the player saw it.
void BaseBubble::OnUpdate()
{
    if (_isOn && _isShow && meta_offers::WasTapped(_collider->Object()))
        ShowRewarded(PlacementID(), [this] { OnShowRewaded(); });
}

// On its car, once the camera has moved. A car far down the convoy is beside or behind the camera; its bubble then
// waits at the edge of the screen nearest to it, with its tail toward it.
void BaseBubble::OnLateUpdate()
{
    const Camera& camera = *Camera::Main();
    const SceneObject& eye = camera.Object();
    const Vec3 forward = eye.Rotation() * kForward;
    // Moves a point to a depth that can be projected. Between 1 and 24 it slides along its own
    // ray, so its place on the screen stays: at 12 the factor is 2. At 1 or less, or behind the
    // camera, projection would fail or flip sides, so it is pushed straight forward: -10 moves by
    // 34.
    const auto inView = [&](Vec3 point) {
        const float ahead = Dot(point - eye.Position(), forward);
        return ahead >= kNearest ? point
               : ahead > 1.0f    ? eye.Position() + (point - eye.Position()) * (kNearest / ahead)
                                 : point + forward * (kNearest - ahead);
    };

    // The end of this method shifts the object away from its car, so the true position must be
    // restored first. During a slide, the tween sets it instead.
    if (_target && _isTranslated)
        Object().SetPosition(_target->Position());
    const Vec3 car = Object().Position();
    Object().LookAt(eye.Position());
    // Read after LookAt, since turning the bubble swings its centre around the origin of the
    // object.
    const Vec3 centre = _transformJump->Position();
    const Vec3 seen = camera.WorldToScreen(inView(centre));
    const Vec3 middle = eye.Position() + forward * kNearest;
    // Measured at kNearest, the closest a bubble is drawn, so a farther one gets a little more
    // margin than it needs.
    const float pixelsPerUnit = camera.WorldToScreen(middle + eye.Rotation() * kUp).y - camera.WorldToScreen(middle).y;
    const float radius = _spriteRenderer->size.x * 0.5f * pixelsPerUnit;
    const Vec2 from = kInSightFrom * screen::Size() + radius;
    // On a very small screen the far limit could fall below the near one, and clamp needs them in
    // order.
    const Vec2 to = glm::max(from, kInSightTo * screen::Size() - radius);
    Vec2 kept = glm::clamp(Vec2(seen), from, to);
    // Bubbles closer than two radii would overlap. This one then moves above the other, but not
    // past the upper limit.
    if (_clearOf && _clearOf->Object().IsActive() && Distance(kept, _clearOf->_shownAt) < 2.0f * radius)
        kept.y = std::min(_clearOf->_shownAt.y + 2.0f * radius, to.y);
    _shownAt = kept;
    // Moves the object by the distance its centre has to go, so that the centre lands on the kept
    // point at the same depth.
    Object().SetPosition(car + camera.ScreenToWorld(kept, seen.z) - centre);
    Object().LookAt(eye.Position());

    float tail = _tailAngle;
    if (kept != Vec2(seen))
    {
        const Vec2 toCar = Vec2(camera.WorldToScreen(inView(car))) - kept;
        // 0 points straight down, and the angle grows toward the right: a car straight to the
        // right gives 90.
        tail = std::atan2(toCar.x, -toCar.y) * kRadToDeg;
    }
    _spriteRenderer->Object().SetLocalEuler({0, 0, tail});
}

void BaseBubble::ShowRewarded(const std::string& rewardedAdId, std::function<void()> onComplete)
{
    meta_offers::ShowRewarded(*this, rewardedAdId, std::move(onComplete));
}

// The first target is taken at once. A later one is reached by a slide of 0.3 seconds, and the
// bubble follows it when the slide is done.
void BaseBubble::Activate(SceneObject& target)
{
    _targetOld = std::exchange(_target, target);
    _isOn = true;
    _translateTarget.Kill();
    _isTranslated = !_targetOld;
    Object().SetPosition(_targetOld ? _targetOld->Position() : target.Position());
    if (_targetOld)
        _translateTarget =
            tween::Move(Object(), target.Position(), kSeconds).OnComplete([this] { _isTranslated = true; });
    Object().SetActive(true);
    // A shrink left running from Deactivate would switch the object off at its end.
    _activateTween.Kill();
    _activateTween = tween::Scale(*_transformActivate, 1.0f, kSeconds);
}

void BaseBubble::Deactivate()
{
    // Cleared before the shrink, so that a vanishing bubble takes no taps.
    _isOn = false;
    _activateTween.Kill();
    _activateTween =
        tween::Scale(*_transformActivate, 0.0f, kDeactivateSeconds).OnComplete([this] { Object().SetActive(false); });
}

// Show and Hide scale another node than Activate and Deactivate, so neither pair disturbs the
// other's state. A hidden bubble stays active.
void BaseBubble::Show()
{
    _isShow = true;
    tween::Scale(*_transformShow, 1.0f, kSeconds);
}

void BaseBubble::Hide()
{
    _isShow = false;
    tween::Scale(*_transformShow, 0.0f, kSeconds);
}

void CharacterBubble::Activate(SceneObject& target)
{
    BaseBubble::Activate(target);
    const std::vector<CharacterType> refused = DataObjectsCalculator::GetMetaCharactersLosed();
    _characterType = rng::Pick(refused);
    // Types beyond the last sprite use the last one: with 5 sprites, type 7 shows sprite 4.
    if (!_typeSprites.empty())
        _typeSpriteRenderer->material->mainTex = _typeSprites[Clamp(_characterType, 0, int(_typeSprites.size()) - 1)];
}

void CharacterBubble::OnShowRewaded()
{
    Grant(OBJECT_CHARACTER, _characterType);
}

// Unlike the character's bubble, this one sets no picture of what it offers.
void TruckBubble::Activate(SceneObject& target)
{
    BaseBubble::Activate(target);
    const std::vector<TruckType> refused = DataObjectsCalculator::GetMetaTrucksLosed();
    _truckType = rng::Pick(refused);
}

void TruckBubble::OnShowRewaded()
{
    Grant(OBJECT_TRUCK, _truckType);
}
