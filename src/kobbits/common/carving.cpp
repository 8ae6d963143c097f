/*
 * Models the knife and makes sheets shade smoothly. AddKnife builds its mesh on the first call and
 * shares it with later knives. Facing works on its own copy of the sheet and returns it.
 */
#include "kobbits/common/carving.hpp"

#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/renderer.hpp"

namespace carving
{
namespace
{
Mesh Knife()
{
    const std::vector<Vec2> blade = {{-1.9f, 0.72f}, {-1.72f, 0.44f}, {-1.42f, 0.22f}, {-1.0f, 0.07f}, {-0.4f, 0.0f},
                                     {1.5f, 0.0f},   {1.6f, 0.1f},    {1.6f, 0.85f},   {-1.2f, 0.85f}};
    // White at the edge, half way to steel at a height of 0.3, and steel at 0.6.
    const auto honed = [](const Vertex& vertex) {
        return Lerp(palette::white, palette::steel, vertex.position.y / 0.6f);
    };
    const Mesh rivet = mesh::Ellipsoid({0.07f, 0.07f, 0.19f}, 8).Painted(palette::cream);
    const Mesh handle = mesh::RoundedBox({1.45f, 0.48f, 0.32f}, 0.15f, 3).Painted(palette::rose) +
                        rivet.Moved({-0.3f, 0.0f, 0.0f}) + rivet.Moved({0.3f, 0.0f, 0.0f});
    return mesh::Extrude(blade, 0.06f, 0.02f).Painted(honed) + handle.Moved({2.25f, 0.62f, 0.0f});
}
} // namespace

SceneObject& AddKnife(SceneObject& parent)
{
    static const MeshPtr knife = Share(Knife());
    return AddMesh(parent, "Knife", knife, materials::Glossy()).Object();
}

Mesh Facing(Mesh sheet, const std::function<Vec3(Vec3)>& normalAt)
{
    // The normals come first, because the loop below reads them to tell which way a triangle
    // should face.
    for (Vertex& vertex : sheet.vertices)
        vertex.normal = Normalized(normalAt(vertex.position));
    for (std::size_t i = 0; i < sheet.indices.size(); i += 3)
    {
        const auto corner = [&](std::size_t k) -> const Vertex& { return sheet.vertices[sheet.indices[i + k]]; };
        const Vec3 front = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Swapping two corners reverses the triangle. Corners (0,0,0), (1,0,0), (0,1,0) give a
        // front of (0,0,1); with a normal of (0,0,-1) the dot product is -1, so they are swapped.
        // Only the first corner's normal is tested.
        if (Dot(front, corner(0).normal) < 0.0f)
            std::swap(sheet.indices[i], sheet.indices[i + 1]);
    }
    return sheet;
}
} // namespace carving
