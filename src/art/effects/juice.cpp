/*
 * Makes the wet effects: a splash, stains on the ground, and two streams that loop until stopped.
 * The flying ones describe their motion and let AsDrops give them the shared drop mesh and gloss,
 * while the flat pictures set their own look. Each ends in Build, with the system that callers
 * should receive listed first.
 */
#include "art/effects/effects.hpp"
#include "art/effects/looks.hpp"
#include "art/materials.hpp"

namespace effects
{
namespace
{
// Makes the particles glossy drops that point where they fly.
ParticleSettings AsDrops(ParticleSettings settings)
{
    // These four replace whatever the caller set. The mesh's tail points to -y, so facing along
    // the motion makes it trail behind the drop.
    settings.material = materials::Glossy();
    settings.mesh = DropMesh();
    settings.facing = ParticleFacing::Motion;
    settings.stretch = 1.35f;
    return settings;
}
} // namespace

ParticleSystem& JuiceSplash(SceneObject& root, Color color, float scale)
{
    const ParticleSettings drops = AsDrops({
        .burst = 16,
        .box = Vec3{0.12f},
        .spread = 100.0f,
        .speed = {2.8f, 6.0f},
        .life = {0.45f, 0.75f},
        .size = {0.1f, 0.28f},
        .gravity = 12.0f,
        .drag = 1.5f,
    });
    // A single flat picture behind the drops, which grows from 0.9 to about 2 (0.9 * 2.2) and is
    // gone after 0.18 seconds, well before the first drop.
    const ParticleSettings crown{
        .material = SplashLook(),
        .burst = 1,
        .life = 0.18f,
        .size = 0.9f,
        .shrinkOut = 0.35f,
        .endSize = 2.2f,
    };
    return Build(root, color, scale, {drops, crown});
}

ParticleSystem& Splats(SceneObject& root, Color color, float scale)
{
    // The lift is speed / drag, 1.2 / 30 = 0.04 units, and needs a spread of 0 to go straight up.
    // The box has no height, so that every stain starts from the same level. The one colour in the
    // list is white at 0.7 alpha, which leaves the hue to the system's colour and lets the ground
    // show through.
    ParticleSettings stain{
        .material = SplatLook(),
        .facing = ParticleFacing::Ground,
        .burst = 1,
        .box = {0.15f, 0.0f, 0.15f},
        .spread = 0.0f,
        .speed = 1.2f, // With the drag, this lifts it just clear of the ground.
        .life = 2.5f,
        .size = {1.1f, 1.5f},
        .drag = 30.0f,
        .growIn = 0.04f,
        .shrinkOut = 0.0f,
        .fadeOut = 0.35f,
        .colors = {Color{}.WithAlpha(0.7f)},
    };
    // The spots copy the stain's lift, life, fade and alpha, so that they lie and vanish with it;
    // a change to those above reaches both. Only their look, number, scatter, size and growth
    // differ.
    ParticleSettings spots = stain;
    spots.material = DashLook();
    spots.burst = 6;
    spots.box = {0.85f, 0.0f, 1.0f};
    spots.size = {0.1f, 0.28f};
    spots.growIn = 0.1f;
    return Build(root, color, scale, {stain, spots});
}

ParticleSystem& Spray(SceneObject& root, Color color, float scale)
{
    // At 30 a second, living about 0.7 seconds, some 20 drops are in the air at once.
    const ParticleSettings drops = AsDrops({
        .rate = 30.0f,
        .loops = true,
        .box = Vec3{0.06f},
        .spread = 40.0f,
        .speed = {2.0f, 4.0f},
        .life = {0.55f, 0.8f},
        .size = {0.08f, 0.18f},
        .gravity = 10.0f,
    });
    return Build(root, color, scale, {drops});
}

ParticleSystem& Drip(SceneObject& root, Color color, float scale)
{
    // Hardly any starting speed, so that a drop swells at the source before gravity takes it. It
    // falls about 1.2 units in the shortest life and 2.2 in the longest, with about two drops
    // alive at a time.
    const ParticleSettings drops = AsDrops({
        .rate = 2.2f,
        .loops = true,
        .box = {0.25f, 0.05f, 0.05f},
        .direction = -kUp,
        .spread = 0.0f,
        .speed = 0.1f,
        .life = {0.8f, 1.1f},
        .size = {0.16f, 0.24f},
        .gravity = 3.5f,
        .growIn = 0.3f,
        .shrinkOut = 0.25f,
    });
    return Build(root, color, scale, {drops});
}
} // namespace effects
