#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene_object.hpp"

// Something that a camera can see.
class Renderer : public Component
{
public:
    // Valid while inactive too.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawList& list) const = 0;

    Color color; // multiplies the material's, without breaking a batch
    int order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MeshRenderer final : public Renderer
{
public:
    MeshRenderer(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)), material(std::move(look)) {}

    // Stops sharing: changes to the result show on this renderer only.
    Material& OwnMaterial();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    MeshPtr mesh;
    MaterialPtr material;
    MaterialPtr secondMaterial; // for further sub-meshes

    // From this distance on, the simpler mesh is drawn if there is one.
    MeshPtr farMesh;
    float farDistance = 0.0f;
};

// A flat picture in the object's x and y, visible from both sides.
class SpriteRenderer final : public Renderer
{
public:
    SpriteRenderer(TexturePtr picture, Vec2 extent);

    SpriteRenderer(MaterialPtr look, Vec2 extent) : material(std::move(look)), size(extent) {}

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    MaterialPtr material;
    Vec2 size;
    bool facesCamera = false;
};

// A soft dark spot, level with the world however its object turns.
class BlobShadow final : public Renderer
{
public:
    BlobShadow(float spotRadius, float below) : radius(spotRadius), drop(below) {}

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    float radius;
    float drop;        // how far under the object it lies
    Vec3 normal = kUp; // of the ground
};

// A new child that shows a mesh.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vec3 position = {});

// A picture of a model against a clear background. The model is turned by the angles and fills the picture.
TexturePtr Portrait(std::function<MeshPtr()> model, MaterialPtr material, Vec3 degrees, int size = 256);
