// The melon is six wedges around an upright axis, parted by three cuts through that axis.
#include "art/effects/effects.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "kobbits/common/carving.hpp"
#include "kobbits/watermelon/watermelon.hpp"

#include <fmt/core.h>

#include <array>

namespace
{
constexpr float kRadius = 2.05f;
constexpr int kCuts = 3;
constexpr int kWedges = 2 * kCuts;
constexpr float kWedgeAngle = 360.0f / kWedges;
constexpr float kPivot = 1.0f;     // a wedge's origin lies this far out from its straight edge
constexpr float kKnifeYaw = 48.0f; // the melon turns each cut to this plane
constexpr float kThrough = 0.7f;   // the time in a cut at which the knife is through
constexpr float kPlaces[] = {3.6f, 1.3f, -1.0f};
constexpr int kArcSteps = 28;

constexpr Color kPulp = Rgb(0xFF5566);
constexpr Color kSkin = Rgb(0x86DE5C);
constexpr Color kStripe = Rgb(0x2F9447);
constexpr Color kPith = Rgb(0xF1FBD0);

// From the middle of a cut face to its edge, in shares of the radius.
struct Ring
{
    float share;
    Color color;
};

constexpr Ring kRings[] = {{0.0f, Rgb(0xFF7480)}, {0.5f, kPulp},          {0.81f, Rgb(0xF8455E)}, {0.84f, kPith},
                           {0.89f, kPith},        {0.93f, Rgb(0xA9E670)}, {0.94f, kStripe},       {1.0f, kStripe}};

// Degrees around the straight edge, and the distance from its middle.
constexpr Vec2 kSeeds[] = {{13.0f, 1.42f},  {38.0f, 1.38f},  {64.0f, 1.38f}, {90.0f, 1.38f}, {116.0f, 1.38f},
                           {142.0f, 1.38f}, {167.0f, 1.42f}, {22.0f, 0.88f}, {158.0f, 0.88f}};

// A wedge lies with its straight edge on top, along x. `along` runs from tip to tip, and `across` from face to face.
Vec3 OnWedge(float along, float across, float radius)
{
    const Vec3 flat = Euler(0.0f, 0.0f, -along) * kRight * radius;
    return Euler(-across, 0.0f, 0.0f) * flat + kUp * kPivot;
}

Mesh Rind()
{
    constexpr float kBorders[] = {-30.0f, -21.0f, -9.0f, 9.0f, 21.0f, 30.0f};
    constexpr int kBands = std::size(kBorders) - 1;
    Mesh rind;
    for (int band = 0; band < kBands; ++band)
    {
        rind += mesh::Surface(kArcSteps, 2, [band, &kBorders](float u, float v) {
                    const auto border = [&](int i) {
                        return kBorders[i] + (i % kBands == 0 ? 0.0f : 2.4f * std::sin(u * 7.0f * kTau + float(i)));
                    };
                    return OnWedge(180.0f * u, Lerp(border(band), border(band + 1), v), kRadius);
                }).Painted(band % 2 ? kStripe : kSkin);
    }
    return carving::Facing(rind, [](Vec3 point) { return point - kUp * kPivot; });
}

// The pose of the face on -z, in which it lies flat and hangs from the origin.
Mat4 FacePose()
{
    return Compose(kUp * kPivot, Euler(kWedgeAngle / 2.0f, 0.0f, 0.0f));
}

Mesh Flesh()
{
    constexpr int kLast = std::size(kRings) - 1;
    const auto ringAt = [](float v) { return kRings[RoundToInt(v * kLast)]; };
    const Mesh disc = mesh::Surface(kArcSteps, kLast, [&](float u, float v) {
                          return Euler(0.0f, 0.0f, -180.0f * u) * kRight * (ringAt(v).share * kRadius);
                      }).Painted([&](const Vertex& vertex) { return ringAt(vertex.uv.y).color; });
    const Mesh face = carving::Facing(disc, [](Vec3) { return -kForward; }).WithDecal({0.0f, -0.56f}, 1.2f);
    return face.Transformed(FacePose()).Ringed(2);
}

void AddSeeds(SceneObject& wedge, float yaw, std::vector<Ref<WatermelonGrain>>& side)
{
    static const MeshPtr shape =
        Share(mesh::Lathe({{0.0f, -0.17f}, {0.115f, -0.07f}, {0.07f, 0.09f}, {0.0f, 0.2f}}, 8, 2)
                  .Scaled({1.0f, 1.0f, 0.6f})
                  .Painted(palette::ink));
    const Quat turn = Euler(0.0f, yaw, 0.0f);
    for (const Vec2 place : kSeeds)
    {
        const Vec3 position = turn * OnWedge(place.x, -kWedgeAngle / 2.0f, place.y);
        SceneObject& seed = AddMesh(wedge, "Seed", shape, materials::Glossy(), position).Object();
        seed.SetLocalRotation(turn * Euler(kWedgeAngle / 2.0f, 0.0f, 90.0f - place.x));
        seed.Add<SphereCollider>(0.28f);
        side.emplace_back(seed.Add<WatermelonGrain>());
    }
}

WatermelonPiece& AddWedge(SceneObject& melon)
{
    static const MeshPtr rind = Share(Rind());
    static const MeshPtr flesh = Share(Flesh());
    static const MaterialPtr fleshLook = Share(Material{.mainTex = FaceTexture(Mood::Smile), .gloss = 0.0f});
    SceneObject& wedge = AddMesh(melon, "Wedge", rind, materials::Glossy()).Object();
    AddMesh(wedge, "Flesh", flesh, fleshLook);
    auto& piece = wedge.Add<WatermelonPiece>();
    AddSeeds(wedge, 0.0f, piece._watermelonGrainsSide1);
    AddSeeds(wedge, 180.0f, piece._watermelonGrainsSide2);
    return piece;
}

struct MelonRig
{
    Ref<SceneObject> melon, knife;
    Ref<ParticleSystem> juice;
    std::array<Ref<SceneObject>, kWedges> wedges;

