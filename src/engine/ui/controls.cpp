/*
 * Turns presses, drags and typed text into values, positions and events. The finger and outside
 * code go through the same setters, which store a value before they raise its event, so a listener
 * that sets the same value again causes no second event.
 */
#include "engine/ui/controls.hpp"

#include "engine/input/input.hpp"

namespace
{
// As many whole UTF-8 characters as fit in that many bytes.
std::string Shortened(const std::string& text, std::size_t bytes)
{
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to that character's
    // start: "aé" has 3 bytes, and cut at 2 it becomes "a".
    while (bytes > 0 && bytes < text.size() && (text[bytes] & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}
} // namespace

void Button::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    GetImage().isGreyed = !interactable;
}

void Button::OnPointerClick()
{
    if (IsLive() && _isInteractable)
        onClick.Raise();
}

void Toggle::SetOn(bool on)
{
    // Set even without a change, so that a mark assigned later can be brought into line.
    if (mark)
        mark->SetActive(on);
    if (std::exchange(_isOn, on) != on)
        onValueChanged.Raise(on);
}

void Toggle::OnPointerClick()
{
    if (IsLive())
        SetOn(!_isOn);
}

void Slider::SetValue(float value)
{
    // Rounding comes before clamping, so an end of the range that is not whole can still be
    // reached.
    value = Clamp(wholeNumbers ? std::nearbyint(value) : value, _min, _max);
    const float share = InverseLerp(_min, _max, value);
    if (fill)
        fill->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
    if (handle)
        handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (std::exchange(_value, value) != value)
        onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnPointerMove(Vec2 pixel)
{
    if (!IsLive())
        return;
    const Rect& rect = *Object().Get<Rect>();
    // The share is measured from the left edge whatever the pivot: 100 units right of the middle
    // of a 400 wide slider is 0.75.
    SetValue(Lerp(_min, _max, 0.5f + (Object().ToLocal({pixel, 0.0f}).x - rect.Center().x) / rect.Size().x));
}

void TextField::SetValue(std::string value)
{
    if (std::exchange(_value, value) != value)
        onValueChanged.Raise(_value);
}

void TextField::OnUpdate()
{
    // A press on the field itself drops the focus too; the click at its release brings it back.
    if (input::WasPressed())
        _hasFocus = false;
    if (_hasFocus && !input::TypedText().empty())
        SetValue(Shortened(_value + input::TypedText(), longest));
    if (_hasFocus && input::WasKeyPressed(Key::Backspace) && !_value.empty())
        SetValue(Shortened(_value, _value.size() - 1));
    label->text = _hasFocus ? _value + '|' : _value;
    if (placeholder)
        placeholder->SetActive(label->text.empty());
}

void RowLayout::Arrange()
{
    std::vector<Ref<Rect>> items;
    // Starts one gap short, as n items have n - 1 gaps: three of 100 with a spacing of 10 make
    // 320.
    float width = -spacing;
    for (const SceneObject* child : Object().Children())
        if (const Ref<Rect> rect = child->Get<Rect>(); rect && child->IsActiveSelf())
            width += items.emplace_back(rect)->Size().x + spacing;

    const Rect& row = *Object().Get<Rect>();
    float left = row.Center().x - row.Size().x / 2.0f + (row.Size().x - width) * alignment;
    for (const Ref<Rect>& item : items)
    {
        item->Object().SetLocalPosition({Vec2{left + item->Size().x / 2.0f, row.Center().y} - item->Center(), 0.0f});
        left += item->Size().x + spacing;
    }
}

void ScrollView::OnDrag(Vec2 pixels)
{
    _isHeld = true;
    _speed = pixels.x / Canvas::ScaleFactor();
}

void ScrollView::OnLateUpdate()
{
    constexpr float kGlide = 0.94f;
    const float hidden = std::max(0.0f, content->Size().x - Object().Get<Rect>()->Size().x);
    const Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({Clamp(at.x + _speed, -hidden, 0.0f), at.y});
    // After the release each frame keeps 94% of the speed, so 30 units a frame glide about 500
    // further.
    if (!_isHeld)
        _speed *= kGlide;
}
