/*
 * Makes three showers of paper that share one look and differ in how the pieces are thrown. Each
 * function describes only the motion, amount and size, passes that through AsPaper for the look,
 * and gives the result to Build. The shower alone works in the camera's view instead of the world,
 * for which it adds a component that keeps moving its object.
 */
#include "art/effects/effects.hpp"
#include "art/effects/looks.hpp"
#include "engine/render/camera.hpp"

namespace effects
{
namespace
{
// It works on its own copy and overwrites material, facing, spin, stretch, growIn, shrinkOut and
// colors, so a value that a caller sets for one of these is lost.
ParticleSettings AsPaper(ParticleSettings settings)
{
    settings.material = PaperLook();
    settings.facing = ParticleFacing::Tumble;
    settings.spin = {240.0f, 620.0f};
    settings.stretch = 1.6f;
    settings.growIn = 0.02f;
    settings.shrinkOut = 0.15f;
    settings.colors = {palette::red,  palette::yellow, palette::orange, palette::green,
                       palette::blue, palette::pink,   palette::white,  palette::purple};
    return settings;
}

// Keeps its object just above the main camera's view, at the distance where the view is one unit high.
class AboveTheView final : public Component
{
    // Start and update place the object too, so that it doesn't wait at its old position for the
    // first late update.
    void OnStart() override { OnLateUpdate(); }

    void OnUpdate() override { OnLateUpdate(); }

    void OnLateUpdate() override
    {
        const Ref<Camera> camera = Camera::Main();
        // Without a main camera the object stays where it was.
        if (!camera)
            return;
        const SceneObject& eye = camera->Object();
        // Half the view's height over the distance is the tangent of half the angle, so a half
        // height of 0.5 gives this distance. At 60 degrees it is 0.5 / 0.577, about 0.87. The
        // view's top edge is then 0.5 above its middle, and the 0.6 below puts the object 0.1
        // beyond it.
        const float distance = 0.5f / std::tan(camera->fieldOfView * 0.5f * kDegToRad);
        Object().SetPosition(eye.Position() + eye.Forward() * distance + eye.Up() * 0.6f);
        Object().SetRotation(eye.Rotation());
    }
};
} // namespace

ParticleSystem& ConfettiBurst(SceneObject& root, Color color, float scale)
{
    // Against a drag of 3, the fastest piece climbs about 4 units before gravity turns it, and
    // then sinks at no more than 5 / 3 a second.
    const ParticleSettings paper = AsPaper({
        .burst = 70,
        .spread = 30.0f,
        .speed = {5.0f, 16.0f},
        .life = {1.8f, 2.8f},
        .size = {0.1f, 0.17f},
        .gravity = 5.0f,
        .drag = 3.0f,
    });
    return Build(root, color, scale, {paper});
}

ParticleSystem& ConfettiFall(SceneObject& root, Color color, float scale)
{
    // About 142 pieces: 70 at once and 120 * 0.6 after. They settle to a fall of 6 / 2.5 = 2.4 a
    // second, which makes about 6 units in the longest life.
    const ParticleSettings paper = AsPaper({
        .burst = 70,
        .rate = 120.0f,
        .duration = 0.6f,
        .box = {0.8f, 0.4f, 0.5f},
        .speed = {1.0f, 5.0f},
        .life = {2.2f, 3.0f},
        .size = {0.07f, 0.12f},
        .gravity = 6.0f,
        .drag = 2.5f,
    });
    return Build(root, color, scale, {paper});
}

ParticleSystem& ConfettiShower(SceneObject& root, Color color, float scale)
{
    // It has no gravity, so that it falls down the screen however the camera is tilted.
    const ParticleSettings paper = AsPaper({
        .burst = 70,
        .rate = 120.0f,
        .duration = 1.5f,
        .followsEmitter = true,
        .box = {0.4f, 0.06f, 0.05f},
        .direction = -kUp,
        .spread = 14.0f,
        .speed = {0.42f, 0.85f},
        .life = 2.9f,
        .size = {0.013f * scale, 0.024f * scale},
    });
    // Lengths are now parts of the view's height. The slowest piece falls 0.42 * 2.9, about 1.2,
    // which is more than the 1.1 from the object to the bottom edge. Build gets a scale of 1
    // because scaling the object would upset these distances; the caller's scale changes the
    // paper's size alone.
    root.Add<AboveTheView>();
    return Build(root, color, 1.0f, {paper});
}
} // namespace effects
