/*
 * Models the toy landscape from simple shapes: props, flowers, hills, things in the sky, a striped
 * lawn, the track's shadow and giant onlookers. Small helpers each return a mesh that stands on y
 * = 0, and Land scatters them over one stretch with dice seeded by type and variant, then lowers
 * them to kGround. Land and Shadow build a new mesh at each call, so sharing is left to the
 * caller, while Onlooker keeps its meshes in a static table.
 */
#include "meta/content/scenery.hpp"

#include "art/fruit/fruit.hpp"
#include "art/palette.hpp"
#include "engine/math/rng.hpp"
#include "engine/mesh/shapes.hpp"

namespace scenery
{
namespace
{
constexpr Color kLawn[] = {Rgb(0xA4E86E), Rgb(0x98E065)};
constexpr Color kShadow = Rgb(0x7CCB5E);
constexpr Color kPetals[] = {palette::white, palette::yellow, palette::pink};
constexpr float kNearEdge = -70.0f;
constexpr float kFarEdge = 170.0f;
constexpr int kStripes = 4;
constexpr Vec3 kLying{90.0f, 0.0f, 0.0f};

// The camera is on the -z side, so nothing tall stands there. Places are a share of the stretch, and a z.
constexpr Vec2 kOnlookerPlace{0.5f, 13.0f};
constexpr Vec2 kPropPlaces[] = {{0.08f, 10.5f}, {0.85f, 12.0f}, {0.25f, 20.0f}, {0.75f, 24.0f}, {0.4f, 33.0f}};

// Onlooker takes its numbers modulo the length of this list, so an entry can be added without
// other changes.
constexpr KobbitType kOnlookers[] = {KOBBIT_APPLE, KOBBIT_PINEAPPLE, KOBBIT_ORANGE, KOBBIT_STRAWBERRY, KOBBIT_PEAR};

// A flat disc just above the ground. Discs that overlap need different lifts, or they would
// flicker: shadows use 0.06, petals 0.12 and the heart of a flower 0.16.
Mesh Patch(float radius, Color color, float lift = 0.06f, int sides = 12)
{
    return mesh::Disc(radius, sides).Turned(kLying).Moved({0, lift, 0}).Painted(color);
}

Mesh Trunk(float radius, float height, Color color)
{
    return mesh::Lathe({{radius * 1.4f, 0}, {radius, height}}, 6).Painted(color);
}

// The size is the radius at the foot and the height. The middle ring, at 0.72 of the radius and
// 0.7 of the height, makes the side bulge.
Mesh Dome(Vec2 size, int sides)
{
    return mesh::Lathe({{size.x, 0}, size * Vec2{0.72f, 0.7f}, {0, size.y}}, sides, 2);
}

Mesh Tree(Color leaves)
{
    return Trunk(0.35f, 2.6f, palette::brown) +
           (mesh::Sphere(2.0f, 12).Moved({0, 4.1f, 0}) + mesh::Sphere(1.3f, 8).Moved({0.6f, 3.2f, -1.4f}))
               .Painted(leaves);
}

Mesh Pine(Color leaves)
{
    Mesh pine = Trunk(0.3f, 1.4f, palette::brown);
    // The tiers shrink to 1, 0.78 and 0.56 and start at 1.1, 2.7 and 4.3. The lowest one ends at
    // 4.1, above the start of the next, so no trunk shows between them.
    for (const float tier : {0.0f, 1.0f, 2.0f})
        pine += mesh::Lathe({{1.6f, 0}, {2, 0.35f}, {0, 3}}, 10)
                    .Scaled(1 - 0.22f * tier)
                    .Moved({0, 1.1f + 1.6f * tier, 0})
                    .Painted(leaves);
    return pine;
}

Mesh Toadstool(Color cap)
{
    // The spot is tilted to lie against the cap before Ringed repeats it around the axis. It joins
    // after the cap is painted and so keeps its own colour.
    const Mesh spot = mesh::Disc(0.4f, 8).Moved({0, 0, -2.05f}).Turned({42, 0, 0});
    return Trunk(0.65f, 2.2f, palette::cream) + (Dome({2.2f, 1.8f}, 12).Painted(cap) + spot.Ringed(6)).Moved({0, 2, 0});
}

Mesh Lollipop(Color candy)
{
    // Both round parts are modelled lying flat and are stood up together by the turn below. The
    // flat middle is left out of the painting, which makes the rings of colour.
    const Mesh sweet = mesh::Torus(1.3f, 0.45f, 14, 5).Painted(candy) + mesh::Ellipsoid({1.05f, 0.35f, 1.05f}, 8) +
                       mesh::Sphere(0.5f, 6).Painted(candy);
    return Trunk(0.16f, 3.4f, palette::white) + sweet.Turned({90, 65, 0}).Moved({0, 4.8f, 0});
}

Mesh Cottage(Color roof)
{
    return mesh::Lathe({{1.7f, 0}, {1.7f, 2.6f}}, 12).Painted(palette::cream) +
           mesh::Lathe({{2.1f, 2.3f}, {2.35f, 2.6f}, {0.9f, 4.0f}, {0, 5.4f}}, 12).Painted(roof) +
           mesh::Capsule(0.55f, 3.4f, 8).Moved({-1.2f, 0, -0.7f}).Painted(palette::brown);
}

Mesh Balloon(Color color)
{
    // The integer division makes bands two steps wide: uv.y 0.25 gives 2, then 1, and the default
    // colour, while 0.5 gives 4, then 2, and the balloon's colour.
    const auto gores = [color](const Vertex& vertex) { return RoundToInt(vertex.uv.y * 8) / 2 % 2 ? Color{} : color; };
    return mesh::Lathe({{0.5f, 0}, {1.7f, 1.7f}, {2.2f, 3.3f}, {1.5f, 4.8f}, {0, 5.3f}}, 12, 2).Painted(gores) +
           mesh::Box({0.9f, 0.7f, 0.9f}).Moved({0, -0.7f, 0}).Painted(palette::tan);
}

Mesh Flower(Color petals)
{
    return Patch(0.24f, petals, 0.12f, 6).Moved({0.3f, 0, 0}).Ringed(5) + Patch(0.2f, palette::orange, 0.16f, 6);
}

struct Prop
{
    Mesh (*shape)(Color);
    Color color;
};

// In the order of RailType.
constexpr Prop kProps[kRailTypeCount][3] = {
    {{Tree, palette::green}, {Tree, palette::pink}, {Cottage, palette::red}},
    {{Pine, palette::forest}, {Pine, palette::teal}, {Toadstool, palette::red}},
    {{Tree, palette::orange}, {Tree, palette::yellow}, {Cottage, palette::blue}},
    {{Lollipop, palette::rose}, {Lollipop, palette::blue}, {Tree, palette::pink}},
    {{Toadstool, palette::purple}, {Toadstool, palette::orange}, {Pine, palette::berry}},
};
} // namespace

Mesh Land(RailType type, int variant)
{
    // The same type and variant give the same seed, so the same layout. One more or one fewer draw
    // changes whatever is drawn after it.
    Rng dice(std::uint64_t(type * 100 + variant + 7));
    const auto at = [](float share, float z) { return Vec3{kStretchLength * share, kGround, z}; };
    const auto anywhere = [&](float fromZ, float toZ) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the layout depends on the order of the draws.
        const float share = dice.Value();
        return at(share, dice.Float(fromZ, toZ));
    };

