// The things a finger can work. Each is added to an object that already has its image.
#pragma once

#include "engine/event.hpp"
#include "engine/ui/canvas.hpp"

class Button final : public Component, public PointerHandler
{
public:
    Image& GetImage() const { return *Object().Get<Image>(); }

    // Not interactable, it is greyed; disabled, it only ignores the finger.
    bool IsInteractable() const { return _isInteractable; }

    void SetInteractable(bool interactable);

    Event<> onClick;

private:
    void OnAttach() override { GetImage().isHitTestable = true; }

    void OnDisable() override { GetImage().isPressed = false; }

    void OnPointerDown(Vec2) override { GetImage().isPressed = IsLive() && _isInteractable; }

    void OnPointerUp(Vec2) override { GetImage().isPressed = false; }

    void OnPointerClick() override;

    bool _isInteractable = true;
};

class Toggle final : public Component, public PointerHandler
{
public:
    bool IsOn() const { return _isOn; }

    void SetOn(bool on); // raises onValueChanged if that is a change

    Ref<SceneObject> mark; // active while it is on
    Event<bool> onValueChanged;

private:
    void OnPointerClick() override;

    bool _isOn = false;
};

// A progress bar; with a hit-testable image it can also be dragged.
class Slider final : public Component, public PointerHandler
{
public:
    float Value() const { return _value; }

    float MaxValue() const { return _max; }

    void SetValue(float value); // clamped; raises onValueChanged if that is a change
    void SetRange(float min, float max);

    void SetMaxValue(float max) { SetRange(_min, max); }

    Ref<Rect> fill;   // stretched across its parent as far as the value goes
    Ref<Rect> handle; // anchored at the value
    bool wholeNumbers = false;
    Event<float> onValueChanged;

private:
    void OnPointerDown(Vec2 pixel) override { OnPointerMove(pixel); }

    void OnPointerMove(Vec2 pixel) override;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
};

// Takes the keyboard from a tap on it until a tap elsewhere.
class TextField final : public Component, public PointerHandler
{
public:
    const std::string& Value() const { return _value; }

    void SetValue(std::string value);

    Ref<Text> label;
    Ref<SceneObject> placeholder; // active while it is empty
    std::size_t longest = 200;    // in bytes
    Event<const std::string&> onValueChanged;

private:
    void OnPointerClick() override { _hasFocus = true; }

    void OnDisable() override { _hasFocus = false; }

    void OnUpdate() override;

    std::string _value;
    bool _hasFocus = false;
};

// Lines its active children up from left to right.
class RowLayout final : public Component
{
public:
    void Arrange();

    float spacing = 0.0f;
    float alignment = 0.5f; // 0 packs them at the left edge, 1 at the right

private:
    void OnLateUpdate() override { Arrange(); }
};

// Lets a finger pull wide content, anchored and pivoted at its left, sideways through this rectangle.
class ScrollView final : public Component, public DragHandler
{
public:
    Ref<Rect> content;

private:
    void OnAttach() override { Object().Get<Rect>()->clipsChildren = true; }

    void OnDisable() override { _speed = 0.0f; }

    void OnDrag(Vec2 pixels) override;

    void OnDragEnd() override { _isHeld = false; }

    void OnLateUpdate() override;

    float _speed = 0.0f; // canvas units a frame
    bool _isHeld = false;
};
