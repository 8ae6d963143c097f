/*
 * Helpers for comparing floats, wiring buttons, pulsing graphics and finding children by position.
 */
#include "core/util/extensions.hpp"

#include <limits>

namespace Extensions
{
bool Approximately(float current, float other)
{
    // The tolerance grows with the larger value: at 1000 it is 0.001. The tiny floor lets 0 equal
    // 0, since the comparison is strict, but 1e-7 still does not count as zero.
    return std::abs(other - current) <
           std::max(1e-6f * std::max(std::abs(current), std::abs(other)), std::numeric_limits<float>::min());
}

void SetOnClick(Button& button, const Referable& owner, std::function<void()> action)
{
    button.onClick.Remove(owner);
    button.onClick.Add(owner, std::move(action));
}

Sequence PunchScaleLoopAnimation(Graphic& graphic, float duration, float interval)
{
    return PunchScaleLoopAnimation(graphic, Vec3{0.15f}, duration, interval);
}

Sequence PunchScaleLoopAnimation(Graphic& graphic, Vec3 punch, float duration, float interval)
{
    const Sequence pulse(graphic);
    // The interval is inside the loop, so the pause comes after each punch.
    pulse.Append(tween::PunchScale(graphic.Object(), punch, duration, 2, 1.0f))
        .AppendInterval(interval)
        .Loops(kEndless);
    return pulse;
}
} // namespace Extensions

std::vector<Ref<SceneObject>> FinderTool::FindObjectsByCoords(const SceneObject& container,
                                                              std::span<const Vec3> coords)
{
    // A point without a child adds nothing and a child near two points is added twice, so results
    // do not line up with the coordinates by index.
    std::vector<Ref<SceneObject>> found;
    for (const Vec3 point : coords)
        for (SceneObject* child : container.Children())
            if (Near(child->LocalPosition(), point))
                found.emplace_back(child);
    return found;
}
