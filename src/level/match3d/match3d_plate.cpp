/*
 * Keeps a list of wants and gathers matching fruit on a pile. A dragged or thrown fruit comes in
 * through OnTriggerEnter, a tapped one through SimulateFly. Both lower the want at once, before
 * the fruit lands, so fruit arriving close together cannot claim the same place. Wants and
 * callbacks have to be set before fruit arrives, since OnItemGetted is called without a check.
 */
#include "level/match3d/match3d_plate.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/vibro.hpp"
#include "core/layers.hpp"
#include "engine/math/rng.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>

namespace
{
constexpr Vec3 kClosedPush = kForward * -2.5f;
constexpr Vec3 kUnwantedPush = kForward * -1.5f;
constexpr float kTumble = 15.0f;
constexpr float kPileScale = 0.7f;

float Height(const Ref<Match3dFruit>& fruit)
{
    return fruit->Object().LocalPosition().y;
}
} // namespace

void Match3dPlate::InitSorting(KobbitType type, int count)
{
    // A count other than zero also marks the plate as a percent plate when an indicator is chosen.
    _needToSort = count;
    _typeSort = type;
    _indicatorPercent->InitNumber(type);
    listFruit = {{type, count}};
}

std::size_t Match3dPlate::OpenWant(const Match3dFruit& fruit) const
{
    // Full wants are skipped, so with two wants of one kind the second starts to fill when the
    // first is done.
    const auto isOpen = [&](const CollectingInfo& want) { return want.type == fruit._kobbitType && want.amount > 0; };
    return static_cast<std::size_t>(std::ranges::find_if(listFruit, isOpen) - listFruit.begin());
}

void Match3dPlate::OnTriggerEnter(Collider& other)
{
    const Ref<Match3dFruit> fruit = other.Object().Get<Match3dFruit>();
    // A taken fruit may touch the trigger again as it settles; being disabled, it is not counted
    // twice.
    if (!fruit || !fruit->IsEnabled())
        return;
    if (isEnable)
        FruitEnter(*fruit);
    else
        fruit->Reject(kClosedPush);
}

void Match3dPlate::OnTriggerExit(Collider& other)
{
    if (const Ref<Match3dFruit> fruit = other.Object().Get<Match3dFruit>())
        FruitExit(*fruit);
}

void Match3dPlate::FruitEnter(Match3dFruit& fruit)
{
    // The second test turns away a wanted fruit that merely rolled or was knocked in.
    if (!CheckFruit(fruit) || !fruit.IsMagnitig)
        return fruit.Reject(kUnwantedPush);

    // Looked up before the amount drops, because afterwards the same search could give another row
    // or none.
    const std::size_t want = OpenWant(fruit);
    --listFruit[want].amount;
    OnItemGetted();
    fruit.Take();
    tween::TurnInWorld(fruit.Object(), kUp * rng::Float(-90.0f, 90.0f), 0.5f);
    // The parent comes first, as the falling point is in the plate's local space.
    fruit.Object().SetParent(&Object());
    UpdateIndicator(want);
    // Here OnComplete can run while the last fruit is still moving, whereas SimulateFly waits for
    // the landing.
    CompleteIfFull();
    Vibro::Pulse(HapticType::MediumImpact);
    tween::LocalMove(fruit.Object(), GetFallingPoint(fruit), 0.5f).OnComplete([this, &fruit] {
        _fruits.push_back(fruit);
        fruit.Object().SetLayer(layers::FruitNonActive);
        DropOnPile(fruit);
    });
}

void Match3dPlate::SimulateFly(Match3dFruit& fruit)
{
    const std::size_t want = OpenWant(fruit);
    // With no open want the index is past the end and at() throws, so callers check CheckFruit
    // first.
    --listFruit.at(want).amount;
    SceneObject& object = fruit.Object();
    object.SetLayer(layers::FruitNonActive);
    fruit.Take();
    object.SetParent(&Object());
    _fruits.push_back(fruit);

    const Vec3 end = GetFallingPoint(fruit);
    Vec3 middle = (object.LocalPosition() + end) / 2.0f;
    // The midpoint keeps the starting height, so the fruit flies level before it drops: from (2,
    // 1, 0) to (0, 0.4, 0) it passes (1, 1, 0).
    middle.y = object.LocalPosition().y;
    // Shrinking for 0.1 and growing for 0.3 seconds ends together with the flight of 0.4.
    tween::Scale(object, fruit.StartScale() * 0.5f, 0.1f).OnComplete([&fruit] {
        tween::Scale(fruit.Object(), fruit.StartScale(), 0.3f).With(Ease::InCubic);
    });
    tween::LocalPath(object, {middle, end}, 0.4f, tween::PathKind::CatmullRom)
        .With(Ease::Linear)
        .OnComplete([this, &fruit, want] {
            DropOnPile(fruit);
            // Set after DropOnPile, which has just given the body back to physics.
            fruit._rigidBody->velocity = {0.0f, -0.3f, 0.0f};
            UpdateIndicator(want);
            OnItemGetted();
            CompleteIfFull();
        });
}

