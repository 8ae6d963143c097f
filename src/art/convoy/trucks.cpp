/*
 * Models the five trucks from a small kit of painted shapes. A Kit carries the level of detail,
 * and a shape function adds up its pieces into one mesh with wheels on y = 0 and the front toward
 * +z. TruckModel() and Picture() find that function in kShapes by the wrapped type and call it
 * with the coarse or the fine kit. Either result is made at first use and then kept.
 */
#include "art/convoy/convoy.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/renderer.hpp"

namespace convoy
{
namespace
{
constexpr int kRideDetail = 1;
constexpr int kPictureDetail = 3;
constexpr Vec3 kLengthwise{90.0f, 0.0f, 0.0f}; // turns y to z
constexpr Vec3 kSideways{0.0f, 0.0f, -90.0f};  // turns y to x

// Shapes at one level of detail, already placed and painted.
struct Kit
{
    // Multiplies the number of sides: 1 for the model that is ridden, 3 for the picture.
    int detail;

    Mesh Ball(Vec3 radii, Vec3 at, Color color) const
    {
        // Small balls get fewer sides. Radii of 0.17 have a length of 0.29 and get 14, while an
        // eye of 0.03 has 0.05 and gets 5.
        const int sides = Length(radii) > 0.25f ? 14 : Length(radii) > 0.1f ? 8 : 5;
        return mesh::Ellipsoid(radii, sides * detail).Moved(at).Painted(color);
    }

    Mesh Slab(Vec3 size, Vec3 at, Color color) const
    {
        // At 35% of the shortest side, the rounding cannot reach the middle of the slab. A board
        // 0.06 thick gets 0.021, below the limit of 0.03, and so is a plain box in the ridden
        // model but rounded in the picture.
        const float radius = std::min({size.x, size.y, size.z}) * 0.35f;
        const bool isSmall = detail == kRideDetail && radius < 0.03f;
        return (isSmall ? mesh::Box(size) : mesh::RoundedBox(size, radius, detail)).Moved(at).Painted(color);
    }

    // Outline points are radius and height around the y axis.
    Mesh Turning(const std::vector<Vec2>& outline, Color color, int sides = 10) const
    {
        return mesh::Lathe(outline, sides * detail, detail).Painted(color);
    }

    Mesh Wheel(float radius, float z, Color hub) const
    {
        // Tyre and cap are drawn with radius 1 and the axle along y, the hub's side up.
        const Mesh tyre = Turning({{0, -0.04f}, {0.95f, -0.04f}, {1, 0.02f}, {0.6f, 0.055f}}, palette::charcoal, 12);
        const Mesh cap = Turning({{0.62f, 0.05f}, {0, 0.075f}}, hub, 12);
        // The order matters. Scaling x and z first sets the radius and leaves the thickness alone;
        // the turn then points the hub outward along +x; the lift by the radius rests the wheel on
        // y = 0; and Paired adds the mirrored one.
        return (tyre + cap).Scaled({radius, 1, radius}).Turned(kSideways).Moved({0.3f, radius, z}).Paired();
    }

    Mesh Wheels(Color hub) const { return Wheel(0.12f, 0.28f, hub) + Wheel(0.12f, -0.28f, hub); }

