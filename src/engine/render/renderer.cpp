/*
 * Lets scene objects put themselves on a camera's draw list. Enabled renderers register themselves
 * in a live set; Submit adds draw items with a matrix, tint and order, and WorldBounds tells where
 * the object is. Items hold plain pointers to mesh and material, so those must outlive the
 * drawing. Portrait does the same for a model without a scene.
 */
#include "engine/render/renderer.hpp"

#include "engine/mesh/shapes.hpp"
#include "engine/scene/live_set.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace
{
// Blended items sort by order before depth, so shadows go under those of order 0.
constexpr int kShadowOrder = -10;

Bounds Around(Vec3 center, float radius)
{
    return {center - radius, center + radius};
}
} // namespace

const MeshPtr& UnitQuad()
{
    static const MeshPtr quad = Share(mesh::Quad({1.0f, 1.0f}));
    return quad;
}

void Renderer::OnEnable()
{
    LiveSet<Renderer>::Add(this);
}

void Renderer::OnDisable()
{
    LiveSet<Renderer>::Remove(this);
}

Material& MeshRenderer::OwnMaterial()
{
    // A shared material is copied first; a sole owner gets its own back uncopied.
    if (material.use_count() > 1)
        material = Share(*material);
    return *material;
}

Bounds MeshRenderer::WorldBounds() const
{
    return mesh->bounds.Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) const
{
    const Mat4 matrix = Object().DrawMatrix();
    const SharedMesh& shown = farMesh && Distance(Vec3(matrix[3]), list.eyePosition) > farDistance ? *farMesh : *mesh;
    for (int part = 0; part < shown.SubMeshCount(); ++part)
    {
        const MaterialPtr& look = part > 0 && secondMaterial ? secondMaterial : material;
        list.Add(
            {.mesh = &shown, .material = look.get(), .matrix = matrix, .tint = color, .subMesh = part, .order = order});
    }
}

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 extent)
    : SpriteRenderer(Share(Material{.shading = Shading::Unlit, .mainTex = std::move(picture)}), extent)
{}

Bounds SpriteRenderer::WorldBounds() const
{
    // Half the diagonal reaches the corners however the sprite turns: 3 by 4 gives 2.5.
    return Around(Object().Position(), Length(size * Vec2(Object().WorldScale())) / 2.0f);
}

void SpriteRenderer::Submit(DrawList& list) const
{
    const Mat4 own = Object().DrawMatrix();
    const Mat4 pose = facesCamera ? Compose(own[3], list.eyeRotation, Object().WorldScale()) : own;
    list.Add({.mesh = UnitQuad().get(),
              .material = material.get(),
              .matrix = pose * Compose(kZero, {}, {size, 1.0f}),
              .tint = color,
              .order = order});
}

Bounds BlobShadow::WorldBounds() const
{
    return Around(Object().Position() - normal * drop, radius * std::abs(Object().WorldScale().x));
}

void BlobShadow::Submit(DrawList& list) const
{
    static const Material spot{.shading = Shading::Unlit, .mainTex = PaintTexture(64, [](Brush& brush) {
                                                              brush.Fill(Length(brush.p) - 0.72f, Rgb(0x4A2A6D, 0.24f),
                                                                         0.24f);
                                                          })};
    // Raised 0.015 off the ground, or the two would fight over the same depth.
    const Vec3 center = Vec3(Object().DrawMatrix()[3]) - normal * (drop - 0.015f);
    const Vec3 size{2.0f * radius * Object().WorldScale().x};
    list.Add({.mesh = UnitQuad().get(),
              .material = &spot,
              .matrix = Compose(center, FromToRotation(-kForward, normal), size),
              .tint = color,
              .order = kShadowOrder});
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position)
{
    return parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

TexturePtr Portrait(std::function<MeshPtr()> model, MaterialPtr material, Vec3 degrees, int size)
{
    const auto render = [model, material, degrees, mesh = MeshPtr()](DrawList& list) mutable {
        // The closure keeps the mesh alive, because the list holds a plain pointer that is still
        // read after this returns.
        mesh = model();
        // The right-hand factor acts first: the model turns about y, then tips.
        const Mat4 turn = Compose(kZero, Euler(degrees.x, 0.0f, degrees.z) * Euler(0.0f, degrees.y, 0.0f));
        const Bounds bounds = mesh->Transformed(turn).ComputeBounds();
        // Extents of 1 and 2 give 2.08, the larger one plus a 4% margin; one value for both axes
        // keeps the proportions.
        const float half = std::max(bounds.Extents().x, bounds.Extents().y) * 1.04f;
        // The extra 0.1 keeps the depth range from being empty for a flat model.
        const float depth = bounds.Extents().z + 0.1f;
        list.Add({.mesh = mesh.get(), .material = material.get(), .matrix = turn});
        return View{Compose(-bounds.Center()), glm::ortho(-half, half, -half, half, -depth, depth)};
    };
    return std::make_shared<Texture>(Texture{.width = size, .height = size, .render = render});
}
