#pragma once

#include "engine/scene/scene_object.hpp"

// Where a rectangle lies in its parent's. Anchors and the pivot are shares of a size, from the bottom left.
struct Placement
{
    Vec2 anchor{0.5f};
    Vec2 anchorMax = anchor; // apart from `anchor`, the rectangle stretches with its parent
    Vec2 at;                 // of the pivot, from the anchors
    Vec2 size;               // added to the span between the anchors
    Vec2 pivot{0.5f};
};

inline const Placement kFillParent{.anchor = Vec2{0.0f}, .anchorMax = Vec2{1.0f}};

// The rectangle of an interface object, in canvas units around the object's position. The object can be moved, turned
// and scaled like any other; its world coordinates are screen pixels.
class Rect final : public Component
{
public:
    explicit Rect(Placement placement = {}) : _placement(placement) {}

    Vec2 Size() const { return _size; }

    Vec2 Center() const { return (0.5f - _placement.pivot) * _size; }

    bool Contains(Vec2 pixel) const;

    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }

    void SetAnchoredPosition(Vec2 position);

    Vec2 SizeDelta() const { return _placement.size; }

    void SetSizeDelta(Vec2 size);

    Vec2 AnchorMin() const { return _placement.anchor; }

    Vec2 AnchorMax() const { return _placement.anchorMax; }

    void SetAnchors(Vec2 min, Vec2 max);

    // Follows the parent's rectangle, and has the children follow. Call it after re-parenting.
    void Fit();

    bool clipsChildren = false;

private:
    void OnAttach() override;

    Placement _placement;
    Vec2 _size;
    Vec2 _anchorPoint;
};

// A new child with a rectangle.
SceneObject& AddRect(SceneObject& parent, std::string name, Placement placement = kFillParent);