Vec3 Match3dPlate::GetFallingPoint(const Match3dFruit& fruit) const
{
    const Vec3 fall = fallPoint->LocalPosition();
    // With the fall point at 1.0, the plate at 0, the fruit at 0.6 and the pile's top at 0.5, the
    // first clamp gives 0.6 and the second lifts it to 0.7, clear of the pile.
    float y = Clamp(fruit.Object().LocalPosition().y, Object().LocalPosition().y + 0.15f, fall.y);
    if (!_fruits.empty())
        y = Clamp(y, Height(std::ranges::max(_fruits, {}, Height)) + 0.2f, fall.y);
    return {fall.x, y, fall.z};
}

void Match3dPlate::DropOnPile(Match3dFruit& fruit)
{
    AudioManager::PlaySound(SoundName::SadGrainFlyAfterTap);
    Rigidbody& body = *fruit._rigidBody;
    body.isKinematic = false;
    body.useGravity = true;
    body.AddTorque({rng::Float(-kTumble, kTumble), rng::Float(-kTumble, kTumble), rng::Float(-kTumble, kTumble)});
    tween::Scale(fruit.Object(), fruit.StartScale() * kPileScale, 0.3f);
}

void Match3dPlate::UpdateIndicator(std::size_t want)
{
    // With 8 needed and 5 left the label shows 37%, as the division rounds down.
    const int left = listFruit[want].amount;
    // In whole numbers, since in floats one of five comes to 19.99998 and would show 19%.
    if (_needToSort != 0)
        _indicatorPercent->UpdateNumber((_needToSort - left) * 100 / _needToSort);
    else
        _indicatorCollect->UpdateNumber(want, left);
}

void Match3dPlate::CompleteIfFull()
{
    // The callback is cleared before it runs, so it fires once and may itself set a new one. An
    // empty list of wants counts as full.
    if (OnComplete && std::ranges::all_of(listFruit, [](const CollectingInfo& want) { return want.amount <= 0; }))
        std::exchange(OnComplete, nullptr)();
}

Match3dIndicator& Match3dPlate::Indicator() const
{
    if (_needToSort != 0)
        return *_indicatorPercent;
    return *_indicatorCollect;
}

void Match3dPlate::EnableIndicator()
{
    if (_needToSort == 0)
        _indicatorCollect->InitNumbers(listFruit);
    Indicator().ShowIndicator();
}

void Match3dPlate::DisableIndicator()
{
    Indicator().HideIndicator();
}

void Match3dPlate::StartDance(Vec3 pos)
{
    Object().SetPosition(pos);
    // Sorted from the lowest up, the fruits hop by 0.15, 0.19, 0.23 and so on, so an upper one
    // rises further than the one beneath it.
    std::ranges::stable_sort(_fruits, {}, Height);
    tween::LocalMoveY(Object(), 0.12f, 0.4f).Relative().With(Ease::InSine).Loops(kEndless, Loop::Yoyo);
    tween::Turn(Object(), {0.0f, -360.0f, 0.0f}, 1.0f).With(Ease::Linear).Loops(kEndless, Loop::Incremental);

    float hop = 0.15f;
    for (const Ref<Match3dFruit>& fruit : _fruits)
    {
        // Physics would otherwise pull against the endless tweens.
        fruit->_rigidBody->isKinematic = true;
        tween::LocalMoveY(fruit->Object(), Height(fruit) + hop, 0.4f)
            .Delay(0.2f)
            .With(Ease::InOutSine)
            .Loops(kEndless, Loop::Yoyo);
        hop += 0.04f;
    }
}