    Mesh land;
    for (int i = 0; i < 5; ++i)
    {
        // There are three props per type, so the draw has to stay within 0 to 2.
        const Prop& prop = kProps[type][dice.Int(0, 3)];
        // The spread is 0.06 of a stretch in x, about 2.3 units, and 2 units in z.
        const Vec2 place = kPropPlaces[i] + dice.InCircle() * Vec2{0.06f, 2.0f};
        land +=
            (prop.shape(prop.color) + Patch(2.1f, kShadow)).Scaled(dice.Float(0.9f, 1.3f)).Moved(at(place.x, place.y));
    }
    // Odd flowers go to the camera's side of the track, even ones beyond it.
    for (int i = 0; i < 8; ++i)
        land += Flower(kPetals[i % 3]).Moved(i % 2 ? anywhere(-9, -3) : anywhere(3, 11));
    const Mesh bush = Dome({1.2f, 1.3f}, 8) + Dome({0.8f, 0.85f}, 8).Moved({0.2f, 0, -1.2f});
    land += bush.Painted(palette::green).Moved(anywhere(-10, -8));
    for (const float z : {56.0f, 90.0f})
    {
        // The radius grows with the distance, so the far hill does not look small. At z = 56 it is
        // at most 19, which keeps the hill's front edge at 37 or more, behind the props.
        const float radius = dice.Float(0.26f, 0.34f) * z;
        land +=
            Dome({radius, radius * 0.7f}, 16).Painted(z > 60 ? Rgb(0x7FDCA8) : Rgb(0x86DB6A)).Moved(anywhere(z, z + 8));
    }
    if (dice.Int(0, 2) == 0)
        land += Balloon(kProps[type][2].color).Moved(anywhere(18, 36) + kUp * 17.0f);
    else
        land += (mesh::Sphere(2.4f, 10) + mesh::Sphere(1.7f, 8).Moved({2.6f, -0.5f, 0}).Paired())
                    .Turned({0, 65, 0})
                    .Moved(anywhere(15, 45) + kUp * 22.0f);

