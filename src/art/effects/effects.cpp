/*
 * Puts particle systems and trails on scene objects, and controls them afterwards. Build is the
 * step that turns settings into components, while Tint, Play, Stop and WaitForPlay find those
 * components again by searching from the root, so no list of them is kept.
 */
#include "art/effects/effects.hpp"

#include "art/effects/looks.hpp"

namespace effects
{
namespace
{
std::vector<Ref<ParticleSystem>> SystemsIn(SceneObject& root)
{
    return root.GetAllInChildren<ParticleSystem>(Search::All);
}
} // namespace

ParticleSystem& Build(SceneObject& root, Color color, float scale, std::initializer_list<ParticleSettings> systems)
{
    root.SetLocalScale(scale);
    // The systems are added in the order of the list, which must not be empty, because the first
    // one is dereferenced for the result.
    for (const ParticleSettings& settings : systems)
        root.Add<ParticleSystem>(settings).color = color;
    return *root.Get<ParticleSystem>();
}

Trail& FlightTrail(SceneObject& root, Color color, float width)
{
    auto& trail = root.Add<Trail>();
    // The trail is 45% of the way from the colour to white, and its spacing follows its width: a
    // width of 0.2 gives 0.1.
    trail.color = Lerp(color, Color{}, 0.45f).WithAlpha(0.75f);
    trail.width = width;
    trail.seconds = 0.3f;
    trail.spacing = width * 0.5f;
    return trail;
}

Template<> Once(Effect effect, Color color, float scale)
{
    // The template runs later, so it captures its arguments by value. An effect called through a
    // pointer has no default arguments: Once(Stars) passes Once's own default colour, not the
    // yellow that Stars declares.
    return [=](SceneObject& root) -> SceneObject& {
        root.SetName("Effect");
        root.Add<RemoveWhenFinished>();
        return effect(root, color, scale).Object();
    };
}

void Tint(SceneObject& root, Color color)
{
    for (const auto& system : SystemsIn(root))
        system->color = color;
}

void Play(SceneObject& root)
{
    for (const auto& system : SystemsIn(root))
        system->Play();
}

void Stop(SceneObject& root)
{
    for (const auto& system : SystemsIn(root))
        system->Stop();
}

void WaitForPlay(SceneObject& root)
{
    for (const auto& system : SystemsIn(root))
        system->playsOnEnable = false;
}
} // namespace effects
