/*
 * Assembles the round grain that PickableGrain drives. The root carries the body and collider, a
 * model hangs under it, the ball under that, and the face on the ball. Growing scales the root,
 * tapping scales the model and the clips scale the ball, so the three combine instead of
 * overwriting one another. A GrainShape holds the meshes, so one shape can serve many grains.
 */
#include "kobbits/common/pickable_grain_template.hpp"

#include "art/faces.hpp"
#include "engine/mesh/shapes.hpp"

namespace
{
constexpr Vec3 kAboutFace{0.0f, 180.0f, 0.0f};

void AddClips(Animator& animator, SceneObject& ball)
{
    const auto shiver = [&ball](float t) {
        const float breath = 0.04f * std::sin(t * kTau);
        // The second sine lets the four shakes swell and fade. The angle is 0 at both ends, so the
        // loop joins without a jump.
        ball.SetLocalEuler({0.0f, 0.0f, 7.0f * std::sin(t * kTau * 4.0f) * std::sin(t * kPi)});
        // What x gains y loses: at t = 0.25 the scale is 1.14 by 1.06. Depth stays at 1.25.
        ball.SetLocalScale(Vec3{1.1f + breath, 1.1f - breath, 1.25f});
    };
    const auto dance = [&ball](float t) {
        const float bounce = 0.06f * std::sin(t * kTau * 2.0f);
        ball.SetLocalEuler({0.0f, 0.0f, 16.0f * std::sin(t * kTau)});
        ball.SetLocalScale(Vec3{1.0f - bounce, 1.0f + bounce, 1.0f});
    };
    animator.AddState({.name = "idle"});
    animator.AddState({.name = "GrainBad", .clip = shiver, .length = 1.6f, .loop = true});
    animator.AddState({.name = "dance", .clip = dance, .length = 0.9f, .loop = true});
    // GrainBad gets no trigger here, unlike dance.
    animator.OnTrigger("dance", "dance");
}

// Pole on, so that the outline seen from the front is its equator and takes all the sides; the rows shape only the
// outline seen from the side, which neighbours mostly hide.
Mesh Ball(float radius, int sides, int rows)
{
    std::vector<Vec2> outline;
    for (int row = 0; row <= rows; ++row)
    {
        // Runs from -90 to 90 degrees; four rows give -90, -45, 0, 45 and 90. An odd number of
        // rows misses the equator, so three rows reach only 0.87 of the radius. There must be at
        // least one row.
        const float angle = kPi * (float(row) / float(rows) - 0.5f);
        // The poles are set to exactly 0, because the rounded cosine may not be, and the ends
        // would stay open.
        outline.emplace_back(row == 0 || row == rows ? 0.0f : radius * std::cos(angle), radius * std::sin(angle));
    }
    return mesh::Lathe(outline, sides).Turned({90.0f, 0.0f, 0.0f});
}
} // namespace

GrainShape::GrainShape(float radius, int sides, int rows)
    : ball(Share(Ball(radius, sides, rows))), face(Share(FacePatch(Vec3{radius}, radius * 1.6f).Turned(kAboutFace)))
{}

void BuildPickableGrain(PickableGrain& grain, const GrainShape& shape, float colliderRadius, MaterialPtr material)
{
    SceneObject& root = grain.Object();
    grain.rigidbody = root.Add<Rigidbody>();
    // Holds the grain still until Launch lets it go.
    grain.rigidbody->isKinematic = true;
    grain.sphereCollider = root.Add<SphereCollider>(colliderRadius);

    grain.grainTweenTransform = root.AddChild("Model");
    grain.renderer = AddMesh(*grain.grainTweenTransform, "Ball", shape.ball, std::move(material));
    SceneObject& ball = grain.renderer->Object();
    grain.grainAnimator = root.Add<Animator>();
    AddClips(*grain.grainAnimator, ball);
    // Overshoots to 1.2 at 0.65 of the time, which is 0.26 s into GrowIn, and then settles at 1.
    grain.growAnimation = {{0.0f, 0.0f}, {0.65f, 1.2f}, {1.0f, 1.0f}};

    grain.smileSprite = FacePatchMaterial(Mood::Smile);
    // The names and moods differ: the sick face uses Sad, and Sick is the face for the flight.
    grain.sickSprite = FacePatchMaterial(Mood::Sad);
    grain.flySprite = FacePatchMaterial(Mood::Sick);
    grain.danceSprite = FacePatchMaterial(Mood::Happy);
    grain.growSprite = FacePatchMaterial(Mood::Surprised);
    grain.fear1Sprite = FacePatchMaterial(Mood::Worried);
    // Hangs on the ball, so the face shakes and stretches with the clips.
    grain.smileSpriteRenderer = AddMesh(ball, "Face", shape.face, grain.smileSprite);
    grain.smileSpriteRenderer->SetEnabled(false);
}
