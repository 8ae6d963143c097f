// The components that make an object visible. SetEnabled(false) hides one.
#pragma once

#include "engine/mesh/mesh.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

#include <list>

class DrawList;

class Renderer : public Component
{
public:
    Renderer();
    ~Renderer() override;

    // Active or not, oldest first.
    static const std::list<Renderer*>& All();

    // Multiplies the colours of this renderer alone, and is cheaper than a material of its own.
    Color tint;

    // Among see-through things a higher order is drawn later, whatever the distances.
    int drawOrder = 0;

    // One material for each sub-mesh; the last one serves any further sub-meshes.
    int MaterialCount() const { return static_cast<int>(_slots.size()); }

    const MaterialPtr& SharedMaterial(int index = 0) const { return _slots.at(index).material; }

    void SetMaterial(MaterialPtr material, int index = 0);
    void SetMaterials(const std::vector<MaterialPtr>& materials);

    // A copy for this renderer alone, made at the first call after SetMaterial. It keeps the name.
    const MaterialPtr& OwnMaterial(int index = 0);

    // Valid while inactive too. A renderer without bounds is never culled.
    virtual Bounds LocalBounds() const { return {}; }

    Bounds WorldBounds() const;

    // Adds what is to be drawn, and changes no game state. `matrix` is where the object is drawn.
    virtual void Submit(DrawList& list, const Mat4& matrix) = 0;

protected:
    // Adds every sub-mesh with its material and the tint.
    void SubmitMesh(DrawList& list, const MeshPtr& mesh, const Mat4& matrix) const;

private:
    struct Slot
    {
        MaterialPtr material;
        bool isOwn = false;
    };

    std::vector<Slot> _slots;
    std::list<Renderer*>::iterator _entry;
};

class MeshRenderer : public Renderer
{
public:
    // Without a material it is white toon, which shows the vertex colours.
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});
    MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials);

    const MeshPtr& GetMesh() const { return _mesh; }

    void SetMesh(MeshPtr mesh);

    // This renderer's own copy of its mesh, to be changed now: ask again for each change, every frame if need be.
    Mesh& EditMesh();

    // Weights run from 0 to 100.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds LocalBounds() const override;
    void Submit(DrawList& list, const Mat4& matrix) override;

private:
    const MeshPtr& ShapedMesh() const;

    MeshPtr _mesh;
    Mesh* _editable = nullptr; // `_mesh`, when it is this renderer's own
    std::vector<float> _weights;
    mutable MeshPtr _shaped;
    mutable std::optional<Bounds> _bounds;
};

// A picture in the world, in the object's xy plane and read from -z. Its colour is the tint.
class SpriteRenderer : public Renderer
{
public:
    explicit SpriteRenderer(TexturePtr picture = {}, Vec2 pictureSize = {1.0f, 1.0f});

    TexturePtr sprite; // none draws nothing
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    bool billboard = false; // faces the camera, keeping only its own turn about z

    // Drawn in place of the flat rectangle, as it is: a patch that hugs a round body, say.
    MeshPtr shape;

    // For faces and marks that lie on a solid body: see Material::decal.
    static const MaterialPtr& DecalMaterial();

    Bounds LocalBounds() const override;
    void Submit(DrawList& list, const Mat4& matrix) override;

private:
    Mat4 Rectangle() const;
};

// A soft, level shadow that follows its object's place and size, but not its turning. Its colour is the tint.
class BlobShadow : public Renderer
{
public:
    explicit BlobShadow(float radius = 0.5f, Vec3 worldOffset = {});

    Vec2 radii;  // along the world's x and z
    Vec3 offset; // along the world's axes, scaled with the object

    // When set, the shadow stays at this world height, and fades as the object rises `fadeHeight` above it.
    std::optional<float> groundHeight;
    float fadeHeight = 4.0f;

    // For a level camera, which would see the ground edge on: the ellipse stands upright instead.
    bool facesCamera = false;

    void Submit(DrawList& list, const Mat4& matrix) override;
};

// Fills the view behind everything with a backdrop material, in place of the sky. Of several, the highest draw order
// shows, then the newest. (To hide things behind a backdrop, put its material on a mesh.)
class BackdropRenderer : public Renderer
{
public:
    explicit BackdropRenderer(MaterialPtr material);

    void Submit(DrawList& list, const Mat4& matrix) override;
};
