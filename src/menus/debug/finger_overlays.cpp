/*
 * Moves a hand and a sparkling streak to wherever the finger is. Both layouts register as pointer
 * listeners in LayoutInit and take themselves off when destroyed. HandLayout eases towards the
 * finger and swaps an open image for a pressed one; TrailLayout turns the finger's position into a
 * point in front of the main camera.
 */
#include "menus/debug/finger_overlays.hpp"

#include "app/core_loop_module.hpp"
#include "core/input/input_module.hpp"
#include "engine/frame.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/trail.hpp"
#include "engine/ui/tweens.hpp"

namespace
{
// Passed both to add and to remove a listener, so the two calls must use the same name.
constexpr const char* kHandListener = "HandHelper";
constexpr const char* kTrailListener = "TrailHelper";
constexpr float kLiftedScale = 1.2f;
// At 60 frames a second each frame closes 12 / 60, a fifth of the gap.
constexpr float kFollowRate = 12.0f;
} // namespace

void HandLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    inputModule = Modules::InputModule;
    inputModule->AddPointerListener(*this, kHandListener);
    UpdateActiveState(Modules::CoreLoopModule->UseHelperHand);
}

void HandLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    OnDestroy();
}

void HandLayout::OnDestroy()
{
    // The exchange empties the field, so a second call, after ControllerDestroy has run this, does
    // nothing.
    if (const Ref<InputModule> input = std::exchange(inputModule, nullptr))
        input->RemovePointerListener(*this, kHandListener);
}

void HandLayout::PointerDown(Vec2 position)
{
    Image& openHand = *handObject->Get<Image>();
    openHand.color = transparentColor;
    ShowPressed(false);
    handHolder->SetLocalScale(kLiftedScale);
    handAppearAnimation = Sequence(*this)
                              .Append(tween::Scale(*handHolder, 1.0f, 0.15f))
                              .Join(tween::Tint(openHand, initialColor, 0.1f))
                              .AppendCallback([this] { ShowPressed(true); });
    handHolder->SetPosition({position, 0.0f});
}

void HandLayout::PointerStay(Vec2 position)
{
    handHolder->SetPosition(Lerp(handHolder->Position(), Vec3{position, 0.0f}, kFollowRate * frame::Delta()));
}

void HandLayout::PointerUp(Vec2)
{
    // After a tap shorter than the 0.15 second landing, the callback would otherwise still show
    // the pressed hand once the finger is up.
    handAppearAnimation.Kill();
    Image& openHand = *handObject->Get<Image>();
    openHand.color = initialColor;
    Sequence(*this).Append(tween::Scale(*handHolder, kLiftedScale, 0.35f)).Join(tween::Fade(openHand, 0.0f, 0.2f));
    ShowPressed(false);
}

void HandLayout::ShowPressed(bool pressed)
{
    handObjectPressed->SetActive(pressed);
    handObject->SetActive(!pressed);
}

void TrailLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    inputModule = Modules::InputModule;
    inputModule->AddPointerListener(*this, kTrailListener);
    PointerUp({});
}

void TrailLayout::OnDestroy()
{
    if (inputModule)
        inputModule->RemovePointerListener(*this, kTrailListener);
}

void TrailLayout::PointerDown(Vec2 position)
{
    if (!_isEnabled)
        return;
    _trailRenderer->Object().SetActive(false); // clears the old streak
    // Moved while hidden, so that the new streak starts at the finger.
    PointerStay(position);
    _trailRenderer->Object().SetActive(true);
    _trailRenderer->isEmitting = true;
    _particles->Play();
}

void TrailLayout::PointerStay(Vec2 position)
{
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenRay(position);
    // The distance grows as the view narrows, which keeps the streak at about the same size on
    // screen: 10 at 60 degrees, 20 at 30.
    _trailParent->SetPosition(ray.origin + ray.direction * (_distance * _startFov / camera.fieldOfView));
}

void TrailLayout::PointerUp(Vec2)
{
    _trailRenderer->isEmitting = false;
    _particles->Stop();
}
