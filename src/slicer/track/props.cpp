/*
 * Models the hazards, gates and markings of the track out of simple painted solids. The helpers
 * return parts as plain meshes that can be moved, turned, repeated and added; the public functions
 * join them into a shared model on first use and hand out the same one afterwards. HoleRim does so
 * for each size it is asked for. Many measures here pair up with triggers, offsets and swing
 * angles set where the props are placed, so change them together.
 */
#include "slicer/track/props.hpp"

#include "art/palette.hpp"
#include "engine/mesh/shapes.hpp"

#include <map>

namespace props
{
namespace
{
Mesh Spike(float radius, float height)
{
    // The outline ends on the axis, which closes the tip. It starts at the full radius with no
    // base, so the foot is best sunk into another solid.
    return mesh::Lathe({{radius, 0}, {radius * 0.62f, height * 0.5f}, {radius * 0.16f, height * 0.95f}, {0, height}}, 7)
        .Painted(palette::steel);
}

// So many copies, side by side around x = 0.
Mesh Lined(const Mesh& one, int count, float pitch)
{
    // Half of count - 1 centres the row: four copies at 0.25 stand at -0.375, -0.125, 0.125 and
    // 0.375.
    Mesh row;
    for (int i = 0; i < count; ++i)
        row += one.Moved(kRight * pitch * (float(i) - float(count - 1) / 2.0f));
    return row;
}

// A board of squares that faces -z.
Mesh Chequers(int columns, int rows, float side)
{
    Mesh board;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            board += mesh::Quad(Vec2{side})
                         .Moved({(Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.0f) * side, 0.0f})
                         .Painted((row + column) % 2 ? palette::white : palette::ink);
    return board;
}

// A pole in red and white bands.
Mesh CandyPole(float radius, float height, int bands)
{
    Mesh pole;
    // Bands start with red at the foot, so an odd count has red at both ends.
    const float band = height / float(bands);
    for (int i = 0; i < bands; ++i)
        pole += mesh::Lathe({{radius, band * float(i)}, {radius, band * float(i + 1)}}, 10)
                    .Painted(i % 2 ? palette::white : palette::red);
    return pole;
}

Mesh Flat(const Mesh& upright)
{
    // The turn makes what faced -z face up, and the small lift keeps it from flickering against
    // the surface below.
    return upright.Turned({90, 0, 0}).Moved({0, 0.012f, 0});
}

// Two cross eyes and a frown, facing -z: what tells a hazard from a kobbit.
Mesh Scowl()
{
    const Mesh eye =
        mesh::Ellipsoid({0.085f, 0.085f, 0.03f}, 10) +
        mesh::Ellipsoid({0.045f, 0.05f, 0.03f}, 8).Moved({-0.012f, -0.008f, -0.012f}).Painted(palette::ink) +
        mesh::Capsule(0.028f, 0.24f, 6).Turned({0, 0, -65}).Moved({0, 0.085f, -0.02f}).Painted(palette::ink);
    // One eye is built around its own origin, moved aside and then paired. The mouth's middle is
    // at -0.11 and its ends at -0.16, which makes the frown.
    return eye.Moved({0.15f, 0.04f, 0}).Paired() +
           mesh::Tube({{-0.1f, -0.16f, 0}, {0, -0.11f, 0}, {0.1f, -0.16f, 0}}, 0.022f, 5, 4).Painted(palette::ink);
}
} // namespace

const MeshPtr& Barrier()
{
    // The box stands on y 0 and ends at 0.72, so spikes that start at 0.7 are sunk into it. The
    // face sits just in front of the box's side at -0.225.
    static const MeshPtr model = Share(
        mesh::RoundedBox({1.1f, 0.72f, 0.45f}, 0.13f).Moved({0, 0.36f, 0}).Painted(palette::red) +
        Lined(Spike(0.12f, 0.3f), 4, 0.25f).Moved({0, 0.7f, 0}) + Scowl().Scaled(1.15f).Moved({0, 0.38f, -0.23f}));
    return model;
}

const MeshPtr& Post()
{
    static const MeshPtr model = [] {
        // The turn points a spike along +x. Its foot at 0.17 is inside the capsule of radius 0.21,
        // and the ring then spreads six around the post.
        const Mesh thorns = Spike(0.07f, 0.16f).Turned({0, 0, -90}).Moved({0.17f, 0, 0}).Ringed(6);
        return Share(mesh::Cylinder(0.27f, 0.12f, 0.04f, 14).Moved({0, 0.06f, 0}).Painted(palette::charcoal) +
                     mesh::Capsule(0.21f, 1.25f, 12).Moved({0, 0.5f, 0}).Painted(palette::red) +
                     thorns.Moved({0, 0.28f, 0}) + thorns.Moved({0, 0.5f, 0}) +
                     Spike(0.09f, 0.22f).Moved({0, 1.09f, 0}) + Scowl().Scaled(0.6f).Moved({0, 0.8f, -0.2f}));
    }();
    return model;
}

const MeshPtr& Spikes()
{
    static const MeshPtr model = [] {
        // Colour is chosen by vertex: the ring at 0.375 stays steel and those from about 0.71 up
        // are red, so the shade changes between them.
        const Mesh row = Lined(Spike(0.15f, 0.75f).Painted([](const Vertex& v) {
            return v.position.y > 0.5f ? palette::red : palette::steel;
        }),
                               3, 0.35f);
        return Share(row.Moved({0, 0, -0.18f}) + row.Moved({0, 0, 0.18f}));
    }();
    return model;
}

const MeshPtr& SpikeSockets()
{
    static const MeshPtr model = [] {
        // Count, pitch and row offsets match those of Spikes(), so that every spike comes up
        // through a dark disc.
        const Mesh row = Flat(Lined(mesh::Disc(0.15f, 10), 3, 0.35f)).Painted(palette::ink);
        return Share(mesh::RoundedBox({1.16f, 0.08f, 0.86f}, 0.04f, 1).Painted(palette::red) +
                     row.Moved({0, 0.04f, -0.18f}) + row.Moved({0, 0.04f, 0.18f}));
    }();
    return model;
}

const MeshPtr& Hammer()
{
    static const MeshPtr model = [] {
        const Mesh cap =
            mesh::Cylinder(0.45f, 0.22f, 0.08f, 16).Turned({0, 0, 90}).Moved({0.64f, 0, 0}).Painted(palette::steel);
        const Mesh head = mesh::Cylinder(0.4f, 1.2f, 0.05f, 16).Turned({0, 0, 90}).Painted(palette::red) +
                          cap.Paired() + Scowl().Scaled(1.3f).Moved({0, 0.04f, -0.39f});
        // The head is built around its own centre and then lowered by the arm's length, which
        // leaves the origin at the pivot that the swing turns about.
        return Share(head.Moved({0, -kHammerArm, 0}) +
                     mesh::Capsule(0.06f, kHammerArm, 8).Moved({0, -kHammerArm / 2.0f, 0}).Painted(palette::tan) +
                     mesh::Sphere(0.2f, 10).Painted(palette::yellow));
    }();
    return model;
}

const MeshPtr& HammerGate()
{
    // The pole starts 0.4 below the ground and is 0.4 longer than kHammerHeight, so it ends at the
    // beam. At 1.55 to each side it clears the track's half width of 1.2.
    static const MeshPtr model = Share((CandyPole(0.09f, kHammerHeight + 0.4f, 11).Moved({0, -0.4f, 0}) +
                                        mesh::Sphere(0.17f, 10).Moved({0, kHammerHeight, 0}).Painted(palette::yellow))
                                           .Moved({1.55f, 0, 0})
                                           .Paired() +
                                       mesh::Capsule(0.08f, 3.1f, 8).Turned({0, 0, 90}).Moved({0, kHammerHeight, 0}));
    return model;
}

const MeshPtr& WallSegment()
{
    // The box ends at -0.12 and the spikes reach exactly y 0. Its foot at -1.12 stays below the
    // ground even when the segment is raised by 1.
    static const MeshPtr model = Share(
        mesh::RoundedBox({0.74f, 1.0f, 0.3f}, 0.1f).Moved({0, -0.62f, 0}).Painted(palette::red) +
        Lined(Spike(0.1f, 0.14f), 3, 0.22f).Moved({0, -0.14f, 0}) + Scowl().Scaled(0.9f).Moved({0, -0.42f, -0.16f}));
    return model;
}

const MeshPtr& WallSockets()
{
    // The slots use the 0.8 pitch at which the wall segments are placed, and lie 0.008 above the
    // yellow sheet so that they show.
    static const MeshPtr model =
        Share(Flat(mesh::Quad({2.4f, 0.56f})).Painted(palette::yellow) +
              Flat(Lined(mesh::Quad({0.74f, 0.34f}), 3, 0.8f)).Moved({0, 0.008f, 0}).Painted(palette::ink));
    return model;
}

const MeshPtr& HoleRim(float width, float length)
{
    static std::map<std::pair<float, float>, MeshPtr> models;
    // A new size creates an empty entry, which the last line fills through this reference. Sizes
    // are compared exactly.
    MeshPtr& model = models[{width, length}];
    if (model)
        return model;
    // Each side is a striped bar over a dark wall that faces into the hole.
    const auto side = [](float span, float reach) {
        // A pole grows from its foot, so once laid along x it is moved by half its span to centre
        // it. A span of 5 gets 20 bands.
        const Mesh bar =
            CandyPole(0.055f, span, RoundToInt(span / 0.25f)).Turned({0, 0, 90}).Moved({span / 2.0f, 0, 0});
        return (bar + mesh::Quad({span, 0.6f}).Moved({0, -0.3f, 0}).Painted(palette::sickShade))
            .Moved({0, 0, reach})
            .Ringed(2);
    };
    // The second pair is turned a quarter, so it spans the length and stands half the width from
    // the centre.
    return model = Share(side(width, length / 2.0f) + side(length, width / 2.0f).Turned({0, 90, 0}));
}

const MeshPtr& FinishGate()
{
    static const MeshPtr model = [] {
        const Mesh balloon = mesh::Ellipsoid({0.24f, 0.28f, 0.24f}, 12);
        // The pole runs from -0.3 to 2.3, and the top balloon's underside at 2.22 overlaps it.
        const Mesh pole = CandyPole(0.1f, 2.6f, 8).Moved({0, -0.3f, 0}) +
                          balloon.Moved({0, 2.5f, 0}).Painted(palette::yellow) +
                          balloon.Moved({0.26f, 2.15f, -0.1f}).Painted(palette::rose) +
                          balloon.Moved({0.2f, 1.72f, -0.18f}).Scaled(0.98f).Painted(palette::blue);
        // The chequers measure 2.52 by 0.42 and so fit on the 2.7 by 0.56 banner, 0.01 in front of
        // its face.
        return Share(pole.Moved({1.35f, 0, 0}).Paired() +
                     mesh::RoundedBox({2.7f, 0.56f, 0.1f}, 0.05f, 1).Moved({0, 1.95f, 0}) +
                     Chequers(12, 2, 0.21f).Moved({0, 1.95f, -0.06f}));
    }();
    return model;
}

const MeshPtr& FinishLine()
{
    // Eight squares of 0.3 make 2.4, the full width of the track.
    static const MeshPtr model = Share(Flat(Chequers(8, 3, 0.3f)));
    return model;
}

const MeshPtr& Chevron()
{
    // The outline points towards +y, which the turn lays along +z, the way the body travels.
    static const MeshPtr model =
        Share(mesh::Extrude({{-0.8f, -0.5f}, {0, 0.1f}, {0.8f, -0.5f}, {0.8f, 0}, {0, 0.6f}, {-0.8f, 0}}, 0.05f, 0.02f)
                  .Turned({90, 0, 0})
                  .Painted(palette::orange));
    return model;
}
} // namespace props
