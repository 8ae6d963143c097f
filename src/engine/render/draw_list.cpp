/*
 * Collects draw items for one point of view, fixed at construction. Collect drops a renderer whose
 * bounds lie outside the view, then notes its order and distance and calls Submit; Add and
 * SetBackdrop stamp those onto whatever the renderer hands over. Items share ownership of their
 * mesh but point at material and texture, which must outlive the list.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/renderer.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

DrawList::DrawList(Vec3 eyePosition, Quat eyeRotation, const Mat4& projection)
    : _eyePosition(eyePosition), _eyeRotation(eyeRotation),
      _view(Compose(kZero, Inverse(eyeRotation)) * Compose(-eyePosition)), _projection(projection)
{
    // A point is inside when its dot product with all six planes is at least 0; each axis gives a
    // facing pair.
    const Mat4 rows = glm::transpose(_projection * _view);
    for (int axis = 0; axis < 3; ++axis)
    {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

void DrawList::Add(MeshPtr mesh, const Material& material, const Mat4& matrix, Color tint, int subMesh,
                   const Texture* texture)
{
    Color color = material.color * tint;
    // The tint's alpha and the material's multiply: 0.5 and 0.5 leave 0.25. Items that come to 0
    // are dropped below.
    color.a = Clamp01(color.a * material.alpha);
    if (!mesh || mesh->indices.empty() || color.a == 0.0f)
        return;
    _items.push_back({std::move(mesh), subMesh, &material, texture ? texture : material.texture.get(), matrix, color,
                      _drawOrder, _distance});
}

void DrawList::SetBackdrop(const Material& material)
{
    // The highest order wins, and among equals the latest.
    if (_backdrop && _drawOrder < _backdropOrder)
        return;
    _backdrop = &material;
    _backdropOrder = _drawOrder;
}

void DrawList::Collect(Renderer& renderer)
{
    const Mat4 matrix = renderer.Object().DrawMatrix();
    const Bounds local = renderer.LocalBounds();
    Vec3 center = matrix[3];
    // Empty bounds cannot be tested, so such a renderer is always submitted, with its origin as
    // the centre.
    if (!local.IsEmpty())
    {
        const Bounds bounds = local.Transformed(matrix);
        if (!Sees(bounds))
            return;
        center = bounds.Center();
    }
    // Both must be set before Submit, whose calls to Add read them.
    _drawOrder = renderer.drawOrder;
    // Depth along the view's z axis, not the straight-line distance to the eye.
    _distance = (_view * Vec4(center, 1.0f)).z;
    renderer.Submit(*this, matrix);
}

bool DrawList::Sees(const Bounds& bounds) const
{
    const Vec4 center{bounds.Center(), 1.0f};
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + Dot(glm::abs(Vec3(plane)), extents) >= 0.0f;
    });
}

const MeshPtr& UnitQuad()
{
    static const MeshPtr quad = [] {
        Mesh mesh;
        // The corners go from bottom left by way of top left; the two triangles share the diagonal
        // from 0 to 2.
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            mesh.vertices.push_back({{uv - 0.5f, 0.0f}, -kForward, uv});
        mesh.indices = {0, 1, 2, 0, 2, 3};
        return Share(std::move(mesh));
    }();
    return quad;
}
