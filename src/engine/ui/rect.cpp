/*
 * Derives a rectangle's size and place from its parent's and tests pixels against it. Changes of
 * size or anchors go through Fit, which passes them down the tree.
 */
#include "engine/ui/rect.hpp"

bool Rect::Contains(Vec2 pixel) const
{
    // Seen straight on, so that a rectangle turned about y is as narrow as it looks.
    const Mat4& world = Object().WorldMatrix();
    const glm::mat2 toScreen{Vec2(world[0]), Vec2(world[1])};
    // Edge-on or scaled to nothing, it has no inverse and cannot be hit.
    if (std::abs(glm::determinant(toScreen)) < 1e-8f)
        return false;
    const Vec2 offset = glm::abs(glm::inverse(toScreen) * (pixel - Vec2(world[3])) - Center());
    return offset.x <= _size.x / 2.0f && offset.y <= _size.y / 2.0f;
}

void Rect::SetAnchoredPosition(Vec2 position)
{
    Object().SetLocalPosition({_anchorPoint + position, 0.0f});
}

void Rect::SetSizeDelta(Vec2 size)
{
    _placement.size = size;
    Fit();
}

void Rect::SetAnchors(Vec2 min, Vec2 max)
{
    _placement.anchor = min;
    _placement.anchorMax = max;
    Fit();
}

void Rect::Fit()
{
    const Ref<Rect> parent = Object().Parent() ? Object().Parent()->Get<Rect>() : nullptr;
    const Vec2 room = parent ? parent->_size : Vec2{};
    const Vec2 span = _placement.anchorMax - _placement.anchor;
    // Read before _anchorPoint changes, since it is measured from there; setting it again below
    // keeps the offset. In a parent 1000 wide, anchors 0 and 1 with a size of -100 give 900.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = (parent ? parent->Center() : Vec2{}) + (_placement.anchor + span * _placement.pivot - 0.5f) * room;
    _size = span * room + _placement.size;
    SetAnchoredPosition(position);
    for (const SceneObject* child : Object().Children())
        if (const Ref<Rect> rect = child->Get<Rect>())
            rect->Fit();
}

void Rect::OnAttach()
{
    // Must come before Fit, which reads the position back and carries it over to the real anchor
    // point.
    SetAnchoredPosition(_placement.at);
    Fit();
}

SceneObject& AddRect(SceneObject& parent, std::string name, Placement placement)
{
    return parent.AddChild(std::move(name)).Add<Rect>(placement).Object();
}
