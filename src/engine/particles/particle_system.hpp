#pragma once

#include "engine/math/rng.hpp"
#include "engine/render/renderer.hpp"

// A value that each particle draws for itself.
struct Range
{
    constexpr Range(float value) : low(value), high(value) {}

    constexpr Range(float from, float to) : low(from), high(to) {}

    float low, high;
};

enum class ParticleFacing
{
    Camera,
    Motion, // stretched along its velocity
    Ground, // lying in the emitter's x and z
    Tumble, // for meshes and paper
};

// Lengths and speeds are multiplied by the emitter's scale.
struct ParticleSettings
{
    MaterialPtr material;
    MeshPtr mesh; // a square unless given
    ParticleFacing facing = ParticleFacing::Camera;

    int burst = 0;         // at the start
    float rate = 0.0f;     // a second
    float duration = 0.0f; // of the emission
    bool loops = false;
    bool followsEmitter = false;

    Vec3 box; // half the size of where they appear
    Vec3 direction = kUp;
    float spread = 180.0f; // degrees off the direction
    Range speed = 0.0f;
    Range life = 1.0f;
    Range size = 0.1f;
    Range spin = 0.0f;    // degrees a second
    float stretch = 1.0f; // length over width
    float gravity = 0.0f;
    float drag = 0.0f;

    // Shares of the life.
    float growIn = 0.1f;
    float shrinkOut = 0.4f;
    float fadeOut = 0.0f;
    float endSize = 1.0f; // a factor, reached at the end of the life

    std::vector<Color> colors; // each takes one, if there are any
};

// Plays each time its object is activated. `color` is the colour that new particles start with.
class ParticleSystem final : public Renderer
{
public:
    explicit ParticleSystem(ParticleSettings particleSettings);

    void Play();

    void Stop() { _isEmitting = false; } // those in the air live on

    void Clear() { _particles.clear(); }

    bool IsAlive() const { return _isEmitting || !_particles.empty(); }

    Bounds WorldBounds() const override { return _bounds; }

    void Submit(DrawList& list) const override;

    // For the frame loop.
    static void UpdateAll();

    ParticleSettings settings;
    bool playsOnEnable = true;

private:
    struct Particle
    {
        Vec3 position, velocity, axis;
        Color color;
        float size, angle, spin, life;
        float age = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Emit();
    void Simulate(float delta);

    std::vector<Particle> _particles;
    Bounds _bounds;
    Rng _rng;
    float _time = 0.0f;
    float _owed = 0.0f;
    bool _isEmitting = false;
};

// Destroys its object once every particle system in it has finished.
class RemoveWhenFinished final : public Component
{
    void OnUpdate() override;
};
