// The things in the world that take a tap: the road block and the two bubbles.
#include "art/convoy/convoy.hpp"
#include "art/icons.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/math/sdf.hpp"
#include "engine/mesh/shapes.hpp"
#include "meta/content/convoy_templates.hpp"
#include "meta/content/scenery.hpp"

namespace
{
constexpr float kSignHeight = 6.9f;
constexpr float kSignSize = 6.4f;
constexpr float kBubbleSize = 5.2f;

// Signs draw over the landscape, in this order.
enum SignLayer
{
    kPlate = 10,
    kPicture,
    kBadge,
};

// Paints from back to front: a white rim 0.06 wide, the lip, and the face over it. The lip spans
// heights from -0.82 to 0.82 and the face from -0.72 to 0.82, so a strip of 0.1 of the lip shows
// along the bottom and gives the plate its thickness.
void PaintPlate(Brush& brush, Color face, Color lip)
{
    const auto plate = [&](float y, float halfHeight) {
        return sdf::Box(brush.p - Vec2{0, y}, {0.9f, halfHeight}, 0.32f);
    };
    brush.Fill(plate(0, 0.82f) - 0.06f, palette::white);
    brush.Fill(plate(0, 0.82f), lip);
    brush.Fill(plate(0.05f, 0.77f), face);
}

void PaintIcon(Brush& brush, float (*icon)(Vec2), Vec2 at, float size, Color color)
{
    // Dividing the point by the size shrinks the measured distance as well, so it is multiplied
    // back. The ink rim is then a fixed share of the icon: at size 0.26 it is about 0.042 wide.
    const float distance = icon((brush.p - at) / size) * size;
    brush.Fill(distance - size * 0.16f, palette::ink);
    brush.Fill(distance, color);
}

const TexturePtr& LockedSign()
{
    // Static, so the picture is painted on the first call and shared afterwards. The padlock sits
    // high to leave the lower part of the plate for the caption.
    static const TexturePtr sign = PaintTexture(256, [](Brush& brush) {
        PaintPlate(brush, palette::blue, palette::blueShade);
        PaintIcon(brush, icons::Padlock, {0, 0.46f}, 0.26f, palette::yellow);
    });
    return sign;
}

const TexturePtr& OfferSign()
{
    static const TexturePtr sign = PaintTexture(256, [](Brush& brush) {
        PaintPlate(brush, palette::orange, palette::orangeShade);
        PaintIcon(brush, icons::Video, {0, 0.28f}, 0.42f, palette::white);
    });
    return sign;
}

// Its tail points down.
const TexturePtr& SpeechBubble()
{
    static const TexturePtr bubble = PaintTexture(192, [](Brush& brush) {
        constexpr Vec2 kTail[] = {{-0.2f, -0.55f}, {0, -0.92f}, {0.2f, -0.55f}};
        // The smooth union rounds the seam where the tail leaves the circle. Both fills use the
        // one joined shape, so the ink outline runs around the whole bubble and not between its
        // parts.
        const float shape = sdf::SmoothUnion(sdf::Circle(brush.p, 0.68f), sdf::Polygon(brush.p, kTail), 0.05f);
        brush.Fill(shape - 0.05f, palette::ink);
        brush.Fill(shape, palette::white);
    });
    return bubble;
}

const TexturePtr& VideoBadge()
{
    static const TexturePtr badge = PaintTexture(96, [](Brush& brush) {
        brush.Fill(sdf::Circle(brush.p, 0.96f), palette::ink);
        brush.Fill(sdf::Circle(brush.p, 0.82f), palette::orange);
        // The same scaling as in PaintIcon, but without the ink rim around the icon.
        brush.Fill(icons::Video(brush.p / 0.58f) * 0.58f, palette::white);
    });
    return badge;
}

// Two posts with lamps, and two striped boards across the track.
const MeshPtr& Barrier()
{
    static const MeshPtr barrier = [] {
        constexpr float kTop = 3.6f;
        // The profile gives radius and height: a foot that narrows from 0.9 to 0.36, then a
        // straight post. The lamp is centred at 3.9 with a radius of 0.55, so it reaches down to
        // 3.35 and covers the post's top at 3.6.
        const Mesh post = mesh::Lathe({{0.9f, scenery::kGround}, {0.36f, scenery::kGround + 0.6f}, {0.36f, kTop}}, 10) +
                          mesh::Sphere(0.55f, 10).Moved({0, kTop + 0.3f, 0}).Painted(palette::yellow);
        Mesh model = post.Moved({3.0f, 0, 0.3f}).Paired() +
                     mesh::Capsule(0.2f, 3.0f, 6).Moved({0, 3.9f, 0.3f}).Painted(palette::charcoal);
        // Shears the box sideways by half of the height: a point 0.5 up moves 0.25 to the right.
        // All stripes lean alike, so neighbours still meet along their slanted edges.
        const Mesh stripe = mesh::Box({1.0f, 1.0f, 0.35f}).Deformed([](Vec3 p) { return p + kRight * (0.5f * p.y); });
        // Seven stripes to a board, from red at -3 to red at 3 with white at 0. For negative odd
        // numbers i % 2 is -1, which still counts as true, so the colours alternate across the
        // middle.
        for (const float height : {1.0f, 2.6f})
            for (int i = -3; i <= 3; ++i)
                model += stripe.Moved({float(i), height, -0.2f}).Painted(i % 2 ? palette::red : palette::white);
        return Share(model);
    }();
    return barrier;
}

// Signs are turned toward the camera by their +z, and pictures are read from -z.
SceneObject& AddFront(SceneObject& parent)
{
    SceneObject& front = parent.AddChild("Front");
    // Half a turn turns the readable -z side to the parent's +z. It also reverses x, so positions
    // under this object are given as the viewer sees them.
    front.SetLocalEuler({0, 180, 0});
    return front;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, TexturePtr picture, float size, SignLayer order,
                          Vec2 at = {})
{
    auto& sprite = parent.AddChild(std::move(name), {at, 0}).Add<SpriteRenderer>(std::move(picture), Vec2{size});
    sprite.order = order;
    return sprite;
}

WorldText& AddCaption(SceneObject& sign, std::string text, float size, float height)
{
    // The caption lies 0.05 in front of the plate, as -z is toward the reader here.
    auto& caption = sign.AddChild("Caption", {0, height, -0.05f}).Add<WorldText>(std::move(text), size);
    caption.outline = 0.125f;
    caption.outlineColor = palette::ink;
    caption.order = kPicture;
    return caption;
}

// `offset` is from the car to the bubble, as the camera sees it.
void BuildBubble(BaseBubble& bubble, Vec2 offset, float tailAngle, TexturePtr picture)
{
    SceneObject& root = bubble.Object();
    root.SetActive(false);
    root.SetLayer(layers::UI);
    bubble._transformActivate = AddFront(root).AddChild("Activate", {offset, 0});
    // All that hangs below inherits this zero scale, so the bubble has no size until the transform
    // is grown.
    bubble._transformActivate->SetLocalScale(0.0f);
    bubble._transformShow = bubble._transformActivate->AddChild("Show");
    // The collider sits above Jump, so moving Jump leaves the area that takes the tap in place.
    bubble._collider = bubble._transformShow->Add<SphereCollider>(kBubbleSize * 0.42f);
    SceneObject& jump = bubble._transformShow->AddChild("Jump");
    bubble._transformJump = jump;

    bubble._spriteRenderer = AddSprite(jump, "Bubble", SpeechBubble(), kBubbleSize, kPlate);
    // Only the bubble's outline is turned. The picture and the badge are its siblings and stay
    // upright.
    bubble._spriteRenderer->Object().SetLocalEuler({0, 0, tailAngle});
    bubble._typeSpriteRenderer = AddSprite(jump, "Type", std::move(picture), kBubbleSize * 0.54f, kPicture);
    AddSprite(jump, "Video", VideoBadge(), kBubbleSize * 0.3f, kBadge, Vec2{kBubbleSize * 0.27f});
    for (const Ref<SpriteRenderer>& sprite : jump.GetAllInChildren<SpriteRenderer>())
        sprite->material->ignoresDepth = true;
}
} // namespace

