/*
 * Makes the looping streams that aren't liquid: a flame of two layers, and streaks that rush past.
 * Both run at a steady rate without a burst, and hand their settings to Build. The flame then
 * adjusts one of the systems that Build added, so it relies on the order of its list.
 */
#include "art/effects/effects.hpp"
#include "art/effects/looks.hpp"

namespace effects
{
namespace
{
ParticleSettings Tongues(float size, float life, std::vector<Color> colors)
{
    // The size also widens the base, and the negative gravity speeds the tongues upward.
    return {.material = FlameLook(),
            .facing = ParticleFacing::Motion,
            .rate = 22.0f,
            .loops = true,
            .box = {0.22f * size, 0.03f, 0.1f},
            .spread = 10.0f,
            .speed = {0.7f, 1.2f},
            .life = {life * 0.7f, life},
            .size = {size * 0.7f, size},
            .stretch = 1.3f,
            .gravity = -3.0f,
            .growIn = 0.15f,
            .shrinkOut = 0.75f,
            .colors = std::move(colors)};
}
} // namespace

ParticleSystem& Flame(SceneObject& root, Color color, float scale)
{
    // The yellow tongues are smaller and live 0.45 seconds at most against 0.7, so they stay low
    // inside the orange ones. The system returned is the orange layer alone; Tint, Play and Stop
    // reach both.
    ParticleSystem& flame = Build(root, color, scale,
                                  {Tongues(1.15f, 0.7f, {palette::orange, Rgb(0xFF7A3D)}),
                                   Tongues(0.7f, 0.45f, {palette::yellow, Rgb(0xFFE98A)})});
    // The last system must be the yellow one, so keep it last in the list above.
    root.GetAll<ParticleSystem>().back()->order = 1; // The bright heart shows in front.
    return flame;
}

ParticleSystem& SpeedStreaks(SceneObject& root, Color color, float scale)
{
    // A streak travels between 1.8 units (9 * 0.2) and about 4.5 (14 * 0.32). It follows the
    // emitter, so that the streaks keep up with a moving object.
    const ParticleSettings streaks{
        .material = StreakLook(),
        .facing = ParticleFacing::Motion,
        .rate = 60.0f,
        .loops = true,
        .followsEmitter = true,
        .box = {1.0f, 0.9f, 2.0f},
        .direction = -kForward,
        .spread = 0.0f,
        .speed = {9.0f, 14.0f},
        .life = {0.2f, 0.32f},
        .size = {0.03f, 0.06f},
        .stretch = 26.0f,
        .growIn = 0.3f,
        .fadeOut = 0.4f,
    };
    return Build(root, color, scale, {streaks});
}
} // namespace effects
