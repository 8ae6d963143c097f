/*
 * Builds the broccoli level: a stalk with a face, a dark core and 44 buds around it, nine of them
 * marked bad in three sides of three. BuildBroccoli places the buds, marks the ones nearest to the
 * wanted spots, and then hands the tapping and painting states to the fruit. Colours wait for
 * BroccoliColors, which reads those marks at the start. The meshes are made once and shared by
 * later builds.
 */
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/broccoli/broccoli.hpp"
#include "level/color_scheme.hpp"

#include <algorithm>

namespace
{
constexpr int kBuds = 44;
constexpr float kBudRadius = 0.47f;
constexpr Vec3 kCrownCenter{0.0f, 0.55f, 0.0f};
constexpr Vec3 kCrownRadii{1.55f, 1.45f, 1.55f};

// Where each side's three bad buds are looked for, as that side faces the player.
constexpr Vec3 kSickSpots[3][3] = {
    {{-0.5f, 0.1f, -0.85f}, {0.1f, 0.6f, -0.8f}, {0.5f, -0.1f, -0.85f}},
    {{-0.4f, 0.55f, -0.75f}, {0.0f, -0.1f, -1.0f}, {0.5f, 0.4f, -0.75f}},
    {{-0.5f, -0.1f, -0.85f}, {-0.1f, 0.35f, -0.9f}, {0.5f, 0.1f, -0.85f}},
};

// A ball with a ruff of florets around its face.
Mesh BudModel()
{
    // One floret beside the ball is repeated six times around the upright axis; the turn by 90
    // degrees then tips the ring so that it surrounds the face.
    const Mesh ruff = mesh::Sphere(kBudRadius * 0.42f, 7)
                          .Moved({kBudRadius * 0.74f, kBudRadius * 0.12f, 0})
                          .Ringed(6)
                          .Turned({-90, 0, 0});
    return mesh::Sphere(kBudRadius * 0.94f, 14).WithDecal({}, kBudRadius * 1.45f) +
           ruff.Painted(Color{}.Scaled(0.94f)).Untextured();
}

Mesh StalkModel()
{
    // The points are radius and height. The first and last have radius 0, which closes the trunk
    // at both ends.
    const Mesh trunk = mesh::Lathe(
        {{0, -2.75f}, {0.62f, -2.7f}, {0.76f, -2.45f}, {0.6f, -1.5f}, {0.66f, -0.7f}, {0.5f, 0.2f}, {0, 0.4f}}, 20, 3);
    // Starts 0.25 from the axis, well inside the trunk, which is about 0.6 wide there, so that no
    // gap shows at the joint.
    const Mesh branch = mesh::Sweep(
        Spline({{0.25f, -1.6f, 0}, {0.68f, -0.75f, 0}, {1.1f, 0.1f, 0}}), [](float t) { return Lerp(0.34f, 0.24f, t); },
        8, 6);
    return trunk.WithDecal({0.0f, -2.0f}, 1.05f) + branch.Ringed(5).Turned({0, 18, 0}).Untextured();
}

Grain& BuildBud(SceneObject& root)
{
    static const MeshPtr model = Share(BudModel());
    auto& bud = root.Add<Grain>();
    DressGrain(bud, model, kBudRadius, palette::lime);
    // CopyUnder builds its copies with this function, so the copy of a bud gets the same mesh and
    // effects.
    bud.copyTemplate = BuildBud;
    return bud;
}

// The scheme is applied after the level is built, so the colours are taken when it starts.
class BroccoliColors : public Component
{
    void OnStart() override
    {
        Object().Get<MeshRenderer>()->color = SharedMaterial(KobbitMaterial::broccoliRoot)->diffuse;
        for (const Ref<Grain>& bud : Object().GetAllInChildren<Grain>())
            bud->SetMaterial(
                *SharedMaterial(bud->isBadGrain ? KobbitMaterial::broccoliBad : KobbitMaterial::broccoliGood));
    }
};
} // namespace

BaseFruit& BuildBroccoli(SceneObject& root)
{
    static const MeshPtr stalk = Share(StalkModel());
    // The lower half is flattened to 40 percent: the lowest point moves from -1.45 to -0.58, while
    // the top stays as it is.
    static const MeshPtr core = Share(mesh::Ellipsoid(kCrownRadii)
                                          .Deformed([](Vec3 p) {
                                              return Vec3{p.x, p.y < 0.0f ? p.y * 0.4f : p.y, p.z};
                                          })
                                          .Painted(palette::forest.Scaled(0.8f)));
    root.SetName("Broccoli");
    SceneObject& body = AddMesh(root, "Body", stalk, FaceMaterial(Mood::Smile), {0.0f, 1.2f, 0.0f}).Object();
    body.Add<BroccoliColors>();
    AddMesh(body, "Core", core, materials::Matte(), kCrownCenter);
    root.AddChild("Shadow", {0.0f, -1.6f, 0.0f}).Add<BlobShadow>(1.9f, 0.0f).normal =
        Normalized(Vec3{0.0f, 1.0f, -0.15f});

    auto& bad = body.Add<BroccoliBadGrainState>();
    bad.grainsHolder = body.AddChild("Buds");
    bad.normalGrainMaterial = SharedMaterial(KobbitMaterial::broccoliGood);
    std::vector<Ref<Grain>> buds;
    // A grain looks along its own -z, so its forward axis is aimed inward. Scaling y by 0.6 makes
    // the faces look more level than the crown's surface would.
    for (const Vec3 outward : SpreadOverBall(kBuds, -0.3f))
        buds.emplace_back(Instantiate(BuildBud, body.ToWorld(kCrownCenter + outward * kCrownRadii),
                                      LookRotation(-outward * Vec3{1.0f, 0.6f, 1.0f}), bad.grainsHolder.Get()));

    for (const auto& spots : kSickSpots)
    {
        // The size is read before the new element is added, which gives 0, 120 and 240.
        const float yaw = bad.rotations.emplace_back(120.0f * float(bad.rotations.size()));
        for (const Vec3 spot : spots)
        {
            // The spots are given as seen once the body has turned by yaw, so turning back by the
            // same angle finds the place on the body at rest.
            const Vec3 wanted = kCrownCenter + Euler(0.0f, -yaw, 0.0f) * spot * kCrownRadii;
            const auto bud = std::ranges::min_element(
                buds, {}, [&](const Ref<Grain>& b) { return Distance(b->Object().LocalPosition(), wanted); });
            (*bud)->isBadGrain = true;
            (*bud)->stage = static_cast<int>(bad.rotations.size()) - 1;
            // Takes the bud off the list so that a later spot can't choose it again. Only the list
            // entry goes; the bud stays in the scene.
            buds.erase(bud);
        }
    }
    bad.stagesCount = static_cast<int>(bad.rotations.size());

    auto& broccoli = root.Add<Broccoli>();
    broccoli.broccoliBadGrainState = bad;
    broccoli.broccoliPaintState = body.Add<BroccoliPaintState>();
    broccoli.broccoliPaintState->happyGrainMaterial = SharedMaterial(KobbitMaterial::broccoliHappy);
    return broccoli;
}