Block& BuildBlock(SceneObject& root)
{
    root.SetName("Block");
    AddMesh(root, "Barrier", Barrier(), materials::Glossy());
    auto& block = root.Add<Block>();

    SceneObject& button = root.AddChild("rewardedButton", {0, kSignHeight, -0.6f});
    button.SetLayer(layers::UI); // so that a tap on it does not boost the ride
    // A radius of 3.52 against the sign's half side of 3.2, so taps just past the edges still
    // count, though the far corners lie outside.
    button.Add<SphereCollider>(kSignSize * 0.55f);
    block._rewardedButton = button;

    SceneObject& front = AddFront(button);
    // Both signs share one place and one layer, so Block should have only one of them active at a
    // time.
    block._lockObject = AddSprite(front, "Lock", LockedSign(), kSignSize, kPlate).Object();
    block._unlockObject = AddSprite(front, "Unlock", OfferSign(), kSignSize, kPlate).Object();
    // This caption starts empty, so Block keeps a ref to it; the other sign's caption is fixed.
    block._text = AddCaption(*block._lockObject, "", 1.15f, -0.8f);
    AddCaption(*block._unlockObject, "Open", 1.5f, -1.25f);
    return block;
}

TruckBubble& BuildTruckBubble(SceneObject& root)
{
    root.SetName("TruckBubble");
    auto& bubble = root.Add<TruckBubble>();
    // The bubble sits to the right of the car and a little below it. Turning the downward tail by
    // -110 degrees points it left and slightly up, back at the car.
    BuildBubble(bubble, {2.7f, -0.8f}, -110.0f, convoy::Picture(TRUCK_0));
    return bubble;
}

CharacterBubble& BuildCharacterBubble(SceneObject& root)
{
    root.SetName("CharacterBubble");
    auto& bubble = root.Add<CharacterBubble>();
    // Filled in the order of the type numbers, so the index is the character's type. It must come
    // before BuildBubble, which takes the first picture as the starting one.
    for (int type = 0; type < kCharacterTypeCount; ++type)
        bubble._typeSprites.push_back(convoy::Picture(CharacterType(type)));
    // Above the car and a little to its left, so 15 degrees swings the tail down and slightly
    // right, toward the car.
    BuildBubble(bubble, {-0.9f, 4.5f}, 15.0f, bubble._typeSprites.front());
    return bubble;
}
