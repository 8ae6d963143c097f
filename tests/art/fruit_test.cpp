#include "art/fruit/fruit.hpp"
#include "engine/mesh/cut.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
// The edges that have no partner running the other way, once coinciding vertices are taken as one.
int OpenEdges(const Mesh& mesh)
{
    std::vector<Vec3> points;
    std::vector<std::ptrdiff_t> welded;
    for (const Vertex& vertex : mesh.vertices)
    {
        const auto same = std::ranges::find_if(points, [&](Vec3 p) { return Distance(p, vertex.position) < 5e-5f; });
        welded.push_back(same - points.begin());
        if (same == points.end())
            points.push_back(vertex.position);
    }
    std::map<std::pair<std::ptrdiff_t, std::ptrdiff_t>, int> balance;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
    {
        const auto from = welded[mesh.indices[i]], to = welded[mesh.indices[i - i % 3 + (i + 1) % 3]];
        balance[std::minmax(from, to)] += (from < to) - (to < from);
    }
    return int(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
}

// Of the triangles alone: a part whose triangles all fell away leaves its vertices behind.
Vec3 DrawnSize(const Mesh& mesh)
{
    Bounds bounds;
    for (const std::uint32_t index : mesh.indices)
        bounds.Include(mesh.vertices[index].position);
    return bounds.Size();
}
} // namespace

TEST(Fruit, EveryModelIsClosedAndFacesOutward)
{
    for (int kind = 0; kind < fruit::kCount; ++kind)
        for (const auto detail : {fruit::Detail::Tiny, fruit::Detail::Low, fruit::Detail::Medium, fruit::Detail::High})
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", detail " << int(detail));
            const Mesh& model = *fruit::Model(KobbitType(kind), detail);
            EXPECT_EQ(OpenEdges(model), 0);
            EXPECT_GT(model.Volume(), 0.04f);
        }
}

// A crowd of 200 beads of the heaviest kinds must leave room in a drawn frame for the dish and the buttons.
TEST(Fruit, ATinyModelIsCheapAndKeepsTheShapeOfTheLowOne)
{
    for (int kind = 0; kind < fruit::kCount; ++kind)
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const Mesh& tiny = *fruit::Model(KobbitType(kind), fruit::Detail::Tiny);
        const Mesh& low = *fruit::Model(KobbitType(kind), fruit::Detail::Low);
        EXPECT_LE(tiny.indices.size() / 3, 125u);
        EXPECT_LE(tiny.indices.size(), low.indices.size());
        // A part left out, like a crown of leaves, changes the proportions more than fewer sides do.
        const Vec3 tinySize = DrawnSize(tiny), lowSize = DrawnSize(low);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(tinySize[axis], lowSize[axis], 0.15f) << "axis " << axis;
    }
}

TEST(Fruit, ACutGivesTwoClosedHullsThatAddUpToTheWhole)
{
    // The first runs through the models' own seams and poles.
    const Plane planes[] = {{kZero, kRight},
                            {{0.13f, 0, 0}, kRight},
                            {{0, 0.05f, 0}, kUp},
                            {{-0.05f, 0, 0}, Normalized(Vec3{1.0f, 0.4f, 0.25f})}};
    for (int kind = 0; kind < fruit::kCount; ++kind)
        for (const Plane& plane : planes)
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", plane " << &plane - planes);
            const Mesh& whole = *fruit::Model(KobbitType(kind));
            const auto hulls = Cut(whole, plane);
            ASSERT_TRUE(hulls);
            EXPECT_EQ(OpenEdges(hulls->upper), 0);
            EXPECT_EQ(OpenEdges(hulls->lower), 0);
            EXPECT_GT(plane.SignedDistance(hulls->upper.ComputeBounds().Center()), 0.0f);
            EXPECT_NEAR(hulls->upper.Volume() + hulls->lower.Volume(), whole.Volume(), 0.03f * whole.Volume());
        }
    EXPECT_FALSE(Cut(*fruit::Model(KOBBIT_APPLE), {{0.6f, 0, 0}, kRight}));
}

TEST(Fruit, KindsWithoutAModelAreRefused)
{
    for (const KobbitType kind : {KOBBIT_MATCH, KobbitType(fruit::kCount), KOBBIT_UNDEFINED})
    {
        EXPECT_FALSE(fruit::Exists(kind));
        EXPECT_THROW(fruit::Model(kind), std::out_of_range);
    }
}
