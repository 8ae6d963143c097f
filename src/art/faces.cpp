/*
 * Paints the cartoon faces and wraps them for use as textures, materials and a curved patch. A
 * mood picks a row of kFaces, and PaintFace turns that row into layered fills at each brush
 * position, with ink first and highlights over it. The textures are made once and shared by both
 * kinds of material. Positions run from -1 to 1 with y upward, and everything is placed by the
 * constants below.
 */
#include "art/faces.hpp"

#include "art/palette.hpp"
#include "engine/math/sdf.hpp"
#include "engine/mesh/shapes.hpp"

#include <array>

namespace
{
enum class Eye
{
    Open,
    Wide,
    Joyful,
    Shut,
    Squeezed,
};

enum class Mouth
{
    Smile,
    Open,
    Teeth,
    Round,
    Frown,
    Wavy,
};

// The table's rows fill these fields in order and leave off the ones that keep their defaults, so
// a new field belongs at the end. A mood without a row would still compile and show open eyes and
// a smile, the zero values.
struct Face
{
    Eye left;
    Eye right;
    Mouth mouth;
    float mouthSize = 1.0f;
    float browSlope = 0.0f; // degrees that the outer ends are raised; 0 is no brows
    Color cheeks = Rgb(0xFF7D9C, 0.7f);
    bool hasTear = false;
};

constexpr Color kPaleCheeks = Rgb(0xFF7D9C, 0.3f);

// In the order of Mood.
constexpr Face kFaces[kMoodCount] = {
    {Eye::Open, Eye::Open, Mouth::Smile},
    {Eye::Joyful, Eye::Joyful, Mouth::Open, 0.85f},
    {Eye::Open, Eye::Open, Mouth::Teeth},
    {Eye::Squeezed, Eye::Squeezed, Mouth::Open, 1.2f},
    {Eye::Open, Eye::Joyful, Mouth::Open, 0.8f},
    {Eye::Wide, Eye::Wide, Mouth::Round},
    {Eye::Wide, Eye::Wide, Mouth::Wavy, 0.9f, -20.0f, kPaleCheeks},
    {Eye::Open, Eye::Open, Mouth::Frown, 1.0f, -24.0f, kPaleCheeks, true},
    {Eye::Squeezed, Eye::Squeezed, Mouth::Wavy, 1.15f, 0.0f, Rgb(0x8FCB5A, 0.6f)},
    {Eye::Open, Eye::Open, Mouth::Frown, 0.9f, 26.0f, Rgb(0xFF4A52, 0.55f)},
    {Eye::Shut, Eye::Shut, Mouth::Round, 0.55f},
    {Eye::Shut, Eye::Shut, Mouth::Smile},
};

constexpr int kPictureSize = 128;
constexpr float kStroke = 0.052f;
constexpr Vec2 kEyeAt{0.42f, 0.17f};
constexpr Vec2 kCheekAt{0.68f, -0.19f};
constexpr Vec2 kMouthAt{0.0f, -0.22f};
// Turns an arc that bulges upward into one that hangs down.
constexpr Vec2 kFlipY{1.0f, -1.0f};
constexpr Color kTongue = Rgb(0xFF7D93);
constexpr Color kTear = Rgb(0x9BE0FF);

// `p` is measured from the eye, and `side` is -1 for the left one.
void PaintEye(Brush& brush, Vec2 p, Eye eye, float side)
{
    switch (eye)
    {
    case Eye::Wide:
        brush.Fill(sdf::Ellipse(p, {0.215f, 0.245f}), palette::ink);
        // Each ellipse is smaller than the one before, so 0.03 of ink remains as the outline. The
        // highlight sits to the left in both eyes, because `p` isn't mirrored, as if one light
        // fell on them.
        brush.Fill(sdf::Ellipse(p, {0.185f, 0.215f}), palette::white);
        brush.Fill(sdf::Ellipse(p, {0.105f, 0.125f}), palette::ink);
        brush.Fill(sdf::Circle(p - Vec2{-0.035f, 0.05f}, 0.036f), palette::white);
        break;
    case Eye::Open:
        brush.Fill(sdf::Ellipse(p, {0.155f, 0.205f}), palette::ink);
        brush.Fill(sdf::Circle(p - Vec2{-0.045f, 0.08f}, 0.062f), palette::white);
        brush.Fill(sdf::Circle(p - Vec2{0.055f, -0.085f}, 0.028f), palette::white.WithAlpha(0.75f));
        break;
    case Eye::Joyful: brush.Fill(sdf::Arc(p + Vec2{0.0f, 0.08f}, 0.16f, 80.0f, kStroke), palette::ink); break;
    case Eye::Shut: brush.Fill(sdf::Arc(p * kFlipY + Vec2{0.0f, 0.08f}, 0.17f, 68.0f, kStroke), palette::ink); break;
    case Eye::Squeezed:
        // The abs mirrors one slanted stroke into a chevron, and `side` turns its point toward the
        // nose in both eyes, like > <.
        brush.Fill(sdf::Segment({p.x * side, std::abs(p.y)}, {-0.12f, 0.0f}, {0.12f, 0.125f}, kStroke), palette::ink);
        break;
    }
}

void PaintMouth(Brush& brush, Vec2 p, Mouth mouth, float size)
{
    switch (mouth)
    {
    case Mouth::Smile:
        brush.Fill(sdf::Arc(p * kFlipY + Vec2{0.0f, 0.13f}, 0.22f * size, 62.0f, kStroke), palette::ink);
        break;
    case Mouth::Frown: brush.Fill(sdf::Arc(p + Vec2{0.0f, 0.27f}, 0.22f * size, 55.0f, kStroke), palette::ink); break;
    case Mouth::Wavy:
    {
        // Bends the space so that a straight bar comes out wavy. Dividing by the size keeps about
        // 2.2 waves in the mouth at any width.
        const float wave = p.y + 0.09f - 0.04f * std::cos(p.x * 24.0f / size);
        brush.Fill(sdf::Box({p.x, wave}, {0.29f * size, kStroke}, kStroke), palette::ink);
        break;
    }
    case Mouth::Round: brush.Fill(sdf::Ellipse(p + Vec2{0.0f, 0.12f}, Vec2{0.13f, 0.17f} * size), palette::ink); break;
    case Mouth::Open:
    case Mouth::Teeth:
    {
        const Vec2 q = p - Vec2{0.0f, 0.06f};
        // Negating both sides of a smooth union makes a smooth intersection: the ellipse's lower
        // half, with its upper corners rounded by the 0.09.
        const float hole = -sdf::SmoothUnion(-sdf::Ellipse(q, Vec2{0.28f, 0.35f} * size), -q.y, 0.09f);
        brush.Fill(hole, palette::ink);
        // Adding 0.035 shrinks the hole, which leaves a rim of ink. The tongue's centre lies just
        // below the hole's bottom (0.37 against 0.35), so only its top shows.
        brush.Fill(sdf::Intersect(hole + 0.035f, sdf::Circle(q + Vec2{0.0f, 0.37f * size}, 0.2f * size)), kTongue);
        if (mouth == Mouth::Teeth)
            brush.Fill(sdf::Intersect(hole + 0.035f, -q.y - 0.115f), palette::white);
        break;
    }
    }
}

void PaintFace(Brush& brush, const Face& face)
{
    // The eyes take the true side because they may differ, as in the wink. Cheeks and brows use
    // the mirrored position, so one shape paints both.
    const float side = Sign(brush.p.x);
    const Vec2 mirrored{std::abs(brush.p.x), brush.p.y};
    brush.Fill(sdf::Ellipse(mirrored - kCheekAt, {0.18f, 0.115f}), face.cheeks, 0.04f);
    PaintEye(brush, brush.p - kEyeAt * Vec2{side, 1.0f}, side < 0.0f ? face.left : face.right, side);
    PaintMouth(brush, brush.p - kMouthAt, face.mouth, face.mouthSize);
    if (face.browSlope != 0.0f)
    {
        // Brows whose outer ends are raised sit closer to the eyes, at 0.41 in the picture, and
        // the others at 0.54.
        const Vec2 at = kEyeAt + Vec2{0.0f, face.browSlope > 0.0f ? 0.24f : 0.37f};
        const Vec2 p = sdf::Turned(mirrored - at, face.browSlope);
        brush.Fill(sdf::Segment(p, {-0.17f, 0.0f}, {0.15f, 0.0f}, 0.045f), palette::ink);
    }
    if (face.hasTear)
    {
        // This position isn't mirrored, so there is a single tear, on the right of the picture.
        // The thin stroke upward blends with the circle into its tip.
        const Vec2 p = brush.p - Vec2{0.56f, -0.24f};
        const float tip = sdf::Segment(p, {}, {0.0f, 0.15f}, 0.008f);
        brush.Fill(sdf::SmoothUnion(sdf::Circle(p, 0.075f), tip, 0.1f), kTear);
    }
}

template <class Make>
auto ForEachMood(Make make)
{
    // The call inside decltype is never run; it only names the element type, which must be default
    // constructible.
    std::array<decltype(make(Mood::Smile)), kMoodCount> made;
    for (int i = 0; i < kMoodCount; ++i)
        made[i] = make(Mood(i));
    return made;
}
} // namespace