    // Last, so that what stands on it has already covered some of it.
    const Mesh stripe = mesh::Quad({kStretchLength / kStripes + 0.02f, kFarEdge - kNearEdge}).Turned(kLying);
    // Each stripe is 0.02 wider than its share, 9.77 instead of 9.75, to close the seams. The
    // number of stripes must stay even, or two of the same colour would meet where stretches join.
    for (int i = 0; i < kStripes; ++i)
        land += stripe.Moved(at((float(i) + 0.5f) / kStripes, (kNearEdge + kFarEdge) / 2)).Painted(kLawn[i % 2]);
    return land;
}

// The strip keeps the path's x and z but lies flat at the height of the other shadows, 3.4 wide.
// Neighbouring parts meet without a gap when one's toShare is the next one's fromShare.
Mesh Shadow(const Spline& path, float fromShare, float toShare)
{
    return mesh::Surface(8, 1,
                         [&](float u, float v) {
                             const Vec3 above = path.At(Lerp(fromShare, toShare, u));
                             return Vec3{above.x, kGround + 0.06f, above.z + Lerp(-1.7f, 1.7f, v)};
                         })
        .Painted(kShadow);
}

const MeshPtr& Onlooker(int number)
{
    constexpr float kSize = 6.0f;
    static MeshPtr made[std::size(kOnlookers)];
    // With five kobbits, number 7 gives index 2. Numbers are expected to be 0 or more.
    const std::size_t index = std::size_t(number) % std::size(kOnlookers);
    if (!made[index])
    {
        const Mesh giant = fruit::Model(kOnlookers[index])->Scaled(kSize).Turned({8, 55, 0});
        // The bounds are measured after the turn, since tilting moves the lowest point. The extra
        // 0.15 sinks the kobbit slightly into the ground.
        const Mesh standing = giant.Moved({0, -giant.ComputeBounds().min.y - 0.15f, 0});
        made[index] = Share((standing + Patch(2.6f, kShadow).Untextured())
                                .Moved({kStretchLength * kOnlookerPlace.x, kGround, kOnlookerPlace.y}));
    }
    return made[index];
}
} // namespace scenery
