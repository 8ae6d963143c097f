/*
 * Equips a new grain and works out where grains sit on a ball. DressGrain hangs the mesh on a
 * child body, which the clips move, while the collider, splash and sparkles stay on the root. That
 * leaves the root's scale free for the tweens in Grain. The effects start hidden and are switched
 * on by Fly and Dance.
 */
#include "art/effects/effects.hpp"
#include "art/materials.hpp"
#include "kobbits/common/grain.hpp"

namespace
{
Ref<SceneObject> Hidden(const Renderer& effect)
{
    effect.Object().SetActive(false);
    return effect.Object();
}

void AddClips(SceneObject& root, SceneObject& body, float radius)
{
    const float offset = root.LocalPosition().x + root.LocalPosition().y; // so that neighbours are out of step
    const auto shiver = [&body, radius, offset](float t) {
        body.SetLocalPosition(-kForward * radius * 0.18f);
        body.SetLocalEuler(kForward * 9.0f * std::sin((t + offset) * kTau));
    };
    const auto fly = [&root, &body](float t) {
        // The rise is undone from the root's rotation, so a tilted grain still goes up and falls
        // along the world's vertical. The height peaks at about 0.96 when t is 0.21 and is -12
        // when t is 1.
        body.SetLocalPosition(-kForward * 5.0f * t + Inverse(root.Rotation()) * kUp * (9.0f * t - 21.0f * t * t));
        body.SetLocalEuler(kForward * 400.0f * t);
    };
    const auto dance = [&body, radius, offset](float t) {
        const float sway = std::sin((t + offset) * kTau);
        // The absolute value makes the body hop on both halves of a sway, so it hops twice while
        // it tilts once to each side.
        body.SetLocalPosition(Vec3{0.0f, 0.2f, -0.2f} * radius * std::abs(sway));
        body.SetLocalEuler(kForward * 14.0f * sway);
    };
    auto& animator = body.Add<Animator>();
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "badgrainidle", .clip = shiver, .length = 0.9f, .loop = true});
    animator.AddState({.name = "fly", .clip = fly, .length = 1.1f});
    animator.AddState({.name = "dance", .clip = dance, .length = 0.8f, .loop = true});
    for (const char* trigger : {"badgrainidle", "fly", "dance"})
        animator.OnTrigger(trigger, trigger);
}
} // namespace

void DressGrain(Grain& grain, const MeshPtr& model, float radius, Color juice)
{
    SceneObject& root = grain.Object();
    root.SetName("Grain");
    // Off until SetColliderEnabled is called, so a fresh grain can't be hit.
    root.Add<SphereCollider>(radius * 1.1f).SetEnabled(false);
    // Must be the root's first child, because Grain looks for its animator on Child(0).
    SceneObject& body = AddMesh(root, "Grain Mesh", model, materials::Glossy()).Object();
    AddClips(root, body, radius);

    const Vec3 front = -kForward * radius;
    Hidden(effects::FlightTrail(body.AddChild("Trail"), palette::white.WithAlpha(0.7f), radius * 1.3f));
    grain.particlesBad = Hidden(effects::JuiceSplash(root.AddChild("Splash", front), juice, radius * 2.4f));
    grain.particlesGood = Hidden(effects::Sparkles(root.AddChild("Sparkles", front), palette::cream, radius * 2.0f));
    grain.FindRefs();
}

std::vector<Vec3> SpreadOverBall(int count, float lowestY)
{
    constexpr float kGoldenAngle = 137.50776f;
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i)
    {
        // The half step keeps the directions off the pole and off the limit: 44 of them down to
        // -0.3 run from about 0.985 to -0.285. Equal steps in y cover equal areas of the ball. A
        // lowestY under -1 would put a negative number under the root below.
        const float y = Lerp(1.0f, lowestY, (float(i) + 0.5f) / float(count));
        directions.push_back(Euler(0.0f, kGoldenAngle * float(i), 0.0f) * Vec3{0.0f, y, -std::sqrt(1.0f - y * y)});
    }
    return directions;
}
