/*
 * Describes each icon as a signed distance: negative inside the shape, positive outside, over a
 * square of about -1 to 1 with y up. Shapes are joined, cut and mirrored by combining distances or
 * folding the point before measuring. The hand and the gift use the same distances to fill a
 * texture in layers, where a later fill covers an earlier one. Each of those pictures is painted
 * at its first request and then kept for the rest of the run.
 */
#include "art/icons.hpp"

#include "art/palette.hpp"
#include "engine/math/sdf.hpp"

namespace icons
{
using namespace sdf;

namespace
{
// Points to the right.
float Triangle(Vec2 p, float size)
{
    const Vec2 corners[] = {Vec2{-0.6f, -0.85f} * size, Vec2{0.85f, 0.0f} * size, Vec2{-0.6f, 0.85f} * size};
    // Subtracting from the distance grows the shape and rounds its corners, so the tip reaches
    // 1.05 times the size, not 0.85.
    return Polygon(p, corners) - 0.2f * size;
}

Vec2 FoldX(Vec2 p)
{
    return {std::abs(p.x), p.y};
}

void PaintHand(Brush& brush, bool isPressed)
{
    // The pivot is given from 0 to 1, so it is mapped to the brush's range: (0.40, 0.84) becomes
    // (-0.2, 0.68). The hand and the ring are both measured from there.
    const Vec2 tip = kFingertip * 2.0f - 1.0f;
    if (isPressed)
        brush.Fill(Outline(Circle(brush.p - tip, 0.26f), 0.03f), palette::white.WithAlpha(0.85f));

    // Dividing the point by 0.92 shrinks the pressed hand to 92 percent about the fingertip, which
    // therefore stays on its target.
    const Vec2 p = Turned(brush.p - tip, 14.0f) / (isPressed ? 0.92f : 1.0f);
    const float index = Segment(p, {0.0f, -0.04f}, {0.0f, -0.8f}, 0.125f);
    const float palm = SmoothUnion(Box(p - Vec2{0.27f, -0.95f}, {0.39f, 0.33f}, 0.28f),
                                   Segment(p, {-0.32f, -0.78f}, {-0.05f, -1.08f}, 0.115f), 0.06f);
    // The creases start at 1, a distance outside any shape, so the first union simply replaces it.
    float hand = SmoothUnion(index, palm, 0.04f), creases = 1.0f;
    for (const Vec2 knuckle : {Vec2{0.215f, -0.52f}, Vec2{0.40f, -0.58f}, Vec2{0.56f, -0.67f}})
    {
        hand = Union(hand, Segment(p, knuckle, knuckle - Vec2{0.0f, 0.25f}, 0.105f));
        creases = Union(creases, Segment(p, knuckle - Vec2{0.095f, 0.0f}, knuckle - Vec2{0.095f, 0.17f}, 0.016f));
    }
    const float cuff = Box(p - Vec2{0.26f, -1.36f}, {0.33f, 0.09f}, 0.07f);
    // From here the order of fills matters: the grown ink silhouette lies beneath the white and
    // leaves an outline, and the cuff comes last to cover the wrist.
    brush.Fill(Union(hand, cuff) - 0.05f, palette::ink);
    brush.Fill(hand, palette::white);
    brush.Fill(Subtract(hand, Circle(p - Vec2{-0.1f, -0.5f}, 0.74f)), palette::whiteShade);
    brush.Fill(creases, palette::ink);
    brush.Fill(cuff - 0.04f, palette::ink);
    brush.Fill(cuff, palette::blue);
}

void PaintGift(Brush& brush, bool isOpen)
{
    const Vec2 p = brush.p;
    // Ink goes first and 0.07 wider, so what the colour leaves uncovered becomes the outline.
    const auto part = [&](float shape, Color color) {
        brush.Fill(shape - 0.07f, palette::ink);
        brush.Fill(shape, color);
    };
    const float body = Box(p - Vec2{0.0f, -0.38f}, {0.62f, 0.5f}, 0.12f);
    part(body, palette::rose);
    brush.Fill(Intersect(body, std::abs(p.x) - 0.14f), palette::progress);

    const Vec2 q = isOpen ? Turned(p - Vec2{0.0f, 0.42f}, 16.0f) : p - Vec2{0.0f, 0.22f};
    // Drawn before the lid, which then hides the lower ends of the bow. Folding x makes two loops
    // from one ellipse.
    if (!isOpen)
        part(Ellipse(Turned(FoldX(q) - Vec2{0.26f, 0.38f}, 35.0f), {0.28f, 0.17f}), palette::progress);
    const float lid = Box(q, {0.76f, 0.18f}, 0.1f);
    part(lid, palette::pink);
    brush.Fill(Intersect(lid, std::abs(q.x) - 0.16f), palette::yellow);
}
} // namespace

float Gear(Vec2 p)
{
    // Folding the point into one of eight sectors lets a single box stand for all the teeth. It
    // starts at 0.39, outside the hole of 0.3.
    const float teeth = Box(Around(p, 8) - Vec2{0.0f, 0.66f}, {0.17f, 0.27f}, 0.08f);
    return Subtract(SmoothUnion(Circle(p, 0.68f), teeth, 0.06f), Circle(p, 0.3f));
}

float Home(Vec2 p)
{
    const Vec2 roof[] = {{-0.78f, 0.08f}, {0.78f, 0.08f}, {0.0f, 0.76f}};
    const float house = Union(Polygon(p, roof) - 0.12f, Box(p - Vec2{0.0f, -0.3f}, {0.62f, 0.52f}, 0.14f));
    // The door reaches below the floor at -0.82, so it cuts right through the bottom edge.
    return Subtract(house, Box(p - Vec2{0.0f, -0.7f}, {0.2f, 0.48f}, 0.18f));
}

float Skip(Vec2 p)
{
    return Union(Triangle(p + Vec2{0.42f, 0.0f}, 0.55f), Triangle(p - Vec2{0.38f, 0.0f}, 0.55f));
}

float Video(Vec2 p)
{
    return Subtract(Box(p, {0.92f, 0.7f}, 0.26f), Triangle(p + Vec2{0.03f, 0.0f}, 0.36f));
}

float Spinner(Vec2 p)
{
    constexpr int kDots = 8;
    float dots = 1.0f;
    for (int i = 0; i < kDots; ++i) // they grow clockwise
        dots =
            Union(dots, Circle(Turned(p, -360.0f * float(i + 1) / kDots) - Vec2{0.0f, 0.7f}, 0.1f + 0.02f * float(i)));
    return dots;
}

float Star(Vec2 p)
{
    // The qualifier is needed: a bare Star would find this function and hide the library's.
    return sdf::Star(p + Vec2{0.0f, 0.06f}, 5, 0.84f, 0.42f) - 0.12f;
}

float Cross(Vec2 p)
{
    // Taking absolute values folds all four quadrants onto one, so a single segment from the
    // centre draws four arms.
    return Segment(glm::abs(p), {}, {0.55f, 0.55f}, 0.2f);
}

float Tick(Vec2 p)
{
    return Union(Segment(p, {-0.62f, -0.02f}, {-0.2f, -0.45f}, 0.19f),
                 Segment(p, {-0.2f, -0.45f}, {0.62f, 0.48f}, 0.19f));
}

float Replay(Vec2 p)
{
    // The arrowhead's centre is about 0.59 from the middle, practically on the arc's radius of
    // 0.6.
    return Union(Arc(Turned(p, 140.0f), 0.6f, 140.0f, 0.16f), Triangle(p - Vec2{0.1f, 0.58f}, 0.36f));
}

float Play(Vec2 p)
{
    return Triangle(p, 0.75f);
}

float Back(Vec2 p)
{
    return Next({-p.x, p.y});
}

float Next(Vec2 p)
{
    return Segment({p.x, std::abs(p.y)}, {0.36f, 0.0f}, {-0.26f, 0.6f}, 0.2f);
}

float Shop(Vec2 p)
{
    const Vec2 bag[] = {{-0.62f, -0.72f}, {0.62f, -0.72f}, {0.52f, 0.25f}, {-0.52f, 0.25f}};
    const float smile = Arc(-p + Vec2{0.0f, -0.02f}, 0.34f, 62.0f, 0.07f);
    return Union(Subtract(Polygon(p, bag) - 0.14f, smile), Arc(p - Vec2{0.0f, 0.44f}, 0.34f, 100.0f, 0.09f));
}

float Padlock(Vec2 p)
{
    const float body = Union(Box(p - Vec2{0.0f, -0.32f}, {0.68f, 0.54f}, 0.2f),
                             Outline(Box(p - Vec2{0.0f, 0.25f}, {0.38f, 0.55f}, 0.38f), 0.11f));
    // The keyhole is cut after the union, because the shackle's lower end runs through the body at
    // about -0.3 and would otherwise fill the hole.
    return Subtract(body, Segment(p, {0.0f, -0.2f}, {0.0f, -0.45f}, 0.13f));
}

float Sound(Vec2 p)
{
    const Vec2 horn[] = {{-0.78f, -0.2f}, {-0.45f, -0.2f}, {-0.02f, -0.58f},
                         {-0.02f, 0.58f}, {-0.45f, 0.2f},  {-0.78f, 0.2f}};
    const Vec2 sideways = Turned(p, -90.0f);
    return Union(Polygon(p, horn) - 0.11f,
                 Union(Arc(sideways, 0.42f, 38.0f, 0.09f), Arc(sideways, 0.8f, 42.0f, 0.09f)));
}

float Vibration(Vec2 p)
{
    const float phone = Subtract(Box(p, {0.44f, 0.8f}, 0.18f), Box(p - Vec2{0.0f, 0.06f}, {0.28f, 0.52f}, 0.06f));
    // The fold must come before the turn, so that one arc appears on both sides of the phone.
    return Union(phone, Arc(Turned(FoldX(p), -90.0f), 0.78f, 26.0f, 0.09f));
}

float Bug(Vec2 p)
{
    const float body = Union(Ellipse(p + Vec2{0.0f, 0.15f}, {0.46f, 0.6f}), Circle(p - Vec2{0.0f, 0.55f}, 0.28f));
    // Mirrored in both directions about the body's middle, two segments become six legs.
    const Vec2 q = glm::abs(p + Vec2{0.0f, 0.15f});
    return Union(body, Union(Segment(q, {}, {0.8f, 0.0f}, 0.08f), Segment(q, {}, {0.7f, 0.52f}, 0.08f)));
}

const TexturePtr& Hand()
{
    static const TexturePtr picture = PaintTexture(192, [](Brush& brush) { PaintHand(brush, false); });
    return picture;
}

const TexturePtr& HandPressed()
{
    static const TexturePtr picture = PaintTexture(192, [](Brush& brush) { PaintHand(brush, true); });
    return picture;
}

const TexturePtr& GiftBox()
{
    static const TexturePtr picture = PaintTexture(128, [](Brush& brush) { PaintGift(brush, false); });
    return picture;
}

const TexturePtr& GiftBoxOpen()
{
    static const TexturePtr picture = PaintTexture(128, [](Brush& brush) { PaintGift(brush, true); });
    return picture;
}
} // namespace icons