    // The padded ring that a rider sits in.
    Mesh Cockpit(float height, Color rim, Color cushion = palette::ink) const
    {
        // The ring is centred on kSeat's z. A rider's body, about 0.65 in radius, shrinks to 0.27
        // at kRiderScale and fits within the rim's 0.29 at the top. The cushion's 0.27 runs under
        // the ring's inner 0.25, so no gap shows.
        const Mesh ring = Turning({{0.31f, -0.12f}, {0.33f, 0.01f}, {0.29f, 0.05f}, {0.25f, 0.01f}}, rim, 12);
        return (ring + Turning({{0.27f, 0.015f}, {0, 0.015f}}, cushion, 12)).Moved({0, height, kSeat.z});
    }
};

Mesh Racer(const Kit& kit)
{
    // Turned works about the origin, so the tilted windscreen is made at zero, turned, and only
    // then moved into place. Paired applies to the single piece before it, not to the sum.
    return kit.Slab({0.62f, 0.29f, 0.98f}, {0, 0.25f, 0}, palette::red) + kit.Cockpit(0.41f, palette::white) +
           kit.Ball({0.21f, 0.14f, 0.04f}, kZero, Rgb(0xB5E8FF)).Turned({-25, 0, 0}).Moved({0, 0.46f, 0.26f}) +
           kit.Slab({0.14f, 0.02f, 0.18f}, {0, 0.39f, 0.34f}, palette::white) +
           kit.Slab({0.7f, 0.04f, 0.14f}, {0, 0.52f, -0.47f}, palette::yellow) +
           kit.Slab({0.04f, 0.18f, 0.06f}, {0.2f, 0.42f, -0.45f}, palette::charcoal).Paired() +
           kit.Ball({0.06f, 0.06f, 0.035f}, {0.17f, 0.28f, 0.485f}, palette::yellow).Paired() +
           kit.Slab({0.5f, 0.06f, 1.04f}, {0, 0.16f, 0}, palette::steel) + kit.Wheel(0.12f, 0.28f, palette::yellow) +
           kit.Wheel(0.145f, -0.26f, palette::yellow);
}

Mesh MelonCart(const Kit& kit)
{
    // Keep this even: half of it is the number of colour cycles, 9 here, which must be whole for
    // the stripes to close at the seam. It is also the number of sides, so in the coarse model
    // neighbouring vertices alternate between the two greens.
    constexpr int kStripes = 18;
    const auto stripes = [](const Vertex& vertex) {
        return SmoothStep(-0.4f, 0.4f, std::cos(vertex.uv.x * kStripes / 2 * kTau)) > 0.5f ? palette::forest
                                                                                           : palette::green;
    };
    Mesh melon = kit.Turning({{0, 0.07f}, {0.6f, 0.12f}, {0.92f, 0.27f}, {1, 0.45f}}, {}, kStripes).Painted(stripes) +
                 kit.Turning({{1, 0.45f}, {0.87f, 0.47f}}, Rgb(0xE6F9C4), kStripes) +
                 kit.Turning({{0.87f, 0.47f}, {0, 0.45f}}, Rgb(0xFF5566), kStripes);
    // A seed is stretched along y, which the turn makes its length along z. Its height of 0.475
    // keeps it just above the flesh, which is at about 0.466 there. Ringed then repeats it around
    // the melon.
    melon += mesh::Disc(0.045f, 5 * kit.detail)
                 .Scaled({1, 1.7f, 1})
                 .Turned(kLengthwise)
                 .Moved({0, 0.475f, 0.68f})
                 .Ringed(9)
                 .Painted(palette::ink);
    const Mesh stalk = mesh::Tube({{0, 0.36f, -0.46f}, {0, 0.42f, -0.55f}, {0, 0.52f, -0.54f}, {0.03f, 0.52f, -0.48f}},
                                  0.025f, 4 * kit.detail, 5 * kit.detail);
    // The melon is drawn round with radius 1 and squeezed here into an oval 0.74 wide and 1 long.
    // The stalk is added afterwards, in final units, so it keeps its round section.
    return melon.Scaled({0.37f, 1, 0.5f}) + stalk.Painted(palette::brown) + kit.Wheels(palette::rose);
}

Mesh Duck(const Kit& kit)
{
    // An eye's centre lies 0.16 from the centre of the head, whose radius is 0.17, so most of the
    // eye's 0.03 sticks out.
    return kit.Ball({0.34f, 0.19f, 0.48f}, {0, 0.27f, -0.02f}, palette::yellow) + kit.Cockpit(0.455f, palette::blue) +
           kit.Ball(Vec3{0.17f}, {0, 0.55f, 0.34f}, palette::yellow) +
           kit.Ball({0.1f, 0.04f, 0.11f}, {0, 0.51f, 0.5f}, palette::orange) +
           kit.Ball(Vec3{0.03f}, {0.115f, 0.61f, 0.435f}, palette::ink).Paired() +
           kit.Ball({0.05f, 0.09f, 0.2f}, kZero, palette::yellowShade)
               .Turned({15, 0, 0})
               .Moved({0.33f, 0.33f, -0.05f})
               .Paired() +
           kit.Ball({0.1f, 0.06f, 0.14f}, kZero, palette::yellow).Turned({45, 0, 0}).Moved({0, 0.39f, -0.47f}) +
           kit.Wheels(palette::orange);
}

Mesh SteamEngine(const Kit& kit)
{
    // Drawn standing and laid down below: its 0.37 of height becomes length, from z = 0.14 to
    // 0.51. The yellow cap starts at 0.26, inside the teal barrel that ends at 0.28, which hides
    // the seam.
    const Mesh boiler = kit.Turning({{0.18f, 0}, {0.18f, 0.28f}}, palette::teal) +
                        kit.Turning({{0.18f, 0.26f}, {0.2f, 0.3f}, {0.14f, 0.35f}, {0, 0.37f}}, palette::yellow);
    const Mesh funnel = kit.Turning({{0.055f, 0}, {0.06f, 0.1f}, {0.115f, 0.21f}, {0.08f, 0.25f}}, palette::red, 8) +
                        kit.Turning({{0.082f, 0.25f}, {0, 0.24f}}, palette::ink, 8);
    return kit.Slab({0.62f, 0.3f, 0.66f}, {0, 0.28f, -0.14f}, palette::berry) + kit.Cockpit(0.44f, palette::yellow) +
           kit.Slab({0.56f, 0.07f, 1.0f}, {0, 0.15f, 0}, palette::red) +
           boiler.Turned(kLengthwise).Moved({0, 0.34f, 0.14f}) + funnel.Moved({0, 0.49f, 0.34f}) +
           kit.Ball(Vec3{0.05f}, {0, 0.34f, 0.5f}, palette::red) + kit.Wheel(0.1f, 0.3f, palette::red) +
           kit.Wheel(0.17f, -0.22f, palette::red);
}

Mesh Rocket(const Kit& kit)
{
    // The rocket is drawn standing, nose up, and laid down below, so heights here become positions
    // along z. Neighbouring sections overlap a little to hide their seams.
    const Mesh hull = kit.Turning({{0.16f, -0.44f}, {0.29f, -0.25f}, {0.31f, 0}, {0.22f, 0.28f}}, palette::white, 12) +
                      kit.Turning({{0.23f, 0.27f}, {0.13f, 0.44f}, {0, 0.54f}}, palette::purple, 12) +
                      kit.Turning({{0, -0.5f}, {0.19f, -0.5f}, {0.15f, -0.42f}}, palette::charcoal, 8) +
                      kit.Turning({{0, -0.64f}, {0.09f, -0.56f}, {0.12f, -0.49f}}, palette::orange, 6);
    // One fin, drawn on the +x side. Its turn of 35 degrees about the hull becomes a downward
    // slant once the rocket lies flat, and Paired supplies the other side.
    const Mesh fin = mesh::Extrude({{0.15f, -0.4f}, {0.46f, -0.54f}, {0.45f, -0.34f}, {0.25f, -0.14f}}, 0.05f, 0.015f);
    // Scaled after the turn, so that 0.7 flattens the height and not the length. The hull's radius
    // of 0.31 becomes 0.217, which leaves its belly at 0.063 above the ground and its back at
    // about 0.5, where the cockpit sits.
    return (hull + fin.Turned({0, -35, 0}).Paired().Painted(palette::purple))
               .Turned(kLengthwise)
               .Scaled({1, 0.7f, 1})
               .Moved({0, 0.28f, 0.02f}) +
           kit.Cockpit(0.49f, palette::purple).Scaled({0.95f, 1, 1}) + kit.Wheels(palette::teal);
}

// In the order of TruckType.
constexpr Mesh (*kShapes[kTruckTypeCount])(const Kit&) = {Racer, MelonCart, Duck, SteamEngine, Rocket};
} // namespace

const MeshPtr& TruckModel(TruckType type)
{
    static MeshPtr models[kTruckTypeCount];
    const int index = Wrapped(type, kTruckTypeCount);
    // The braces build a Kit from the detail. The mesh is shared, so a change to it would show on
    // all trucks of the type.
    if (!models[index])
        models[index] = Share(kShapes[index]({kRideDetail}));
    return models[index];
}

const TexturePtr& Picture(TruckType type)
{
    static TexturePtr pictures[kTruckTypeCount];
    const int index = Wrapped(type, kTruckTypeCount);
    // Only the picture is kept; the fine mesh is built inside the callback for Portrait and not
    // cached here.
    if (!pictures[index])
        pictures[index] = Portrait([index] { return Share(kShapes[index]({kPictureDetail})); }, materials::Glossy(),
                                   {-22, 125, 0}, 384);
    return pictures[index];
}
} // namespace convoy
