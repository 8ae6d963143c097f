#pragma once

#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// A drupelet of the plain raspberry. Its state is the material that it was last given.
class RaspberryGrain : public Component
{
public:
    void Initialize(MaterialPtr paintedMaterial, MaterialPtr healthyMaterial, MaterialPtr sickMaterial, bool sick);
    void SetMaterial(const MaterialPtr& material);

    // It vanishes and grows back, and counts as healthy 2 s later.
    void SetHealthy();
    void StartHealthyTween();

    // Sets it pulsing for good, unless it is busy.
    void ActivatePaintedFeedback();

    bool IsHealthy() const { return _look == _healthyMaterial; }

    bool IsPainted() const { return _look == _paintedMaterial; }

    // Two drupelets are equal when they are in the same state.
    bool operator==(const RaspberryGrain& other) const { return _look == other._look; }

    MeshRenderer& Renderer() const { return *Object().Get<MeshRenderer>(); }

    ::Rigidbody& Rigidbody() const { return *Object().Get<::Rigidbody>(); }

private:
    MaterialPtr _healthyMaterial, _sickMaterial, _paintedMaterial;
    MaterialPtr _look; // the renderer may hold a copy of it, whose colour is being tweened
    Tween _sequence;
};
