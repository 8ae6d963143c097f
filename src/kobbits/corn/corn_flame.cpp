/*
 * Steers a burner around a cob and lets grains pop in its flame. Enable drops it in, and swipes
 * count only from the end of that drop until Disable sends it off to be destroyed. Each swipe
 * moves the burner along its own axes, puts it back on its circle, and then looks for a grain in
 * the flame.
 */
#include "kobbits/corn/corn_flame.hpp"

#include "engine/physics/physics.hpp"

#include <algorithm>

namespace
{
constexpr float kWaitingHeight = 10.0f; // above its work
constexpr float kNearestZ = -50.0f;
constexpr Vec3 kFlameHalfSize{0.05f, 0.05f, 0.3f};
constexpr float kPopSpeed = 2.5f;
} // namespace

void CornFlame::Enable()
{
    Object().SetActive(true);
    Object().SetParent(nullptr);
    Object().SetLocalScale(1.0f); // The cob may be in the middle of a stretch.
    PlaceToward({0.0f, _clampHeight.y + kWaitingHeight, -_distance});
    tween::MoveY(Object(), _clampHeight.y, 1.0f).With(Ease::OutBack).OnComplete([this] { _isStarted = true; });
}

void CornFlame::Disable()
{
    _isStarted = false;
    tween::MoveY(Object(), kWaitingHeight, 1.0f).Relative().With(Ease::InBack).OnComplete([this] {
        Destroy(Object());
    });
}

void CornFlame::Swipe(Vec3 swipePos)
{
    if (!_isStarted)
        return;
    Vec3 point = Object().Position() + Object().Forward() * swipePos.x + Object().Up() * swipePos.y;
    point.y = Clamp(point.y, _clampHeight.x, _clampHeight.y);
    PlaceToward(point);

    const Ref<CornGraneObject> grain = GrainInFlame();
    if (!grain)
        return;
    // Taken off the list before it pops, so that it pops once. The end is reported while the last
    // grain is still swelling.
    std::erase(_grains, grain);
    grain->SetCornStatus(kPopSpeed);
    if (_grains.empty() && onFinish)
        onFinish();
}

void CornFlame::MoveBody(Vec3 to)
{
    tween::Kill(*_body);
    tween::LocalMove(*_body, to, 0.5f);
}

void CornFlame::PlaceToward(Vec3 point)
{
    point.z = Clamp(point.z, kNearestZ, _clampZ);
    const Vec3 axis{_center->Position().x, point.y, _center->Position().z};
    // Only the direction from the axis counts. At a distance of 1.5, a swipe of 1.5 along x turns
    // the burner by 45 degrees, unless the z limit cuts in.
    const Vec3 outward = Normalized(point - axis);
    Object().SetPosition(axis + outward * _distance);
    Object().SetRotation(LookRotation(Cross(outward, kUp)));
}

Ref<CornGraneObject> CornFlame::GrainInFlame() const
{
    const Ray flame{Object().Position(), Normalized(-Object().Right() - kUp * kFlameDrop)};
    for (const RayHit& hit : physics::BoxCastAll(flame, kFlameHalfSize, {}))
    {
        const Ref<CornGraneObject> grain = hit.object->Get<CornGraneObject>();
        if (hit.point.z <= 0.0f && std::ranges::count(_grains, grain) > 0)
            return grain;
    }
    return {};
}
