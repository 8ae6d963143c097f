/*
 * Builds the banana's meshes, objects and curves. Skin and flesh start as straight shapes around
 * an upright axis and go through the same Bowed, so that one still fits around the other.
 * BuildBanana hangs them under a centre object and gives BananaObject the parts it animates: the
 * peel with one state for each leaf, the face and the curves. BuildBananas passes BuildBanana
 * itself to the level as the template for its row.
 */
#include "art/faces.hpp"
#include "art/peel.hpp"
#include "engine/mesh/shapes.hpp"
#include "kobbits/banana/bananas_object.hpp"
#include "level/color_scheme.hpp"

namespace
{
constexpr Vec3 kMiddleOfView{0.0f, 1.2f, 0.0f};
constexpr float kSize = 0.9f;
constexpr Vec3 kFace{0.0f, 0.8f, -0.545f};

// These multiply the colour scheme's yellow.
constexpr Color kRidge = Rgb(0xF2D9A0);
constexpr Color kUnripe = Rgb(0xB4F0B0);
constexpr Color kTip = Rgb(0x70557A);

// And these its cream.
constexpr Color kPith = Rgb(0xFFE4A2);
constexpr Color kCutEdge = Rgb(0xF5C04A);
constexpr Color kFleshBody = Rgb(0xFFF0C4);
constexpr Color kFleshEnds = Rgb(0xFFE39A);
constexpr Color kStrings = Rgb(0xF2D088);
constexpr Color kFleshTip = Rgb(0x7A5A48);
constexpr Color kStalkInside = Rgb(0xB89870);

// (radius, height), from the bottom.
const std::vector<Vec2> kSkin = {{0.0f, -2.3f},  {0.14f, -2.22f}, {0.36f, -1.85f}, {0.6f, -1.1f},
                                 {0.69f, 0.0f},  {0.63f, 1.0f},   {0.42f, 1.72f},  {0.17f, 2.12f},
                                 {0.14f, 2.45f}, {0.13f, 2.58f},  {0.0f, 2.6f}};
const std::vector<Vec2> kFlesh = {{0.0f, -2.0f}, {0.22f, -1.8f}, {0.47f, -1.1f}, {0.56f, 0.0f},
                                  {0.51f, 1.0f}, {0.33f, 1.62f}, {0.0f, 1.86f}};

// Bows the straight shapes into a crescent, aslant so that it shows both at the first leaf and at the last.
Vec3 Bowed(Vec3 point)
{
    // The direction is about one unit long, so the bracket is the shift itself: -0.24 at the
    // middle, 0 near height 1.31 and about 0.5 at 2.3. Heights do not change.
    return point + Vec3{0.81f, 0.0f, 0.59f} * (0.14f * point.y * point.y - 0.24f);
}

Color SkinColor(float across, float along)
{
    // The 0.03 lengthens the dark part at the far end: along 0.96 gives 0.01, which is all tip
    // colour, while along 0.04 is already halfway out of it.
    const float fromEnd = std::min(along, 1.0f - along - 0.03f);
    const Color ripe = Lerp(Color{}, kRidge, SmoothStep(0.6f, 1.0f, std::abs(across)));
    // Going inwards from an end, the colour is the tip's up to 0.02, unripe at 0.06 and ripe from
    // 0.24.
    return Lerp(kTip, Lerp(kUnripe, ripe, SmoothStep(0.06f, 0.24f, fromEnd)), SmoothStep(0.02f, 0.06f, fromEnd));
}

// Creamy, with strings down its length, warming to the skin's yellow at the edges and browning at the stalk.
Color PithColor(float across, float along)
{
    // Peaks in the middle and two thirds of the way to either edge, which makes three strings.
    const float strings = 0.5f + 0.5f * std::cos(across * 3.0f * kPi);
    const Color creamy =
        Lerp(Lerp(kPith, kStrings, 0.6f * strings), kCutEdge, SmoothStep(0.55f, 1.0f, std::abs(across)));
    return Lerp(creamy, kStalkInside, SmoothStep(0.86f, 0.95f, along));
}

// Each leaf faces the camera after its own turn of the banana, and the last one covers the face.
PeelShape LeafShape(int leaf)
{
    // The reverse of the turn in BeginLeaf: leaf 0 sits at -72 degrees and comes to the front when
    // the banana turns by 72. Leaf 4 sits at -360, so it is in front from the start.
    const Quat place = AngleAxis(-BananaObject::kLeafDegrees * float(leaf + 1), kUp);
    // The first number of each pair in peeled is an opening. The pair at 1 is needed although a
    // leaf counts as open at 0.8, because settling carries it on to 0.848. In warp the turn comes
    // before the bow; the other way round, each leaf would bow in a direction of its own.
    return {
        .outline = kSkin,
        .degrees = BananaObject::kLeafDegrees + 1.0f, // no crack shows between two
        .flatness = 0.4f,
        .thickness = 0.08f,
        .peeled = {{0.0f, 0.0f}, {0.1f, 0.26f}, {0.3f, 0.52f}, {BananaObject::kOpen, 0.63f}, {1.0f, 0.68f}},
        .bendLength = 1.3f,
        .bendDegrees = 176.0f,
        .curl = -11.0f,
        .relaxing = 0.15f, // stays cupped, so that it shows its thickness
        .spread = 0.6f,
        .outside = SkinColor,
        .insideAt = PithColor,
        .rim = kCutEdge,
        .warp = [place](Vec3 point) { return Bowed(place * point); },
        .columns = 8,
        .rows = 40,
    };
}

void AddLeaves(BananaObject& banana)
{
    // The skin has an object apart from the flesh, so it can fall and be destroyed alone.
    SceneObject& peel = banana.center->AddChild("Peel");
    banana.bananaLeafsObject = peel.Add<BananaLeafsObject>();
    // The peel's OnWake uses this body, so it has to be set before the peel wakes.
    banana.bananaLeafsObject->rigidbody = peel.Add<FallingBody>();
    banana.bananaLeafsObject->rigidbody->gravity = -24.0f;
    banana.bananaLeafsAnimator = peel.Add<Animator>();
    for (int leaf = 0; leaf < BananaObject::kLeafCount; ++leaf)
    {
        const PeelShape shape = LeafShape(leaf);
        MeshRenderer& strip = AddPeel(peel, "Leaf", shape, SharedMaterial(KobbitMaterial::bananaSkin),
                                      SharedMaterial(KobbitMaterial::banana));
        // Speed 0 keeps the leaf from opening by itself between two calls of ShowLeaf.
        banana.bananaLeafsAnimator->AddState(
            {.name = BananaObject::kLeafState, .clip = PeelClip(strip, shape), .speed = 0.0f, .layer = leaf});
    }
    // The swings shrink and end at 0, which brings a leaf to rest at the opening it had.
    banana.bananaLeafsAnimation = {{0.0f, 0.0f},  {0.12f, 1.0f},  {0.35f, -0.6f},
                                   {0.58f, 0.3f}, {0.8f, -0.12f}, {1.0f, 0.0f}};
}

// Faintly five-sided like the skin, buttery along its strings, with a dark tip where the flower was.
Mesh Flesh()
{
    const Mesh round = mesh::Lathe(kFlesh, 40, 6);
    // Angle 0 points along -z, to the side where the face sits.
    const auto angleOf = [](Vec3 point) { return std::atan2(point.x, -point.z); };
    const Mesh ridged = round.Deformed([&](Vec3 point) {
        // Five ridges, 72 degrees apart and one of them at angle 0, stand out by 4.5 percent; the
        // hollows between them sink by as much.
        const float swell = 1.0f + 0.045f * std::cos(5.0f * angleOf(point));
        return Vec3{point.x * swell, point.y, point.z * swell};
    });
    // Painting comes before the bow because its angles and heights are measured from a straight
    // axis.
    return ridged
        .Painted([&](const Vertex& vertex) {
            const float y = vertex.position.y;
            // Adding pi puts the strings into the hollows, and starting at 0.8 keeps them narrow.
            const float strings = SmoothStep(0.8f, 1.0f, std::cos(5.0f * angleOf(vertex.position) + kPi));
            const Color body =
                Lerp(Lerp(kFleshBody, kFleshEnds, SmoothStep(0.6f, 1.8f, std::abs(y))), kStrings, 0.5f * strings);
            return Lerp(Lerp(body, kFleshTip, SmoothStep(-1.66f, -1.9f, y)), kFleshEnds, SmoothStep(1.6f, 1.84f, y));
        })
        .Deformed(Bowed);
}

void AddFlesh(BananaObject& banana)
{
    // Made once, on first use, and shared by all bananas.
    static const MeshPtr flesh = Share(Flesh());
    AddMesh(*banana.center, "Flesh", flesh, SharedMaterial(KobbitMaterial::banana));
    // At height 0.8 the bow moves the face by about (-0.12, 0, -0.09), along with the flesh around
    // it.
    SceneObject& face = banana.center->AddChild("Face", Bowed(kFace));
    face.SetLocalEuler({11.0f, 0.0f, -9.0f}); // with the bow
    banana.smileSpriteRenderer = face.Add<SpriteRenderer>(FacePatchMaterial(Mood::Surprised), Vec2{0.84f});
    banana.smileSpriteRenderer->SetEnabled(false);
    banana.openSmile = FacePatchMaterial(Mood::Grin);
}

BananaObject& BuildBanana(SceneObject& root)
{
    root.SetName("Banana");
    auto& banana = root.Add<BananaObject>();
    // The tilt under the finger is set on this child, while the turns and the dance are set on the
    // root, so neither overwrites the other.
    banana.center = root.AddChild("Center", kMiddleOfView);
    banana.center->SetLocalScale(kSize);
    AddFlesh(banana);
    AddLeaves(banana);
    // Both curves start and end at rest, at 0 degrees and scale 1, so the dance repeats without a
    // jump.
    banana.rotationAnimation = {{0.0f, 0.0f}, {0.25f, 14.0f}, {0.75f, -14.0f}, {1.0f, 0.0f}};
    banana.scaleAnimation = {{0.0f, 1.0f}, {0.15f, 0.9f}, {0.35f, 1.05f}, {0.65f, 0.9f}, {0.85f, 1.05f}, {1.0f, 1.0f}};
    return banana;
}
} // namespace

BananasObject& BuildBananas(SceneObject& root)
{
    root.SetName("Bananas");
    auto& level = root.Add<BananasObject>();
    level.bananaObjectPrefab = BuildBanana;
    return level;
}
