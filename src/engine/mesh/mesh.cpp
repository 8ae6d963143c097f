/*
 * Edits meshes by value: the editing methods copy the mesh, change the copy and return it, so
 * calls can be chained and the source stays as it was. += is the exception and changes the mesh in
 * place. Share ends the chain by storing the result as constant, together with its bounds.
 */
#include "engine/mesh/mesh.hpp"

namespace
{
template <class Edit>
Mesh Edited(Mesh mesh, Edit edit)
{
    for (Vertex& vertex : mesh.vertices)
        edit(vertex);
    return mesh;
}
} // namespace

std::span<const std::uint32_t> Mesh::SubMesh(int index) const
{
    const std::size_t begin = index == 0 ? 0 : subMeshStarts[index - 1];
    const std::size_t end = index + 1 == SubMeshCount() ? indices.size() : subMeshStarts[index];
    return std::span(indices).subspan(begin, end - begin);
}

Bounds Mesh::ComputeBounds() const
{
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

float Mesh::Volume() const
{
    // Adds up signed tetrahedra between the origin and each triangle. Triangles facing away from
    // the origin count as positive, the others as negative, so what lies outside the mesh cancels.
    float sum = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        sum += Dot(vertices[indices[i]].position,
                   Cross(vertices[indices[i + 1]].position, vertices[indices[i + 2]].position));
    return sum / 6.0f;
}

Mesh Mesh::Transformed(const Mat4& matrix) const
{
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly:
    // doubling x turns (1, 1, 0) into (0.5, 1, 0) before it is normalised.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Mesh result = Edited(*this, [&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1.0f);
        vertex.normal = Normalized(forNormals * vertex.normal);
    });
    if (glm::determinant(linear) < 0.0f) // a mirror turns triangles inside out
        for (std::size_t i = 0; i < result.indices.size(); i += 3)
            std::swap(result.indices[i], result.indices[i + 1]);
    return result;
}

Mesh Mesh::Ringed(int count) const
{
    Mesh ring;
    for (int i = 0; i < count; ++i)
        ring += Turned({0.0f, 360.0f * float(i) / float(count), 0.0f});
    return ring;
}

Mesh Mesh::Deformed(const std::function<Vec3(Vec3)>& move) const
{
    return Edited(*this, [&](Vertex& vertex) {
        constexpr float kStep = 0.002f;
        // Two small steps along the surface, at right angles to each other, are moved as well; the
        // cross of what becomes of them is the new normal. An almost vertical normal takes kRight,
        // as its cross with kUp would nearly vanish.
        const Vec3 across = Normalized(Cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight)) * kStep;
        const Vec3 along = Cross(vertex.normal, across);
        const Vec3 p = vertex.position;
        vertex.position = move(p);
        vertex.normal = Normalized(Cross(move(p + across) - move(p - across), move(p + along) - move(p - along)));
    });
}

Mesh Mesh::Bent(float degreesPerUnit) const
{
    if (degreesPerUnit == 0.0f)
        return *this;
    // The y axis is wound onto a circle of this radius about (radius, 0). At 90 degrees per unit
    // the radius is 0.637, and (0, 1, 0) lands on (0.637, 0.637, 0).
    const float radius = kRadToDeg / degreesPerUnit;
    return Deformed([radius](Vec3 p) {
        const float angle = p.y / radius;
        return Vec3{radius - (radius - p.x) * std::cos(angle), (radius - p.x) * std::sin(angle), p.z};
    });
}

Mesh Mesh::Painted(Color color) const
{
    return Edited(*this, [color](Vertex& vertex) { vertex.color = color; });
}

Mesh Mesh::Painted(const std::function<Color(const Vertex&)>& paint) const
{
    return Edited(*this, [&](Vertex& vertex) { vertex.color = paint(vertex); });
}

Mesh Mesh::WithDecal(Vec2 center, float size) const
{
    return Edited(*this, [&](Vertex& vertex) {
        vertex.uv = (Vec2(vertex.position) - center) / size + 0.5f;
        vertex.textured = vertex.normal.z < -0.01f ? 1.0f : 0.0f;
    });
}

Mesh Mesh::Untextured() const
{
    return Edited(*this, [](Vertex& vertex) { vertex.textured = 0.0f; });
}

Mesh& Mesh::operator+=(const Mesh& other)
{
    // Taken before the insert, to shift the other mesh's indices past the vertices already here.
    // Its sub-mesh starts are not carried over.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(base + index);
    return *this;
}

MeshPtr Share(Mesh mesh)
{
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    const Bounds bounds = mesh.ComputeBounds();
    return std::make_shared<const SharedMesh>(SharedMesh{std::move(mesh), bounds});
}
