/*
 * Builds the gas burner: a painted torch, a flickering jet and loose tongues of fire. The meshes
 * are made once and shared by burners built later. The torch is a body that CornFlame slides along
 * x between 1 and 0, and the jet, a child of that body, takes its size from this position, so
 * lighting the flame needs no call of its own.
 */
#include "art/effects/looks.hpp"
#include "art/materials.hpp"
#include "engine/frame.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/corn/corn_parts.hpp"

namespace
{
// The head is modelled with its mouth up, and turned to point along the flame.
const Vec3 kAim{0.0f, 0.0f, 90.0f + std::atan(CornFlame::kFlameDrop) * kRadToDeg};

// The can hangs to one side, so that the player sees what the flame touches.
Mesh Torch()
{
    const Mesh head = mesh::Cylinder(0.085f, 0.3f, 0.02f, 14).Painted(palette::steel) +
                      mesh::Torus(0.085f, 0.025f, 14, 6).Moved(kUp * 0.14f).Painted(palette::progress) +
                      mesh::Capsule(0.12f, 0.36f, 14).Moved(kUp * -0.22f).Painted(palette::charcoal);
    const Mesh can = mesh::Cylinder(0.045f, 0.3f, 0.01f, 10).Moved(kUp * -0.18f).Painted(palette::steel) +
                     mesh::Cylinder(0.12f, 0.12f, 0.03f, 14).Moved(kUp * -0.35f).Painted(palette::charcoal) +
                     mesh::Cylinder(0.19f, 0.62f, 0.09f, 18).Moved(kUp * -0.7f).Painted(palette::red) +
                     mesh::Cylinder(0.196f, 0.18f, 0.01f, 18).Moved(kUp * -0.7f).Painted(palette::cream);
    // The can is turned by itself, then moved to the middle of the grip, 0.22 below the head's
    // origin along the aimed axis, so the two stay joined if the aim changes.
    return head.Turned(kAim) + can.Turned({-55.0f, 0.0f, 0.0f}).Moved(Euler(kAim) * (kUp * -0.22f));
}

Mesh Jet()
{
    const std::vector<Vec2> outline{{0.05f, 0.0f}, {0.15f, 0.25f}, {0.16f, 0.5f}, {0.0f, 0.95f}};
    return mesh::Lathe(outline, 12, 3).Painted([](const Vertex& vertex) {
        return Lerp(Rgb(0xD8F6FF), palette::blue.WithAlpha(0.45f), vertex.position.y * 2.5f);
    });
}

// The flame grows as the torch is pushed in.
class TorchFlame final : public Component
{
    void OnUpdate() override
    {
        // The bounds run downward, so the strength is 0 at x = 1, half at 0.55 and full from 0.2
        // inward. The flame must stay a direct child of the body for this to work.
        const float strength = SmoothStep(0.9f, 0.2f, Object().Parent()->LocalPosition().x);
        Object().SetLocalScale(Vec3{1.0f, 0.75f + 0.5f * Noise(frame::Time() * 18.0f, 0.5f), 1.0f} * strength);
    }
};
} // namespace

CornFlame& corn::BuildBurner(SceneObject& root)
{
    static const MeshPtr torch = Share(Torch()), jet = Share(Jet());
    // Stays hidden until CornFlame::Enable turns it on.
    root.SetActive(false);
    auto& burner = root.Add<CornFlame>();
    // Starts where EndFire puts the body, so the jet begins at size zero.
    burner._body = AddMesh(root, "Body", torch, materials::Glossy(), kRight).Object();

    SceneObject& flame = AddMesh(*burner._body, "Flame", jet, materials::Unlit(), Euler(kAim) * (kUp * 0.14f)).Object();
    flame.SetLocalEuler(kAim);
    flame.Add<TorchFlame>();
    flame.AddChild("Tongues", kUp * 0.55f)
        .Add<ParticleSystem>(ParticleSettings{.material = effects::FlameLook(),
                                              .facing = ParticleFacing::Motion,
                                              .rate = 50.0f,
                                              .loops = true,
                                              .spread = 60.0f,
                                              .speed = {0.8f, 1.5f},
                                              .life = {0.25f, 0.4f},
                                              .size = {0.22f, 0.36f},
                                              .gravity = -6.0f,
                                              .colors = {palette::red, palette::yellow, palette::cream}});
    return burner;
}
