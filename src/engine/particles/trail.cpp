/*
 * Lays a queue of points behind a moving object, oldest first, and builds a strip of triangles
 * from them for each draw list. The late update drops old points and adds the present one. Submit
 * works out fading and tapering afresh from the time each point was laid.
 */
#include "engine/particles/trail.hpp"

#include "engine/frame.hpp"

void Trail::ContinueFrom(const Trail& other)
{
    // They overlap by a stretch, or a notch would open on the outside of a bend.
    for (std::size_t back = 1; back <= std::min<std::size_t>(2, other._points.size()); ++back)
    {
        // Going backwards while pushing to the front keeps the order: from A, B, C this takes C,
        // then B, and leaves B, C ahead of its own points. Each keeps its birth time, so it fades
        // at its own age.
        Point& joint = _points.emplace_front(other._points[other._points.size() - back]);
        joint.color = color.WithAlpha(joint.color.a);
    }
}

void Trail::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateUpdate()
{
    // Runs even when nothing is being laid, so that a stopped ribbon still dies away.
    while (!_points.empty() && frame::Time() - _points.front().bornAt > seconds)
        _points.pop_front();
    if (!isEmitting)
        return;
    // The newest point moves with the object until it is far enough from the one before to stay.
    if (_points.size() >= 2 && Distance(_points.back().position, _points[_points.size() - 2].position) < spacing)
        _points.pop_back();
    // With a spacing of 0.1, a newest point 0.06 from the one before is replaced here; at 0.12 it
    // stays and this one follows it.
    _points.push_back({Object().DrawMatrix()[3], color, width, frame::Time()});
}

Bounds Trail::WorldBounds() const
{
    Bounds bounds;
    for (const Point& point : _points)
        bounds.Include(Bounds{point.position - point.width, point.position + point.width});
    return bounds;
}

void Trail::Submit(DrawList& list) const
{
    static const Material ribbonLook{.shading = Shading::Unlit};
    if (_points.size() < 2)
        return;
    Mesh ribbon;
    for (std::uint32_t i = 0; i < _points.size(); ++i)
    {
        const Point& point = _points[i];
        // The direction runs from the point before to the point after; either end uses itself for
        // the missing neighbour.
        const Vec3 along =
            _points[std::min<std::size_t>(i + 1, _points.size() - 1)].position - _points[i ? i - 1 : 0].position;
        const float left = 1.0f - Clamp01((frame::Time() - point.bornAt) / seconds);
        const Vec3 across = Normalized(Cross(along, liesFlat ? kUp : list.eyePosition - point.position));
        // Opacity holds until the last third of the life: with 0.2 left, it is 0.6 of the point's
        // own.
        const Color tone = point.color.WithAlpha(point.color.a * Clamp01(left * 3.0f));
        for (const float side : {-0.5f, 0.5f})
            ribbon.vertices.push_back(
                {.position = point.position + across * (side * point.width * (tapers ? left : 1.0f)), .color = tone});
        // Point i owns vertices 2i and 2i + 1, so i = 1 joins the first two pairs with triangles
        // 0, 1, 2 and 1, 3, 2.
        if (i > 0)
            ribbon.indices.insert(ribbon.indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    // The list gets a bare pointer, so this member has to keep the mesh alive.
    _ribbon = Share(std::move(ribbon));
    list.Add({.mesh = _ribbon.get(), .material = &ribbonLook, .order = order});
}
