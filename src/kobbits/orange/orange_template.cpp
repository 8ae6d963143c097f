#include "art/effects/effects.hpp"
#include "art/fruit/modeller.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "kobbits/orange/orange_object.hpp"

namespace
{
constexpr float kSkinRadius = 2.1f;
constexpr float kPulpRadius = 1.95f;
constexpr float kSectionAngle = 360.0f / OrangeObject::kSections;
constexpr float kTurns = 4.0f; // of the peel's spiral; the first and the last taper to the poles
constexpr Color kZest = Rgb(0xFF9122);
constexpr Color kZestPore = Rgb(0xE8700C);
constexpr Color kPulp = Rgb(0xFFBE45);
constexpr Color kJuicy = Rgb(0xFFDA70);
constexpr Color kCutPith = Rgb(0xFFF6E0);
constexpr int kPeelColumns = 256; // along all the turns of the spiral
constexpr int kPeelRows = 8;
constexpr float kRindDepth = 0.09f;

// A point of the skin, `along` its spiral from the top and `across` the ribbon from its lower edge. What has been
// peeled swings wide, narrows, and climbs into a coil above the fruit.
Vec3 OnPeel(float along, float across, float peeled)
{
    const float fromTop = kPi * Clamp01((along * kTurns - across) / (kTurns - 1.0f));
    float radius = kSkinRadius * std::sin(fromTop), height = kSkinRadius * std::cos(fromTop);
    if (const float loose = (peeled - along) * kTurns; loose > 0.0f)
    {
        const float clear = (height > 0.0f ? radius : kSkinRadius) + 0.45f;
        const float width = 0.42f * SmoothStep(-0.02f, 0.1f, along);
        const float coil = kSkinRadius + 0.72f * loose - 0.45f + (across - 0.5f) * width;
        radius = Lerp(Lerp(radius, clear, SmoothStep(0.0f, 0.25f, loose)), 1.0f, SmoothStep(0.45f, 1.3f, loose));
        height = Lerp(height, coil, SmoothStep(0.0f, 0.9f, loose));
    }
    const float angle = along * kTurns * kTau;
    return {radius * std::sin(angle), height, -radius * std::cos(angle)};
}

// A grain of the rind, by where a point of the skin lies on the whole fruit, so that the turns of the spiral meet
// without a seam. Mostly 0, with small pores of 1.
float Pore(Vec3 rest)
{
    const Vec3 grain = rest * 4.5f;
    const float round = (Noise(grain.x, grain.y) + Noise(grain.y, grain.z) + Noise(grain.z, grain.x)) / 3.0f;
    return SmoothStep(0.6f, 0.7f, round);
}

Vec3 Tilt(Vec3 rest)
{
    const Vec3 grain = rest * 7.0f;
    return Vec3{Noise(grain.y, grain.z), Noise(grain.z, grain.x), Noise(grain.x, grain.y)} - 0.5f;
}

// What a vertex of the peel's grid shows wherever the peel is: it was made where the vertex lies on the whole fruit.
struct RindGrain
{
    Vec3 tilt;
    Color zest, pith;
};

// The peel is built again at every step of the finger, so its grain is worked out once.
const std::vector<RindGrain>& RindGrains()
{
    static const std::vector<RindGrain> grains = [] {
        std::vector<RindGrain> all;
        for (const Vertex& vertex :
             mesh::Surface(kPeelColumns, kPeelRows, [](float u, float v) { return OnPeel(u, v, 0.0f); }).vertices)
        {
            const float pore = Pore(vertex.position);
            all.push_back({Tilt(vertex.position) * (0.5f * pore), Lerp(kZest, kZestPore, pore),
                           Lerp(palette::cream, kPulp, 0.12f * Noise(vertex.uv.x * 90.0f, vertex.uv.y * 3.0f))});
        }
        return all;
    }();
    return grains;
}

// Dimpled zest outside, a thick pale pith inside, and the pith again along both cut edges.
Mesh Peel(float peeled)
{
    Mesh zest = mesh::Surface(kPeelColumns, kPeelRows, [peeled](float u, float v) { return OnPeel(u, v, peeled); });
    const std::vector<RindGrain>& grains = RindGrains();
    Mesh pith = zest;
    for (std::size_t i = 0; i < pith.vertices.size(); ++i)
    {
        Vertex& vertex = pith.vertices[i];
        vertex.position -= vertex.normal * kRindDepth;
        vertex.normal = -vertex.normal;
        vertex.color = grains[i].pith;
    }
    std::ranges::reverse(pith.indices);

    Mesh rims;
    for (const int row : {0, kPeelRows})
    {
        const auto edge = [&](float u, float v) {
            const std::size_t at = std::size_t(row * (kPeelColumns + 1) + RoundToInt(u * kPeelColumns));
            return Lerp(zest.vertices[at].position, pith.vertices[at].position, v);
        };
        const Mesh rim = mesh::Surface(kPeelColumns, 1, edge).Painted(kCutPith);
        Mesh back = rim;
        for (Vertex& vertex : back.vertices)
            vertex.normal = -vertex.normal;
        std::ranges::reverse(back.indices);
        rims += rim + back;
    }

    for (std::size_t i = 0; i < zest.vertices.size(); ++i)
    {
        Vertex& vertex = zest.vertices[i];
        if (vertex.uv.x >= peeled) // The turns of the spiral must not show on the whole fruit.
            vertex.normal = vertex.position / kSkinRadius;
        vertex.normal = Normalized(vertex.normal + grains[i].tilt);
        vertex.color = grains[i].zest;
    }
    return zest += pith += rims;
}

// Stands on the origin, and bulges toward -x.
Mesh Segment()
{
    const auto squarish = [](float value) { return Sign(value) * std::pow(std::abs(value), 0.55f); };
    const Mesh body = mesh::Surface(24, 20, [&](float u, float v) {
        const float around = (u - 0.5f) * kTau;
        const float reach = kPulpRadius * std::sin(v * kPi) * (0.52f + 0.48f * squarish(std::cos(around)));
        const float yaw = u == 0.0f || u == 1.0f ? 0.0f : -0.5f * kSectionAngle * squarish(std::sin(around));
        return Euler(0.0f, yaw, 0.0f) * Vec3{-reach, kPulpRadius * (1.0f - std::cos(v * kPi)), 0.0f};
    });
    return body.Painted([](const Vertex& vertex) {
        const float inward = std::abs(vertex.uv.x - 0.5f) * 2.0f;
        const float fibre = RoundToInt(vertex.uv.y * 20.0f) % 2 ? SmoothStep(0.2f, 0.5f, inward) : 0.0f;
        const float pith =
            std::max(SmoothStep(0.72f, 1.0f, inward), SmoothStep(0.38f, 0.5f, std::abs(vertex.uv.y - 0.5f)));
        // White threads of pith cling to the skin side of each segment.
        const float thread = RoundToInt(vertex.uv.x * 24.0f) % 5 == 1 && inward < 0.6f ? 0.55f : 0.0f;
        const float juice = SmoothStep(0.45f, 0.75f, Noise(vertex.uv.x * 11.0f, vertex.uv.y * 23.0f));
        const Color flesh = Lerp(Lerp(kPulp, kJuicy, juice), kZest, 0.7f * fibre);
        return Lerp(flesh, palette::cream, std::max(0.8f * pith, thread));
    });
}

Mesh Sprig()
{
    const fruit::Modeller make(fruit::Detail::High);
    return make.Stem(0.1f, 0.4f) + make.Leaf(1.4f, 0.75f).Turned({0.0f, 0.0f, -58.0f}).Moved({0.0f, 0.2f, 0.0f});
}

// Keeps a face on the camera's side of its segment, however that turns.
class FaceInFront : public Component
{
    void OnLateUpdate() override { Object().SetPosition(Object().Parent()->Position() - kForward * 1.25f); }
};

OrangeSectionObject& AddSection(SceneObject& core, int side)
{
    static const MeshPtr segment = Share(Segment());
    SceneObject& mount = core.AddChild("Section", -kUp * kPulpRadius);
    mount.SetLocalEuler({0.0f, -90.0f - kSectionAngle * float(side), 0.0f});

    auto& section = mount.Add<OrangeSectionObject>();
    section.pivot = AddMesh(mount, "Hinge", segment, materials::Glossy()).Object();
    section.pivot->Add<OrangeSectionListener>().section = section;
    section.openAnimation = {{0.0f, 0.0f}, {0.7f, 0.6f}, {1.0f, 0.92f}};
    section.openIdleAnimation = {{0.0f, 0.0f}, {0.15f, 9.0f}, {0.4f, -6.0f}, {0.65f, 3.0f}, {1.0f, 0.0f}};
    section.completeAnimation = {{0.0f, 0.0f}, {0.1f, 0.08f}, {0.5f, 0.8f}, {0.9f, 0.08f}, {1.0f, 0.0f}};

    section.splashParticles = mount.AddChild("Splash", {-1.0f, 2.0f * kPulpRadius - 0.3f, 0.0f});
    effects::JuiceSplash(*section.splashParticles, kPulp, 1.5f);
    section.splashParticles->SetActive(false);

    SceneObject& face = section.pivot->AddChild("Cheek", {-0.85f, 2.55f, 0.0f}).AddChild("Face");
    face.Add<FaceInFront>();
    section.smileSprite = FacePatchMaterial(Mood::Smile);
    section.happySprite = FacePatchMaterial(Mood::Laugh);
    section.smileSpriteRenderer = face.Add<SpriteRenderer>(section.smileSprite, Vec2{1.1f});
    section.smileSpriteRenderer->facesCamera = true;
    section.smileSpriteRenderer->color.a = 0.0f;
    return section;
}

// The fruit turns as on a lathe, so that the skin always lifts on the camera's side.
void AddSkin(OrangeObject& game, SceneObject& core)
{
    static const MeshPtr whole = Share(Peel(0.0f));
    static const MeshPtr sprigShape = Share(Sprig());
    static const MeshPtr patch = Share(FacePatch(Vec3{kSkinRadius}, 2.3f));
    MeshRenderer& skin = AddMesh(core, "Skin", whole, materials::Glossy());
    SceneObject& sprig = AddMesh(skin.Object(), "Sprig", sprigShape, materials::TwoSided()).Object();
    // The faces stay on the camera's side while the fruit turns: the skin's until the peel reaches it, then the
    // fruit's beneath until the sections begin.
    MeshRenderer& face = AddMesh(*core.Parent(), "Face", patch, FacePatchMaterial(Mood::Smile));
    static const MeshPtr pulpPatch = Share(FacePatch(Vec3{kPulpRadius}, 2.1f));
    MeshRenderer& pulpFace = AddMesh(*core.Parent(), "PulpFace", pulpPatch, FacePatchMaterial(Mood::Laugh));
    pulpFace.Object().SetLocalPosition(kUp * 0.25f);
    pulpFace.color.a = 0.0f;

    const auto unwind = [&core, &skin, &sprig, &face, &pulpFace, shown = 0.0f](float t) mutable {
        const float peeled = InverseLerp(0.0f, OrangeObject::kSkinOff, t);
        const float away = InverseLerp(OrangeObject::kSkinOff, 1.0f, t);
        if (std::exchange(shown, peeled) != peeled)
            skin.mesh = Share(Peel(peeled));
        core.SetLocalEuler({0.0f, 360.0f * kTurns * peeled, 0.0f});
        skin.Object().SetLocalPosition(kUp * (11.0f * away * away));
        skin.Object().SetLocalEuler({0.0f, 400.0f * away, 0.0f});
        sprig.SetLocalPosition(OnPeel(0.0f, 1.0f, peeled) - kUp * 0.05f);
        sprig.SetLocalScale(1.0f - away);
        face.material = FacePatchMaterial(t > 0.0f ? Mood::Laugh : Mood::Smile);
        face.color.a = SmoothStep(0.52f, 0.45f, peeled);
        pulpFace.color.a = SmoothStep(0.45f, 0.55f, peeled) * SmoothStep(0.5f, 0.0f, away);
    };
    game.leafsSkinnedMesh = skin;
    game.leafAnimator = skin.Object().Add<Animator>();
    game.leafAnimator->AddState({.name = "open leaf", .clip = unwind, .speed = 0.0f});
}
} // namespace

OrangeObject& BuildOrange(SceneObject& root)
{
    auto& game = root.Add<OrangeObject>();
    game.pivot = root.AddChild("Pivot", {0.0f, 1.0f, 0.0f});
    game.center = game.pivot->AddChild("Center");

    SceneObject& core = game.center->AddChild("Core");
    for (int side = 0; side < OrangeObject::kSections; ++side)
        game.sections[side] = AddSection(core, side);
    AddSkin(game, core);

    SceneObject& touch = game.pivot->AddChild("Touch");
    touch.SetLayer(layers::Kobbit);
    game.sphereCollider = touch.Add<SphereCollider>(kSkinRadius + 0.1f);

    game.fingerParticlesRoot = root.AddChild("Finger");
    for (const Color juice : {palette::yellow, kPulp, palette::cream})
        game.fingerParticles.emplace_back(effects::Spray(game.fingerParticlesRoot->AddChild("Spray"), juice, 1.6f));
    return game;
}