const TexturePtr& FaceTexture(Mood mood)
{
    // The first call paints the pictures for all moods, so its cost is best taken while loading.
    // The mood is used as an index without a check.
    static const auto textures = ForEachMood([](Mood each) {
        return PaintTexture(kPictureSize, [each](Brush& brush) { PaintFace(brush, kFaces[int(each)]); });
    });
    return textures[int(mood)];
}

const MaterialPtr& FaceMaterial(Mood mood)
{
    static const auto materials = ForEachMood([](Mood each) { return Share(Material{.mainTex = FaceTexture(each)}); });
    return materials[int(mood)];
}

Mesh FacePatch(Vec3 bodyRadii, float size)
{
    constexpr float kLift = 1.04f; // clears the body between the patch's few vertices too
    return mesh::Surface(4, 4, [&](float u, float v) {
        // Dividing by the radii turns a distance along the patch into an angle in radians, so none
        // of the radii may be zero. With radii of 0.5 and a size of 0.5, the middle of an edge
        // lies 0.25 / 0.5 = 0.5 radians from the centre: x = sin(0.5) * 0.5 * 1.04, about 0.25.
        // The picture thus bends round the body without much stretching.
        const Vec2 flat = (Vec2{u, v} - 0.5f) * size / Vec2(bodyRadii);
        const float arc = Length(flat);
        return Vec3(Normalized(flat) * std::sin(arc), -std::cos(arc)) * bodyRadii * kLift;
    });
}

const MaterialPtr& FacePatchMaterial(Mood mood)
{
    static const auto materials =
        ForEachMood([](Mood each) { return Share(Material{.shading = Shading::Unlit, .mainTex = FaceTexture(each)}); });
    return materials[int(mood)];
}
