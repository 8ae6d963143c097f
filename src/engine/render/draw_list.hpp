#pragma once

#include "engine/mesh/mesh.hpp"
#include "engine/render/material.hpp"

#include <array>

class Renderer;

// What one camera sees in one picture. Renderers add to it; whatever shares a mesh and differs only in place and
// colour is drawn in one call, so a particle system may simply add each particle.
class DrawList
{
public:
    struct Item
    {
        MeshPtr mesh;
        int subMesh;
        const Material* material;
        const Texture* texture;
        Mat4 matrix;
        Color color; // with the material's colour and alpha in it
        int drawOrder;
        float distance; // of its renderer, so that a renderer's items stay together
    };

    DrawList(Vec3 eyePosition, Quat eyeRotation, const Mat4& projection);

    // For things that face the camera.
    Vec3 EyePosition() const { return _eyePosition; }

    Quat EyeRotation() const { return _eyeRotation; }

    // The matrix leads to world space. The material, and a texture given in place of its own, must outlive the
    // picture; the mesh may be made on the spot.
    void Add(MeshPtr mesh, const Material& material, const Mat4& matrix, Color tint = {}, int subMesh = 0,
             const Texture* texture = nullptr);

    // In place of the sky. The highest draw order wins, then the newest renderer.
    void SetBackdrop(const Material& material);

    // --- For the engine

    // Lets the renderer add itself, unless it is out of view.
    void Collect(Renderer& renderer);

    const std::vector<Item>& Items() const { return _items; }

    const Material* Backdrop() const { return _backdrop; }

    const Mat4& View() const { return _view; }

    const Mat4& Projection() const { return _projection; }

private:
    bool Sees(const Bounds& bounds) const;

    Vec3 _eyePosition;
    Quat _eyeRotation;
    Mat4 _view;
    Mat4 _projection;
    std::array<Vec4, 6> _planes;
    std::vector<Item> _items;
    const Material* _backdrop = nullptr;
    int _backdropOrder = 0;
    int _drawOrder = 0; // of the renderer being collected
    float _distance = 0.0f;
};

// A square of side 1 around the origin that faces -z, toward a camera at rest.
const MeshPtr& UnitQuad();
