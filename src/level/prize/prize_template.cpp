/*
 * Builds the prize rig in code for two scenes. BuildPrizes puts a gift box and two silhouette
 * views under the root and wires up their references, with the fly and glow classes as template
 * parameters and a Framing for sizes and offsets. The box, lid, glows and silhouette holders start
 * inactive. Flying models, shards, confetti and dancers are stored as builder functions, which
 * make their objects only when they are instantiated.
 */
#include "level/prize/prize_template.hpp"

#include "art/backdrops.hpp"
#include "art/convoy/convoy.hpp"
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/sdf.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace
{
// The walls, rim, lid and shards are sized from this, so they still fit each other when it
// changes. The bow on the lid has fixed offsets.
constexpr float kSide = 0.8f;
constexpr float kWall = 0.06f;

// Each scene shows the rig at its own size and distance. These centre and size the models for it.
struct Framing
{
    Vec3 boxOffset;
    float boxScale;
    // Centre of the 2.2 wide cube that takes the tap, measured from the holder and not from the
    // posed box.
    Vec3 tapCenter;
    // The fly animator scales this again: the runner's 0.7 times 0.3 ends at 0.21, while the
    // gameplay's 0.55 stays as it is.
    float kobbitSize;
    Vec3 characterOffset;
    Vec3 confettiOffset;
    float confettiScale;
    // This and the size below are inside a holder that rests at scale 0.2, so a height of 7.4
    // shows as 1.48 and a size of 12 as 2.4.
    Vec3 silhouetteCenter;
    float silhouetteSize;
    float glowSize;
};

const Framing kGameplay{
    .boxOffset = {-0.1f, 0.15f, 0.0f},
    .boxScale = 0.82f,
    .tapCenter = {0.0f, 1.3f, 0.0f},
    .kobbitSize = 0.55f,
    .characterOffset = {0.0f, 0.2f, 0.0f},
    .confettiOffset = kZero,
    .confettiScale = 1.0f,
    .silhouetteCenter = {0.0f, 7.4f, 0.0f},
    .silhouetteSize = 12.0f,
    .glowSize = 7.0f,
};
const Framing kRunner{
    .boxOffset = {0.06f, -0.08f, 0.0f},
    .boxScale = 1.1f,
    .tapCenter = {0.0f, 0.0f, -2.0f},
    .kobbitSize = 0.7f,
    .characterOffset = {0.25f, -0.15f, 0.0f},
    .confettiOffset = {0.0f, -2.3f, 0.4f},
    .confettiScale = 0.55f,
    .silhouetteCenter = {0.0f, 2.0f, 0.0f},
    .silhouetteSize = 13.0f,
    .glowSize = 8.0f,
};

// The front wall. Its uvs span it, for the wrapping paper.
Mesh Wall()
{
    // The wall's centre goes to (0.06 - 0.8) / 2 = -0.37, which puts its outer face at -0.4,
    // exactly half a side from the middle. The four copies in the ring then close into a cube.
    return mesh::RoundedBox({kSide, kSide, kWall}, kWall / 2.0f)
        .WithDecal({}, kSide)
        .Moved({0, 0, (kWall - kSide) / 2.0f});
}

void PaintWrapping(Brush& brush)
{
    brush.Fill(palette::rose);
    // Folding x about 0.6 and repeating y lets one circle make all the dots. They sit at x = -0.6
    // and 0.6, and every 0.6 in y: -0.9, -0.3, 0.3, 0.9.
    brush.Fill(sdf::Circle(glm::abs(Vec2{std::abs(brush.p.x) - 0.6f, PingPong(brush.p.y + 0.3f, 0.3f)}), 0.1f),
               palette::pink);
    // The distance is negative where x lies between -0.2 and 0.2, so this fills an upright band,
    // in the same colour as the ribbon on the lid.
    brush.Fill(std::abs(brush.p.x) - 0.2f, palette::progress);
}

const TexturePtr& Wrapping()
{
    static const TexturePtr paper = PaintTexture(128, PaintWrapping);
    return paper;
}

Mesh BoxModel()
{
    const Mesh rim =
        mesh::RoundedBox({kSide + 0.08f, 0.11f, 0.11f}, 0.05f).Moved({0, kSide / 2.0f, 0.015f - kSide / 2.0f});
    // The top of this block lies at 0.288 - 0.1 = 0.188, well below the rim at 0.4, which gives
    // the open box its depth.
    const Mesh inside =
        mesh::Box({kSide - kWall, kSide * 0.72f, kSide - kWall}).Moved({0, -0.1f, 0}).Painted(palette::sick);
    // Untextured covers the rim and the inside but not the walls, so the wrapping paper shows on
    // the walls alone.
    return Wall().Painted(Rgb(0xF1EBFF)).Ringed(4) + (rim.Ringed(4) + inside).Untextured();
}

Mesh LidModel()
{
    const Mesh ribbon = mesh::RoundedBox({0.18f, 0.21f, kSide + 0.16f}, 0.05f);
    const Mesh loop = mesh::Torus(0.12f, 0.055f, 14)
                          .Scaled({1.25f, 1.5f, 0.9f})
                          .Turned({90, 0, 0})
                          .Turned({0, 0, 28})
                          .Moved({0.17f, 0.22f, 0});
    return mesh::RoundedBox({kSide + 0.13f, 0.18f, kSide + 0.13f}, 0.05f).Painted(palette::pink) +
           (ribbon + ribbon.Turned({0, 90, 0}) + loop.Paired() + mesh::Sphere(0.08f, 10).Moved({0, 0.15f, 0}))
               .Painted(palette::progress);
}

// Turned so that two sides and the opening show.
SceneObject& AddPose(SceneObject& parent, const Framing& framing)
{
    SceneObject& pose = parent.AddChild("Pose", framing.boxOffset);
    // The right-hand turn applies first: 24 degrees about the upright axis, then the tilt of 16.
    // In the other order the tilt would turn with the box, which would then look slanted.
    pose.SetLocalRotation(Euler(-16.0f, 0.0f, 0.0f) * Euler(0.0f, 24.0f, 0.0f));
    pose.SetLocalScale(framing.boxScale);
    return pose;
}

void BuildShards(SceneObject& root, const Framing& framing)
{
    // The size does not depend on the framing, so one mesh serves both scenes and the pose scales
    // it.
    static const MeshPtr shard = Share(mesh::RoundedBox({kSide * 0.48f, kSide * 0.48f, kWall}, kWall / 2.0f, 1));
    SceneObject& pose = AddPose(root, framing);
    for (int i = 0; i < 12; ++i)
    {
        // Three shards go to each of the four sides: i / 3 picks the side, i % 3 the column, and
        // odd ones sit high. Shard 7 is on side 2, turned by 180 degrees, in the middle column at
        // height 0.2.
        const Quat side = Euler(0.0f, 90.0f * float(i / 3), 0.0f);
        MeshRenderer& piece = AddMesh(pose, "Shard", shard, materials::Glossy(),
                                      side * Vec3{float(i % 3 - 1) * 0.22f, i % 2 ? 0.2f : -0.2f, -kSide / 2.0f});
        // The middle column takes the colour of the ribbon, so the pieces match the wrapped wall
        // they replace.
        piece.color = i % 3 == 1 ? palette::progress : palette::rose;
        piece.Object().SetLocalRotation(side);
        piece.Object().Add<BoxCollider>(shard->bounds.Size());
        auto& body = piece.Object().Add<Rigidbody>();
        body.mass = 4.0f;
        // Turned with the side, so that each wall's pieces tumble alike. The outer columns roll in
        // opposite directions and the middle one does not roll.
        body.angularVelocity = side * Vec3{5.0f, 2.0f, float(i % 3 - 1) * 4.0f};
    }
}

MiniGameTemplate BoxKobbit(KobbitType kind, float size)
{
    // Kind and size are copied, because the builder runs long after this call has returned.
    return {kind, [kind, size](SceneObject& root) -> BaseFruit& {
                root.SetLayer(layers::Prize);
                root.SetLocalScale(size);
                fruit::AddModel(root, kind);
                root.Add<SphereCollider>();
                root.Add<Rigidbody>().maxAngularSpeed = 4.0f;
                auto& model = root.Add<BaseFruit>();
                model.kobbitType = kind;
                return model;
            }};
}

void AddHops(SceneObject& box, SceneObject& hopper)
{
    const auto clip = [&hopper](float t) {
        // From t = 1/6 to 1/2 the sine runs through one full wave, and outside that the box stays
        // down. The absolute value makes two hops 0.14 high, and the sign leans the box 7 degrees
        // one way, then the other: hop is 1 at t = 1/4 and -1 at 5/12.
        const float hop = t < 1.0f / 6.0f || t > 0.5f ? 0.0f : std::sin((t * 6.0f - 1.0f) * kPi);
        hopper.SetLocalPosition(kUp * 0.14f * std::abs(hop));
        hopper.SetLocalEuler(kForward * 7.0f * hop);
    };
    auto& animator = box.Add<Animator>();
    animator.AddState({.name = "Shake", .clip = clip, .length = 1.5f, .loop = true});
    // Disabled from the start, so the box does not hop while it is being filled.
    animator.SetEnabled(false);
}

template <class Fly, class Glow>
KobbitBoxController& AddGiftBox(SceneObject& root, const Framing& framing)
{
    static const MeshPtr boxModel = Share(BoxModel()), lidModel = Share(LidModel());
    SceneObject& holder = root.AddChild("GiftBox");
    // On the holder, where BoxShakeAnimator is added too. It is disabled here, so a tap does
    // nothing until the collider is switched on.
    holder.Add<BoxCollider>(Vec3{2.2f}, framing.tapCenter).SetEnabled(false);

    SceneObject& box = holder.AddChild("Box");
    box.SetActive(false);
    // The hops move this child, while the drop and the squashes tween the box above it, so neither
    // overwrites the other.
    SceneObject& hopper = box.AddChild("Hopper");
    SceneObject& pose = AddPose(hopper, framing);
    AddHops(box, hopper);

    auto& fly = holder.Add<Fly>();
    fly.kobbitBox = box;
    // The material is made for this box alone, because prize::Fill changes its fillAmount while
    // the game runs.
    fly._kobbitBoxFillRenderer =
        AddMesh(pose, "Walls", boxModel, Share(Material{.mainTex = Wrapping(), .gloss = 0.0f, .fillAmount = 0.0f}));
    for (int kind = 0; kind < fruit::kCount; ++kind)
        fly.boxKobbits.push_back(BoxKobbit(KobbitType(kind), framing.kobbitSize));

    auto& shake = holder.Add<BoxShakeAnimator>();
    shake.kobbitBox = box;
    shake.boxCap = AddMesh(pose, "Lid", lidModel, materials::Glossy(), kUp * (kSide / 2.0f + 0.04f)).Object();
    shake.boxCap->SetActive(false);
    // These builders keep a reference to the framing, so it has to outlive the rig. The two
    // framings are constants at namespace scope, and a temporary one would not do.
    shake.confettiParticles = [&framing](SceneObject& confetti) -> SceneObject& {
        confetti.Add<RemoveWhenFinished>();
        effects::ConfettiFall(confetti.AddChild("Paper", framing.confettiOffset), {}, framing.confettiScale);
        return confetti;
    };
    shake.slicedBox = [&framing](SceneObject& shards) -> SceneObject& {
        BuildShards(shards, framing);
        return shards;
    };
    // Pushed in the order of the enum, since the list is looked up by its value. The type is
    // copied into the builder, as the loop variable is gone by the time it runs.
    for (int type = 0; type < kCharacterTypeCount; ++type)
        shake.characters.push_back([&framing, type](SceneObject& character) -> SceneObject& {
            convoy::AddDancer(character.AddChild("Dancer", framing.characterOffset), CharacterType(type));
            return character;
        });

    auto& controller = holder.Add<KobbitBoxController>();
    controller.kobbitFlyToBoxAnimator = fly;
    controller.boxShakeAnimator = shake;
    controller.kobbitBox = box;
    controller.backgroundAnimator = AddGlow<Glow>(root, framing.glowSize);
    return controller;
}

template <class Glow>
ObjectPrizeView& AddObjectView(SceneObject& root, std::string name, const Framing& framing)
{
    auto& view = root.AddChild(std::move(name)).Add<ObjectPrizeView>();
    view.spriteHolder = view.Object().AddChild("Holder");
    // The same scale that AnimateTruckPrize passes to DropIn as the resting one, so the first
    // stretch starts from the right size.
    view.spriteHolder->SetLocalScale(0.2f);
    view.spriteHolder->SetActive(false);
    view.truckSprite = AddSilhouette(*view.spriteHolder, framing.silhouetteCenter, framing.silhouetteSize);
    view.backgroundAnimator = AddGlow<Glow>(view.Object(), framing.glowSize);
    return view;
}

template <class Fly, class Glow>
MetaPrizesController& BuildPrizes(SceneObject& root, const Framing& framing)
{
    root.SetName("MetaPrizes");
    root.SetLayer(layers::Prize);
    auto& prizes = root.Add<MetaPrizesController>();
    prizes.kobbitBoxController = AddGiftBox<Fly, Glow>(root, framing);
    prizes.truckPrizeView = AddObjectView<Glow>(root, "TruckPrize", framing);
    prizes.railsPrizeView = AddObjectView<Glow>(root, "RailsPrize", framing);
    return prizes;
}

// Swaps the track for a plain backdrop, by having the camera see no further than the prize.
class PrizeBackdrop : public Component
{
    void OnEnable() override
    {
        Camera::Main()->sky = backdrops::Sky(palette::lilacBackdrop, backdrops::Dots());
        Camera::Main()->farPlane = 6.0f;
    }
};
} // namespace

