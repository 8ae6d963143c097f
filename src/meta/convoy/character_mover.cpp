/*
 * Places one slot of the convoy on the track and switches the truck and rider it shows. A position
 * comes from the slot's start offset plus the convoy's shared way value, so SetWayPointOffset has
 * to run before MoveForward and GetAngle. Showing a model picks it from the slot's list and hides
 * the others, and the last animation is remembered for a rider who is shown later.
 */
#include "meta/convoy/character_mover.hpp"

#include <algorithm>

namespace
{
constexpr float kCarScale = 4.0f;
constexpr float kShowSeconds = 1.5f;
constexpr float kTurnSeconds = 0.4f;

// The model of that type, or else the first.
template <class Model, class Type>
Ref<Model> Choose(const std::vector<Ref<Model>>& models, Type Model::*field, Type type)
{
    const auto found = std::ranges::find_if(models, [&](const Ref<Model>& model) { return *model.*field == type; });
    // A type without a model falls back to the first one, and an empty list gives an empty
    // reference.
    return found != models.end() ? *found : models.empty() ? Ref<Model>() : models.front();
}

// With `shown` left empty no model matches, so the whole list is hidden.
template <class Model>
void ShowOnly(const std::vector<Ref<Model>>& models, Ref<Model> shown = {})
{
    for (const Ref<Model>& model : models)
        model->Object().SetActive(model == shown);
}

void GrowIn(SceneObject& object, float from, float to, SceneObject& burst)
{
    object.SetLocalScale(from);
    tween::Scale(object, to, kShowSeconds).With(Ease::OutExpo);
    burst.SetActive(true);
}
} // namespace

void CharacterMover::SetWayPointOffset(int start, int end)
{
    startWayPointOffset = start;
    endWayPointOffset = end;
}

float CharacterMover::GetAngle(std::span<const WayPointInfo> wayPoints, float wayValue) const
{
    const int index = int(float(startWayPointOffset) + wayValue), last = int(wayPoints.size()) - 1;
    // From the last way point on, the final two points are used, so the slope stays that of the
    // last step instead of dropping to zero.
    const Vec3 step = wayPoints[Clamp(index + 1, 0, last)].Position - wayPoints[Clamp(index, 0, last - 1)].Position;
    return std::atan2(step.y, Length(Vec2{step.x, step.z})) * kRadToDeg;
}

void CharacterMover::MoveForward(std::span<const WayPointInfo> wayPoints, float wayValue)
{
    const float place = float(startWayPointOffset) + wayValue;
    const int index = int(place), count = int(wayPoints.size());
    // With 100 way points and 5 slots, the front slot has offsets 12 and 0 and may reach index 99,
    // while the last has 0 and 12 and may reach 88.
    const int last = Clamp(count - endWayPointOffset, 0, count - 1), first = std::min(startWayPointOffset, last);
    const int behind = Clamp(index, first, last), ahead = Clamp(behind + 1, first, last);
    // At place 14.25 the pose is a quarter of the way from point 14 to point 15. At the limit both
    // indices are equal, so the share no longer matters.
    const float share = wayValue < 0.0f ? 0.0f : place - float(index);
    Object().SetPosition(Lerp(wayPoints[behind].Position, wayPoints[ahead].Position, share));
    Object().SetRotation(Lerp(wayPoints[behind].Rotation, wayPoints[ahead].Rotation, share));
}

void CharacterMover::SetActiveTruck(bool value, ::TruckType truckType, bool isShowAnim)
{
    IsActiveTruck = value;
    if (!value)
    {
        Object().SetActive(false);
        return ShowOnly(_trucks);
    }
    TruckType = truckType;
    if (Object().IsActiveSelf())
        return;
    Object().SetActive(true);
    if (isShowAnim)
        GrowIn(Object(), 0.1f, kCarScale, *_showTruckObject);
    else
        Object().SetLocalScale(kCarScale);
    _truck = Choose(_trucks, &Truck::_truckType, truckType);
    ShowOnly(_trucks, _truck);
}

void CharacterMover::SetActiveCharacter(bool value, ::CharacterType characterType, bool isShowAnim)
{
    IsActiveCharacter = value;
    if (!value)
    {
        _charactersRoot->SetActive(false);
        return ShowOnly(_characters);
    }
    CharacterType = characterType;
    if (_charactersRoot->IsActiveSelf())
        return;
    _charactersRoot->SetActive(true);
    _character = Choose(_characters, &Character::_characterType, characterType);
    ShowOnly(_characters, _character);
    if (!_character)
        return;
    if (isShowAnim)
        GrowIn(*_charactersRoot, 0.01f, 1.0f, *_showCharacterObject);
    else
        _charactersRoot->SetLocalScale(1.0f);
    // A newly chosen rider has not been given the current pose yet, so the remembered one is
    // applied again.
    SetAnimation(_characterAnimation);
}

void CharacterMover::SetAnimation(CharacterAnimation animation)
{
    _characterAnimation = animation;
    if (!_character)
        return;
    _character->_animator->SetInt("State", int(animation));
    if (animation != CharacterAnimation::Forward && animation != CharacterAnimation::Back)
        return;
    const Vec3 facing{0.0f, animation == CharacterAnimation::Back ? 180.0f : 0.0f, 0.0f};
    // A turn still under way is ended first, or two tweens would write the same rotation.
    _rotateCharacterTween.Kill();
    _rotateCharacterTween = tween::LocalRotate(_character->Object(), facing, kTurnSeconds).With(Ease::InOutBack);
}