    void Pose(int cut, float time) const
    {
        const float depth = InverseLerp(0.0f, kThrough, time);
        const float after = SmoothStep(kThrough, 0.98f, time);
        melon->SetLocalEuler({0.0f, kKnifeYaw - kWedgeAngle * (float(cut) + after), 0.0f});

        // Once through, the knife is drawn out by its handle and comes back over the top.
        const Quat plane = Euler(0.0f, kKnifeYaw, 0.0f);
        const float height =
            Lerp(Lerp(kRadius + 0.15f, -kRadius, depth), kRadius + 0.15f, SmoothStep(0.3f, 1.0f, after));
        knife->SetLocalPosition(plane * Vec3{3.2f * std::sin(after * kPi), height, 0.0f});
        knife->SetLocalRotation(plane * Euler(0.0f, 0.0f, 7.0f * std::sin(depth * 2.0f * kTau)));

        const float reach = std::sqrt(std::max(0.0f, kRadius * kRadius - height * height));
        juice->Object().SetLocalPosition(plane * Vec3{reach, height, 0.0f});
        if (depth > 0.0f && after == 0.0f && !juice->IsAlive())
            juice->Play();

        for (int i = 0; i < kWedges; ++i)
            PoseWedge(i, float(cut) + SmoothStep(0.0f, 1.0f, depth));
    }

    // Each cut leans the wedges on either side of it apart, about the melon's foot.
    void PoseWedge(int index, float cutsMade) const
    {
        const float yaw = kWedgeAngle * (float(index) + 0.5f);
        const Vec3 outward = Euler(0.0f, yaw, 0.0f) * kRight;
        Vec3 push;
        for (int cut = 0; cut < kCuts; ++cut)
        {
            const Vec3 normal = Euler(0.0f, kWedgeAngle * float(cut), 0.0f) * kForward;
            push += normal * Sign(Dot(normal, outward)) * Clamp01(cutsMade - float(cut));
        }
        const Quat lean = FromToRotation(kUp, Normalized(kUp + push * 0.085f));
        wedges[index]->SetLocalPosition(lean * (outward * kPivot + kUp * kRadius) - kUp * kRadius + push * 0.03f);
        wedges[index]->SetLocalRotation(lean * Euler(0.0f, yaw, 90.0f));
    }
};
} // namespace

Watermelon& BuildWatermelon(SceneObject& root)
{
    auto& game = root.Add<Watermelon>();
    game._center = root.AddChild("Center", {0.0f, 0.9f, 0.0f});
    SceneObject& tilt = game._center->AddChild("Tilt");
    tilt.SetLocalEuler({-18.0f, 0.0f, 0.0f});

    MelonRig rig;
    rig.melon = tilt.AddChild("Melon");
    rig.knife = carving::AddKnife(tilt);
    rig.juice = effects::JuiceSplash(tilt.AddChild("Juice"), kPulp, 1.1f);
    effects::WaitForPlay(rig.juice->Object());
    for (int i = 0; i < kWedges; ++i)
    {
        WatermelonPiece& piece = AddWedge(*rig.melon);
        rig.wedges[i] = piece.Object();
        if (i >= 2 && i <= 4) // these end up nearest the camera
            game._pieces.emplace_back(piece);
    }
    rig.Pose(0, 0.0f);

    game._animator = game._center->Add<Animator>();
    for (int cut = 0; cut < kCuts; ++cut)
    {
        const std::string name = fmt::format("Cut{}", cut + 1);
        game._animator->AddState({.name = name, .clip = [rig, cut](float t) { rig.Pose(cut, t); }, .length = 1.8f});
        game._cutAnimations.push_back({kThrough, name});
    }
    for (const float height : kPlaces)
        game._piecesWaypoints.emplace_back(root.AddChild("Place", kUp * height));
    return game;
}
