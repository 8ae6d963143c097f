#include "engine/render/renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace
{
constexpr Color kShadowColor = Rgb(0x3B2A6D, 0.24f);

std::list<Renderer*> renderers;

Vec3 ScaleOf(const Mat4& matrix)
{
    return {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
}

const MaterialPtr& ShadowMaterial()
{
    const auto disc = [](float u, float v) {
        return Color{}.WithAlpha(SmoothStep(0.5f, 0.26f, Length(Vec2{u, v} - 0.5f)));
    };
    static const MaterialPtr material = Share(Material{
        .kind = MaterialKind::Alpha, .texture = ShadeTexture(64, 64, disc, {.mipmaps = false}), .decal = true});
    return material;
}
} // namespace

Renderer::Renderer() : _entry(renderers.insert(renderers.end(), this)) {}

Renderer::~Renderer()
{
    renderers.erase(_entry);
}

const std::list<Renderer*>& Renderer::All()
{
    return renderers;
}

void Renderer::SetMaterial(MaterialPtr material, int index)
{
    if (index >= MaterialCount())
        _slots.resize(index + 1);
    if (_slots.at(index).material != material)
        _slots[index] = {std::move(material)};
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& materials)
{
    _slots.clear();
    for (const MaterialPtr& material : materials)
        _slots.push_back({material});
}

const MaterialPtr& Renderer::OwnMaterial(int index)
{
    Slot& slot = _slots.at(index);
    if (!slot.isOwn)
        slot = {Share(slot.material ? *slot.material : Material{}), true};
    return slot.material;
}

Bounds Renderer::WorldBounds() const
{
    const Bounds local = LocalBounds();
    return local.IsEmpty() ? local : local.Transformed(Object().WorldMatrix());
}

void Renderer::SubmitMesh(DrawList& list, const MeshPtr& mesh, const Mat4& matrix) const
{
    if (!mesh || _slots.empty())
        return;
    for (int subMesh = 0; subMesh <= static_cast<int>(mesh->subMeshStarts.size()); ++subMesh)
        if (const MaterialPtr& material = SharedMaterial(std::min(subMesh, MaterialCount() - 1)))
            list.Add(mesh, *material, matrix, tint, subMesh);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh))
{
    static const MaterialPtr plain = Share(Material{});
    SetMaterial(material ? std::move(material) : plain);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials) : _mesh(std::move(mesh))
{
    SetMaterials(materials);
}

void MeshRenderer::SetMesh(MeshPtr mesh)
{
    _mesh = std::move(mesh);
    _editable = nullptr;
    _shaped = nullptr;
    _bounds.reset();
}

// The graphics card's copies are found by address, so each edit moves the data to a new one.
Mesh& MeshRenderer::EditMesh()
{
    _shaped = nullptr;
    auto edited = std::make_shared<Mesh>();
    if (_editable && _mesh.use_count() == 1)
        *edited = std::move(*_editable);
    else if (_mesh)
        *edited = *_mesh;
    SetMesh(edited);
    _editable = edited.get();
    return *edited;
}

float MeshRenderer::BlendShapeWeight(int index) const
{
    return index < std::ssize(_weights) ? _weights.at(index) : 0.0f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (weight == BlendShapeWeight(index))
        return;
    if (index >= std::ssize(_weights))
        _weights.resize(index + 1);
    _weights[index] = weight;
    _shaped = nullptr;
    _bounds.reset();
}

const MeshPtr& MeshRenderer::ShapedMesh() const
{
    if (!_mesh || _weights.empty())
        return _mesh;
    if (_shaped)
        return _shaped;

    Mesh shaped{_mesh->vertices, _mesh->indices, _mesh->subMeshStarts};
    for (int index = 0; index < std::ssize(_mesh->blendShapes); ++index)
    {
        const BlendShape& shape = _mesh->blendShapes[index];
        const float share = BlendShapeWeight(index) / 100.0f;
        for (std::size_t i = 0; i < shape.positions.size(); ++i)
            shaped.vertices.at(i).position += shape.positions[i] * share;
        for (std::size_t i = 0; i < shape.normals.size(); ++i)
            shaped.vertices.at(i).normal += shape.normals[i] * share;
    }
    return _shaped = Share(std::move(shaped));
}

Bounds MeshRenderer::LocalBounds() const
{
    if (!_bounds)
        _bounds = _mesh ? ShapedMesh()->ComputeBounds() : Bounds{};
    return *_bounds;
}

void MeshRenderer::Submit(DrawList& list, const Mat4& matrix)
{
    SubmitMesh(list, ShapedMesh(), matrix);
}

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 pictureSize) : sprite(std::move(picture)), size(pictureSize)
{
    static const MaterialPtr plain = Share(Material{.kind = MaterialKind::Alpha});
    SetMaterial(plain);
}

const MaterialPtr& SpriteRenderer::DecalMaterial()
{
    static const MaterialPtr material = Share(Material{.kind = MaterialKind::Alpha, .decal = true});
    return material;
}

Mat4 SpriteRenderer::Rectangle() const
{
    return Compose({(0.5f - pivot) * size, 0.0f}, {}, {size, 1.0f});
}

Bounds SpriteRenderer::LocalBounds() const
{
    const Bounds bounds = shape ? shape->ComputeBounds() : UnitQuad()->ComputeBounds().Transformed(Rectangle());
    if (!billboard)
        return bounds;
    const Vec3 reach{Length(bounds.Center()) + Length(bounds.Extents())};
    return {-reach, reach};
}

void SpriteRenderer::Submit(DrawList& list, const Mat4& matrix)
{
    if (!sprite || !SharedMaterial())
        return;
    Mat4 pose = matrix;
    if (billboard)
        pose = Compose(matrix[3], list.EyeRotation() * Euler(0.0f, 0.0f, Object().LocalEuler().z), ScaleOf(matrix));
    list.Add(shape ? shape : UnitQuad(), *SharedMaterial(), shape ? pose : pose * Rectangle(), tint, 0, sprite.get());
}

BlobShadow::BlobShadow(float radius, Vec3 worldOffset) : radii(radius), offset(worldOffset)
{
    tint = kShadowColor;
    SetMaterial(ShadowMaterial());
}

void BlobShadow::Submit(DrawList& list, const Mat4& matrix)
{
    constexpr float kSpan = 2.4f; // the soft edge reaches a little past the radius

    const Vec3 scales = ScaleOf(matrix);
    const float scale = std::max({scales.x, scales.y, scales.z});
    Vec3 place = Vec3(matrix[3]) + offset * scale;
    float strength = 1.0f;
    if (groundHeight)
    {
        const float height = matrix[3].y - *groundHeight;
        strength = height < 0.0f ? 0.0f : InverseLerp(fadeHeight, 0.0f, height);
        place.y = *groundHeight;
    }
    const Quat facing = facesCamera ? list.EyeRotation() : Euler(90.0f, 0.0f, 0.0f);
    const Vec2 span = radii * (kSpan * scale * Lerp(0.6f, 1.0f, strength));
    list.Add(UnitQuad(), *SharedMaterial(), Compose(place, facing, {span, 1.0f}), tint.WithAlpha(tint.a * strength));
}

BackdropRenderer::BackdropRenderer(MaterialPtr material)
{
    SetMaterial(std::move(material));
}

void BackdropRenderer::Submit(DrawList& list, const Mat4&)
{
    if (SharedMaterial())
        list.SetBackdrop(*SharedMaterial());
}
