/*
 * Cuts a mesh in two and launches the halves as loose physics bodies. Slice brings the plane into
 * the object's own space, cuts there, hides the object, and passes each half to ThrowHull with a
 * side sign that sends the two apart. The result has three outcomes: nullopt for a miss, an empty
 * list in roller mode, and two hulls otherwise.
 */
#include "slicer/body/mesh_slice_showcase.hpp"

#include "app/slice_game_variables.hpp"
#include "core/layers.hpp"
#include "engine/math/rng.hpp"
#include "engine/mesh/cut.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"

namespace
{
constexpr float kSpreadDegrees = 15.0f;

// `side` is 1 for the half that flies to the right.
SceneObject& ThrowHull(Mesh half, const MeshRenderer& whole, const MaterialPtr& flesh, Vec3 forward, float side)
{
    SceneObject& hull = SceneObject::Create("Hull");
    hull.SetLayer(layers::SliceHulls);
    hull.SetLocalPosition(whole.Object().Position());
    hull.SetLocalRotation(whole.Object().Rotation());
    hull.SetLocalScale(whole.Object().WorldScale());
    auto& renderer = hull.Add<MeshRenderer>(Share(std::move(half)), whole.material);
    renderer.secondMaterial = flesh;
    hull.Add<HullCollider>(renderer.mesh);

    auto& body = hull.Add<Rigidbody>();
    // With a unit forward, the main push is 70 to 130 in size, yawed 15 degrees towards the hull's
    // own side.
    body.AddForce(AngleAxis(kSpreadDegrees * side, kUp) * forward * 100.0f * rng::Float(0.7f, 1.3f) + kUp * 0.5f);
    body.AddTorque(Vec3{rng::Int(-1, 1), -15.0f * side, rng::Int(-1, 1)} * 20.0f);
    return hull;
}
} // namespace

std::optional<std::vector<Ref<SceneObject>>> MeshSliceShowcase::Slice(const SceneObject& slicePoint,
                                                                      SceneObject& objectToSlice,
                                                                      const MaterialPtr& material)
{
    const MeshRenderer& whole = *objectToSlice.Get<MeshRenderer>();
    // The mesh is cut in its own coordinates, so both the plane's point and its normal are taken
    // out of world space first.
    std::optional<Hulls> hulls = Cut(*whole.mesh, {objectToSlice.ToLocal(slicePoint.Position()),
                                                   Inverse(objectToSlice.Rotation()) * slicePoint.Up()});
    // After a miss the object stays active, and the caller decides whether it goes.
    if (!hulls)
        return std::nullopt;
    objectToSlice.SetActive(false);
    if (SliceGameVariables::IsRollerMode())
        return std::vector<Ref<SceneObject>>{};
    return {{ThrowHull(std::move(hulls->lower), whole, material, slicePoint.Forward(), 1.0f),
             ThrowHull(std::move(hulls->upper), whole, material, slicePoint.Forward(), -1.0f)}};
}
