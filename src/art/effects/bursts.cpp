/*
 * Builds one-shot particle effects by describing each layer as a ParticleSettings value and
 * handing the list to Build, which puts the systems on the object. The helpers turn a wanted size
 * or reach into starting speeds, drag and growth, so the effects below can be written in units of
 * distance and seconds. The order of a list matters, since Build returns its first system to the
 * caller. Nothing here keeps state between calls.
 */
#include "art/effects/effects.hpp"
#include "art/effects/looks.hpp"
#include "art/materials.hpp"

namespace effects
{
namespace
{
// One picture that swells and fades.
ParticleSettings Flash(const MaterialPtr& look, float size, float seconds)
{
    // It starts at a quarter of the wanted size and endSize multiplies that by four, so a size of
    // 2 runs from 0.5 to 2. Growing in and shrinking out are off, so that they don't disturb this
    // swelling.
    return {.material = look,
            .burst = 1,
            .life = seconds,
            .size = size / 4.0f,
            .growIn = 0.0f,
            .shrinkOut = 0.0f,
            .fadeOut = 0.6f,
            .endSize = 4.0f};
}

// Balls that billow out to the radius and dwindle.
ParticleSettings Billows(int count, float radius, Range size, Range life, float rise, std::vector<Color> colors = {})
{
    // Drag that takes speed in proportion stops a particle after speed / drag, so radius * kDrag
    // carries it just to the radius. With a radius of 0.8 the fastest ball starts at 5.6 and ends
    // 0.8 away, the slowest at 3.08 and 0.44 away. In the same way gravity settles at gravity /
    // kDrag: a rise of 0.6 gives -4.2, a drift upward of 0.6 a second. Change the drag only here,
    // or the two drift apart.
    constexpr float kDrag = 7.0f;
    return {.material = materials::Matte(),
            .mesh = BallMesh(),
            .burst = count,
            .speed = {radius * kDrag * 0.55f, radius * kDrag},
            .life = life,
            .size = size,
            .gravity = -rise * kDrag,
            .drag = kDrag,
            .growIn = 0.15f,
            .shrinkOut = 0.7f,
            .colors = std::move(colors)};
}

ParticleSettings Dashes(int count, float radius, float width, float seconds, std::vector<Color> colors = {})
{
    // Tying the drag to the life keeps the reach the same for any duration. Over a full life the
    // speed falls by a factor of e squared, so a dash covers about 86% of speed / drag: between
    // 0.86 and 1.2 radii. For 0.4 seconds the drag is 5, and a radius of 1.3 gives speeds from 6.5
    // to 9.1.
    const float drag = 2.0f / seconds;
    return {.material = DashLook(),
            .facing = ParticleFacing::Motion,
            .burst = count,
            .speed = {radius * drag, radius * drag * 1.4f},
            .life = {seconds * 0.8f, seconds},
            .size = {width * 0.7f, width},
            .stretch = 3.0f,
            .drag = drag,
            .shrinkOut = 0.6f,
            .colors = std::move(colors)};
}

ParticleSettings Twinkles()
{
    // The burst gives 6 at once, and the rate adds about 5 more (20 * 0.25), so that the twinkling
    // doesn't start and end all together.
    return {.material = TwinkleLook(),
            .burst = 6,
            .rate = 20.0f,
            .duration = 0.25f,
            .box = Vec3{0.35f},
            .speed = {2.5f, 4.5f},
            .life = {0.45f, 0.75f},
            .size = {0.25f, 0.55f},
            .spin = {-120.0f, 120.0f},
            .gravity = -1.5f,
            .drag = 4.0f,
            .growIn = 0.25f,
            .shrinkOut = 0.6f};
}
} // namespace

ParticleSystem& Puff(SceneObject& root, Color color, float scale)
{
    return Build(root, color, scale, {Billows(11, 0.8f, {0.4f, 0.7f}, {0.4f, 0.65f}, 0.6f)});
}

ParticleSystem& Sparkles(SceneObject& root, Color color, float scale)
{
    return Build(root, color, scale, {Twinkles()});
}

ParticleSystem& Stars(SceneObject& root, Color color, float scale)
{
    const ParticleSettings stars{
        .material = StarLook(),
        .burst = 9,
        .spread = 115.0f,
        .speed = {5.0f, 8.5f},
        .life = {0.6f, 0.9f},
        .size = {0.28f, 0.48f},
        .spin = {-300.0f, 300.0f},
        .gravity = 5.0f,
        .drag = 3.5f,
    };
    return Build(root, color, scale, {stars, Twinkles()});
}

ParticleSystem& Pop(SceneObject& root, Color color, float scale)
{
    return Build(root, color, scale, {Flash(RingLook(), 2.0f, 0.32f), Dashes(12, 1.3f, 0.11f, 0.4f)});
}

ParticleSystem& Explosion(SceneObject& root, Color color, float scale)
{
    const std::vector<Color> fire{palette::yellow, palette::yellow, palette::orange, palette::red};
    const std::vector<Color> smoke{palette::white, palette::cream};
    // The fire comes first and so is the system returned. The smoke reaches further and lives up
    // to 1.2 seconds, so it is what remains after the fire, the glow and the ring have gone.
    return Build(root, color, scale,
                 {Billows(16, 2.1f, {1.4f, 2.4f}, {0.45f, 0.75f}, 0.8f, fire),
                  Billows(12, 3.2f, {0.6f, 1.2f}, {0.8f, 1.2f}, 1.0f, smoke), Flash(GlowLook(), 7.0f, 0.16f),
                  Flash(RingLook(), 7.5f, 0.4f), Dashes(22, 4.0f, 0.2f, 0.7f, fire)});
}
} // namespace effects
