/*
 * Puts together the scene of the pair game: the table, the two-slot plate, the tutorial hint and a
 * hidden finish with dancing fruit. BuildMatch3dMerge adds the game component first and hands it
 * to BuildTable, which sets the _background that the plate then hangs under. The finish hangs
 * under the root instead. Its dancers are not made here but when PairsDance starts, from the kinds
 * the game holds by then.
 */
#include "art/effects/effects.hpp"
#include "art/fruit/fruit.hpp"
#include "art/materials.hpp"
#include "engine/mesh/shapes.hpp"
#include "level/match3d/pairs/match3d_merge.hpp"
#include "level/match3d/table_template.hpp"

namespace
{
constexpr match3d::TablePlan kTable{-10.25f, -5.6f, -6.1f, -8.2f, Rgb(0xFFD9DC), palette::trackEdge};
constexpr Vec3 kPlatePosition{0.0f, 0.0f, -9.58f};
// Half sizes in x and z for the colliders. They do not follow kSlotOffset: the drawn tray reaches
// 0.58 + 0.43 = 1.01 in x.
constexpr Vec2 kPlateRadii{0.98f, 0.58f};
// Shared by the tray's stretch, the saucers and the fruit slots, so that they move together.
constexpr float kSlotOffset = 0.43f;
constexpr int kDancers = 6;

// The level's fruit, hopping round in a ring.
class PairsDance : public Component
{
public:
    Ref<Match3dMerge> game;

private:
    void OnStart() override
    {
        for (int place = 0; place < kDancers; ++place)
        {
            // Neighbours share a kind: places 0 and 1 take entry 0, places 2 and 3 entry 1, and
            // the remainder wraps round when there are fewer than three entries. The list must not
            // be empty, as its size is the divisor.
            const KobbitType kind = game->match3dMechanic[place / 2 % game->match3dMechanic.size()].Kobbit;
            SceneObject& dancer = Object().AddChild("Dancer");
            fruit::AddModel(dancer, kind, fruit::Detail::High, place % 2 ? Mood::Laugh : Mood::Happy);
            const auto pose = [&dancer, place](float lap) {
                const float angle = kTau * (lap + float(place) / kDancers);
                // Ten whole beats a lap, so the end of a lap meets its start without a jump. The
                // half turn for each place makes neighbours hop in opposite phase.
                const float beat = std::sin(kTau * 10.0f * lap + kPi * float(place));
                dancer.SetLocalPosition(Vec3{std::sin(angle), std::cos(angle), 0.0f} * (0.6f + 0.03f * beat));
                dancer.SetLocalEuler({0.0f, 0.0f, 12.0f * beat});
            };
            tween::Value(dancer, 0.0f, 1.0f, 9.0f, pose).With(Ease::Linear).Loops(kEndless);
            // Hidden until its own delay is over; the last dancer starts to grow after 0.35
            // seconds.
            dancer.SetLocalScale(0.0f);
            tween::Scale(dancer, 0.58f, 0.4f).Delay(0.07f * float(place)).With(Ease::OutBack);
        }
    }
};

// A round-ended tray with two white saucers.
const MeshPtr& PlateMesh()
{
    static const MeshPtr model = [] {
        // The shift pulls a round dish apart: points with x beyond 0.043 move outward by the full
        // 0.43, and those between are stretched to join the halves.
        const Mesh tray =
            mesh::Lathe({{0.5f, 0.0f}, {0.58f, 0.08f}, {0.54f, 0.16f}, {0.48f, 0.1f}, {0.3f, 0.08f}, {0, 0.08f}}, 40, 2)
                .Deformed([](Vec3 p) { return p + kRight * Clamp(p.x * 10.0f, -kSlotOffset, kSlotOffset); });
        const Mesh saucer =
            mesh::Lathe({{0.38f, 0.08f}, {0.39f, 0.15f}, {0.34f, 0.15f}, {0.26f, 0.11f}, {0.0f, 0.11f}}, 28, 2)
                .Painted([](const Vertex& vertex) {
                    return vertex.position.y < 0.12f ? palette::whiteShade : palette::white;
                });
        return Share(tray.Painted(palette::blue) + saucer.Moved(kRight * kSlotOffset).Paired());
    }();
    return model;
}

Match3dPlateMerge& BuildPlate(SceneObject& root)
{
    auto& plate = root.Add<Match3dPlateMerge>();
    match3d::AddPlateColliders(root, kPlateRadii, 0.15f);
    AddMesh(root, "Tray", PlateMesh(), materials::Glossy());
    for (const int side : {0, 1})
    {
        // Index 0 is the left slot; AddFruit counts on this order.
        plate._fruitPositions[side] = root.AddChild("Slot", {side ? kSlotOffset : -kSlotOffset, 0.45f, 0.1f});
        plate._fruitPositions[side]->SetLocalEuler({105.0f, 0.0f, 0.0f}); // face up, toward the camera
    }
    for (int number = 0; number < fruit::kCount; ++number)
    {
        SceneObject& burst = root.AddChild("Burst", {0.0f, 0.8f, 0.2f});
        burst.SetActive(false);
        auto& tag = burst.Add<BaseFruit>();
        // Set before the splash is made, which takes its colour from it. PlayEffect later finds
        // the burst by this kind.
        tag.kobbitType = KobbitType(number);
        effects::JuiceSplash(burst.AddChild("Splash"), fruit::JuiceColor(tag.kobbitType));
        effects::Stars(burst.AddChild("Stars"));
        plate._effects.push_back(tag);
    }
    return plate;
}
} // namespace

Match3dMerge& BuildMatch3dMerge(SceneObject& root)
{
    auto& game = root.Add<Match3dMerge>();
    match3d::BuildTable(game, kTable);
    game._plateMerge = BuildPlate(game._background->AddChild("Plate", kPlatePosition));
    game._tutorial = match3d::BuildHint(root);

    SceneObject& finish = root.AddChild("Finish", {0.0f, 1.4f, 0.0f});
    finish.Add<PairsDance>().game = game;
    match3d::AddRays(finish, kForward);
    finish.SetActive(false);
    game._finishAnimation = finish;
    return game;
}