MetaPrizesController& BuildGameplayPrizes(SceneObject& root)
{
    return BuildPrizes<KobbitFlyToBoxAnimator, BoxBackgroundAnimator>(root, kGameplay);
}

MetaPrizesController& BuildRunnerPrizes(SceneObject& root)
{
    MetaPrizesController& prizes = BuildPrizes<SliceKobbitFlyToBoxAnimator, SliceBackgroundAnimator>(root, kRunner);
    prizes.background = root.AddChild("Background").Add<PrizeBackdrop>().Object();
    prizes.background->SetActive(false);
    return prizes;
}

SpriteRenderer& AddSilhouette(SceneObject& parent, Vec3 position, float size)
{
    const Material look{
        .shading = Shading::Unlit, .selfShadowColor = Rgb(0x54427A), .fillAmount = 0.0f, .ignoresDepth = true};
    // Each silhouette gets a material of its own, because AnimatePrize swaps its texture and Fill
    // changes its fillAmount. Depth is ignored, so the draw order has to keep it in front: 5 here
    // against -5 for the glow.
    auto& sprite = parent.AddChild("Silhouette", position).Add<SpriteRenderer>(Share(look), Vec2{size});
    sprite.order = 5;
    return sprite;
}

template <class Kind>
Kind& AddGlow(SceneObject& parent, float size)
{
    SceneObject& glow = parent.AddChild("Glow");
    glow.SetActive(false);
    glow.Add<SpriteRenderer>(backdrops::Sunburst(), Vec2{size}).order = -5;
    // The clip refers to the object that carries its animator, so the reference is good for as
    // long as the clip can run.
    glow.Add<Animator>().AddState({.name = "Turn",
                                   .clip = [&glow](float t) { glow.SetLocalEuler(kForward * -30.0f * t); },
                                   .length = 4.0f,
                                   .loop = true});
    return glow.Add<Kind>();
}

// The body of the template is in this file alone, so callers elsewhere link against this
// instantiation. Another Kind that is wanted outside needs a line of its own here.
template SliceBackgroundAnimator& AddGlow(SceneObject&, float);
