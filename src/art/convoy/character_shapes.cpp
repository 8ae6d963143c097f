/*
 * Models the two characters from lathed outlines, ellipsoids and capsules at a chosen number of
 * sides. PartsOf() picks Monster or Bunny; both make a Bean() body and a crest, then Assemble()
 * adds the limbs and shares the four meshes. Spikes and tail are placed in the body's space, the
 * crest around its own joint.
 */
#include "art/convoy/character_shapes.hpp"

#include "art/convoy/convoy.hpp"
#include "art/palette.hpp"
#include "engine/mesh/shapes.hpp"

namespace convoy
{
namespace
{
constexpr Color kMonsterFur = Rgb(0x5FD0F5);
constexpr Color kBunnyFur = Rgb(0xFFC4DC);
constexpr Vec2 kFaceCenter{0.0f, 1.14f};
constexpr float kFaceSize = 0.92f;

// `sides` is the number around a small part; the body has twice as many.
Mesh Bean(Color fur, Color tummy, int sides)
{
    // Outline points are radius and height. For 16 sides the lathe gets 32 around and 16 / 5 + 1 =
    // 4 as its last argument; for 8 it gets 16 and 2.
    const Mesh body =
        mesh::Lathe({{0, 0.22f}, {0.48f, 0.34f}, {0.65f, 0.72f}, {0.6f, 1.2f}, {0.39f, 1.56f}, {0, 1.68f}}, sides * 2,
                    sides / 5 + 1);
    // The body is drawn with the face's material. What is merged into it must be Untextured, or
    // the face's picture could show there too.
    return body.Painted(fur).WithDecal(kFaceCenter, kFaceSize) + mesh::Ellipsoid({0.37f, 0.24f, 0.2f}, sides)
                                                                     .Turned({-20, 0, 0})
                                                                     .Moved({0, 0.56f, -0.45f})
                                                                     .Painted(tummy)
                                                                     .Untextured();
}

Mesh Cone(float radius, float height, int sides)
{
    // The base lies at y = 0, so turning a cone swings its tip and leaves the base at the joint.
    return mesh::Lathe({{radius, 0}, {radius * 0.85f, height * 0.45f}, {radius * 0.35f, height * 0.9f}, {0, height}},
                       sides, sides > 8 ? 3 : 1);
}

CharacterParts Assemble(const Mesh& body, const Mesh& crest, Color fur, Color feet, int sides)
{
    const Mesh arm = mesh::Capsule(0.13f, 0.76f, sides - 2).Moved({0, -0.29f, 0}).Painted(fur);
    // The foot reaches down to -0.24 - 0.12 = -0.36, and kHip's height of 0.36 puts that exactly
    // on the ground.
    const Mesh leg = mesh::Capsule(0.14f, 0.42f, sides).Moved({0, -0.08f, 0}).Painted(fur) +
                     mesh::Ellipsoid({0.19f, 0.12f, 0.26f}, sides).Moved({0, -0.24f, -0.09f}).Painted(feet);
    return {Share(body), Share(crest.Untextured()), Share(arm.Untextured()), Share(leg.Untextured())};
}

// Horns, a quiff, and spikes down its back.
CharacterParts Monster(int sides)
{
    Mesh body = Bean(kMonsterFur, palette::cream, sides);
    // Height, depth and tilt in degrees: 82 lays a spike almost flat, pointing to +z, the back.
    for (const Vec3 spike : {Vec3{1.4f, 0.47f, 55.0f}, Vec3{1.02f, 0.59f, 82.0f}, Vec3{0.62f, 0.59f, 105.0f}})
        body += Cone(0.15f, 0.3f, sides - 1)
                    .Turned({spike.z, 0, 0})
                    .Moved({0, spike.x, spike.y})
                    .Painted(palette::orange)
                    .Untextured();
    const Mesh horns = Cone(0.14f, 0.55f, sides).Bent(-90).Turned({0, 0, -42}).Moved({0.3f, 0, 0}).Paired();
    const Mesh quiff = Cone(0.09f, 0.34f, sides).Bent(110).Moved({0, 0.12f, 0});
    const Mesh crest = horns.Painted(palette::yellow) + quiff.Painted(palette::orange);
    return Assemble(body, crest, kMonsterFur, palette::orange, sides);
}

// Long ears, a bow and a bobtail.
CharacterParts Bunny(int sides)
{
    const Mesh tail = mesh::Sphere(0.2f, sides).Moved({0, 0.62f, 0.68f}).Untextured();
    // The inner ear reaches z = -0.135, past the fur's -0.11, and so shows in front.
    const Mesh ear = mesh::Ellipsoid({0.17f, 0.42f, 0.11f}, sides).Painted(kBunnyFur) +
                     mesh::Ellipsoid({0.1f, 0.29f, 0.07f}, sides - 2).Moved({0, 0.02f, -0.065f}).Painted(palette::rose);
    // Lifted before it is turned, so the ear tilts about its root and not about its middle.
    const Mesh ears = ear.Moved({0, 0.34f, 0}).Turned({0, 0, -15}).Moved({0.2f, 0, 0}).Paired();
    const Mesh bow = mesh::Ellipsoid({0.13f, 0.1f, 0.07f}, sides - 3).Moved({0.12f, 0, 0}).Paired();
    const Mesh crest = ears + bow.Turned({30, 0, -22}).Moved({0.26f, 0.07f, -0.3f}).Painted(palette::yellow);
    return Assemble(Bean(kBunnyFur, palette::white, sides) + tail, crest, kBunnyFur, palette::white, sides);
}
} // namespace

const CharacterParts& PartsOf(CharacterType type, bool isCloseUp)
{
    static CharacterParts made[kCharacterTypeCount][2];
    const int index = Wrapped(type, kCharacterTypeCount);
    CharacterParts& parts = made[index][isCloseUp];
    // An empty body marks a set that is not made yet. The two levels of detail are cached apart.
    if (!parts.body)
        parts = (index == CHARACTER_MAX1 ? Monster : Bunny)(isCloseUp ? 16 : 8);
    return parts;
}
} // namespace convoy
