/*
 * Runs particle effects on the CPU. UpdateAll calls Simulate on the enabled systems; it first
 * emits the particles that are due, then ages, moves and measures those present and removes the
 * expired. Submit turns the rest into draws without changing them. Both follow one rule on space:
 * a particle of a system that follows its emitter is stored relative to it, and the emitter's
 * position is added back where a world position is needed.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/frame.hpp"
#include "engine/scene/live_set.hpp"

#include <algorithm>

ParticleSystem::ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings))
{
    static std::uint64_t seed = 0;
    // Each system gets a seed of its own, so that equal effects do not move in step.
    _rng = Rng(++seed);
}

void ParticleSystem::Play()
{
    _time = 0.0f;
    _owed = static_cast<float>(settings.burst); // emitted later in the frame, once the caller has placed and tinted us
    _isEmitting = true;
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    LiveSet<ParticleSystem>::Add(this);
    if (playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    LiveSet<ParticleSystem>::Remove(this);
    Stop();
    Clear();
}

void ParticleSystem::UpdateAll()
{
    LiveSet<ParticleSystem>::ForEach([](ParticleSystem& system) { system.Simulate(frame::Delta()); });
}

void ParticleSystem::Emit()
{
    const auto draw = [this](Range range) { return _rng.Float(range.low, range.high); };
    const float scale = std::abs(Object().WorldScale().x);
    // Drawing the cosine rather than the angle spreads directions evenly over the cone's cap;
    // drawing the angle would crowd them at the middle.
    const float tilt = std::acos(draw({std::cos(settings.spread * kDegToRad), 1.0f})) * kRadToDeg;
    const Quat aim = FromToRotation(kUp, settings.direction) * Euler(tilt, draw({0.0f, 360.0f}), 0.0f);

    Particle& particle = _particles.emplace_back();
    for (int axis = 0; axis < 3; ++axis)
        particle.position[axis] = draw({-1.0f, 1.0f}) * settings.box[axis] * scale;
    particle.position =
        Object().Rotation() * particle.position + (settings.followsEmitter ? kZero : Object().Position());
    particle.velocity = Object().Rotation() * aim * kUp * draw(settings.speed) * scale;
    particle.axis = _rng.OnSphere();
    particle.color =
        settings.colors.empty() ? color : color * settings.colors[_rng.Int(0, int(settings.colors.size()))];
    particle.size = draw(settings.size) * scale;
    particle.angle = draw({0.0f, 360.0f});
    particle.spin = draw(settings.spin);
    particle.life = draw(settings.life);
}

void ParticleSystem::Simulate(float delta)
{
    if (_isEmitting)
    {
        // The fraction left over carries to the next frame: 30 a second over 0.05 seconds owes
        // 1.5, so one is emitted and 0.5 stays. A burst is just a debt set by Play.
        for (_owed += settings.rate * delta; _owed >= 1.0f; _owed -= 1.0f)
            Emit();
        // A looping system skips the clock. With a duration of zero the burst goes out in one step
        // and emission ends.
        _isEmitting = settings.loops || (_time += delta) < settings.duration;
    }

    _bounds = {};
    const Vec3 origin = settings.followsEmitter ? Object().Position() : kZero;
    const Vec3 pull = kUp * (settings.gravity * std::abs(Object().WorldScale().x) * delta);
    for (Particle& particle : _particles)
    {
        particle.age += delta;
        // The limit at zero keeps strong drag over a long frame from turning the velocity round: a
        // drag of 5 over 0.3 seconds would give a factor of -0.5.
        particle.velocity = particle.velocity * std::max(0.0f, 1.0f - settings.drag * delta) - pull;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        const float reach = particle.size * std::max(1.0f, settings.endSize) * settings.stretch;
        _bounds.Include(Bounds{origin + particle.position - reach, origin + particle.position + reach});
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Submit(DrawList& list) const
{
    const Vec3 origin = settings.followsEmitter ? Vec3(Object().DrawMatrix()[3]) : kZero;
    const float depth = Dot(_bounds.Center() - list.eyePosition, list.eyeRotation * kForward); // one batch
    const auto ramp = [](float share, float length) { return length > 0.0f ? Clamp01(share / length) : 1.0f; };
    for (const Particle& particle : _particles)
    {
        const Vec3 position = origin + particle.position;
        const Quat roll = AngleAxis(particle.angle, kForward);
        Quat rotation;
        switch (settings.facing)
        {
        case ParticleFacing::Camera: rotation = list.eyeRotation * roll; break;
        case ParticleFacing::Ground: rotation = Object().Rotation() * Euler(90.0f, 0.0f, 0.0f) * roll; break;
        case ParticleFacing::Tumble: rotation = AngleAxis(particle.angle, particle.axis); break;
        case ParticleFacing::Motion:
            // The quarter turn lays the mesh's y axis, which takes the stretch, along the
            // velocity.
            rotation = LookRotation(particle.velocity, list.eyePosition - position) * Euler(90.0f, 0.0f, 0.0f);
            break;
        }
        // Simulate has removed the particles that reached their life, so t stays below 1.
        const float t = particle.age / particle.life;
        // A ramp of length zero is switched off and gives 1. The change toward endSize starts fast
        // and slows down: halfway through life it is 75% done.
        const float size = particle.size * ramp(t, settings.growIn) * ramp(1.0f - t, settings.shrinkOut) *
                           Lerp(1.0f, settings.endSize, t * (2.0f - t));
        list.Add({.mesh = (settings.mesh ? settings.mesh : UnitQuad()).get(),
                  .material = settings.material.get(),
                  .matrix = Compose(position, rotation, {size, size * settings.stretch, size}),
                  .tint = particle.color.WithAlpha(particle.color.a * ramp(1.0f - t, settings.fadeOut)),
                  .order = order,
                  .depth = depth});
    }
}

void RemoveWhenFinished::OnUpdate()
{
    // Also true for an object without particle systems, which then goes at its first update.
    if (std::ranges::none_of(Object().GetAllInChildren<ParticleSystem>(),
                             [](auto& system) { return system->IsAlive(); }))
        Destroy(Object());
}
