#pragma once

#include "engine/ui/graphics.hpp"

// The root of an interface tree. It covers the screen and is always 1215 units wide: 1620 high at 3:4, 2700 at 9:20.
// Its world coordinates are screen pixels.
class Canvas final : public Component
{
public:
    static constexpr float kWidth = 1215.0f;

    // Pixels per canvas unit.
    static float ScaleFactor();

    // Follows the size of the screen.
    void Fit();

    int order = 0; // higher is drawn later and hit first

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _fittedTo;
};

// For a component that hears of presses on its object's graphic, or on one below it that has no nearer handler.
// The release goes to the handlers that took the press.
class PointerHandler
{
public:
    virtual void OnPointerDown(Vec2) {}

    virtual void OnPointerMove(Vec2) {}

    virtual void OnPointerUp(Vec2) {}

    virtual void OnPointerClick() {} // released over the same object, and not dragged away by a DragHandler

protected:
    ~PointerHandler() = default;
};

// For a component that takes over a press below it once the finger moves.
class DragHandler
{
public:
    virtual void OnDrag(Vec2 pixels) = 0; // every frame, with the movement since the last
    virtual void OnDragEnd() = 0;

protected:
    ~DragHandler() = default;
};

namespace ui
{
// The topmost hit-testable graphic there, even one of alpha 0.
Ref<Graphic> HitTest(Vec2 pixel);

// Whether the primary pointer is, or last was, over such a graphic.
bool IsPointerOverInterface();

// The graphics that a player can see, from back to front.
std::vector<Ref<Graphic>> VisibleGraphics();

// For the frame loop and the renderer.
void DispatchPointer();
void Gather(DrawList& list);
} // namespace ui
