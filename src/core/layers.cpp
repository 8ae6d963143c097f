/*
 * Loads the table of layer pairs into the physics engine, replacing whatever was set there before.
 */
#include "core/layers.hpp"

#include "engine/physics/physics.hpp"

namespace layers
{
namespace
{
struct Meeting
{
    Layer layer;
    LayerMask others;
};

// A layer that is not named here meets nothing.
constexpr Meeting kMeetings[] = {
    {Default, Default | Kobbit | Vessel | Background | SliceObjects | SliceHulls | Runner},
    {Kobbit, Default | Kobbit | Vessel | Background},
    {FruitNonActive, FruitNonActive | Vessel | Background},
    {SliceObjects, Default | SliceObjects},
    {Runner, Default | Hazard},
};
} // namespace

void SetUpCollisions()
{
    // Clearing has to come first: it switches off pairs that the table does not name, and run
    // later it would wipe the rows.
    for (std::uint8_t layer = 0; layer < 32; ++layer)
        physics::SetMeetings(Layer{layer}, {});
    for (const Meeting& meeting : kMeetings)
        physics::SetMeetings(meeting.layer, meeting.others);
}
} // namespace layers
