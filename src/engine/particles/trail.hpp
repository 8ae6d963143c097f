#pragma once

#include "engine/render/renderer.hpp"

#include <deque>

// A ribbon along where its object has been. `color` is the colour of the part being laid now.
class Trail final : public Renderer
{
public:
    void Clear() { _points.clear(); }

    // Begins where the other one ends, so that no gap shows.
    void ContinueFrom(const Trail& other);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    float width = 0.1f;
    float seconds = 0.4f;
    float spacing = 0.1f;
    bool isEmitting = true;
    bool tapers = true;
    bool liesFlat = false; // on the ground, instead of facing the camera

private:
    struct Point
    {
        Vec3 position;
        Color color;
        float width;
        float bornAt;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    std::deque<Point> _points;
    mutable MeshPtr _ribbon; // kept until the picture is drawn
};
