#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

#include <algorithm>

namespace Extensions
{
// Also visits what the action appends.
template <class List, class Action>
List& For(List& source, Action action)
{
    for (std::size_t i = 0; i < std::size(source); ++i)
        action(source[i]);
    return source;
}

// Walks a copy, and returns it.
template <class List, class Action>
auto Each(const List& source, Action action)
{
    std::vector copy(std::begin(source), std::end(source));
    std::ranges::for_each(copy, action);
    return copy;
}

// The first match, or an empty value.
template <class List, class Match>
auto Find(const List& source, Match match)
{
    const auto found = std::ranges::find_if(source, match);
    return found != std::end(source) ? *found : std::ranges::range_value_t<List>{};
}

template <class T>
T& GetOrAddComponent(SceneObject& object)
{
    const Ref<T> existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

// A tween that completes is then killed, so the action runs twice for it.
inline Tween OnCompleteOrKill(Tween tween, const Tween::Action& action)
{
    return tween.OnComplete(action).OnKill(action);
}

bool Approximately(float current, float other);

inline bool IsZero(float current)
{
    return Approximately(current, 0.0f);
}

// Replaces the listeners that the same owner gave the button before.
void SetOnClick(Button& button, const Referable& owner, std::function<void()> action);

inline void SetAlpha(Graphic& graphic, float alpha)
{
    graphic.color.a = Clamp01(alpha);
}

// Endless; the caller keeps it to kill it.
Sequence PunchScaleLoopAnimation(Graphic& graphic, float duration, float interval);
Sequence PunchScaleLoopAnimation(Graphic& graphic, Vec3 punch, float duration, float interval);
} // namespace Extensions

// For a routine that is kept in a slot, of which only one may run.
namespace RoutineHelpers
{
inline void StopRoutine(RoutineHandle& slot)
{
    std::exchange(slot, {}).Stop();
}

inline void RestartRoutine(Component& host, RoutineHandle& slot, Routine routine)
{
    StopRoutine(slot);
    slot = host.StartRoutine(std::move(routine));
}
} // namespace RoutineHelpers

namespace FinderTool
{
// For each point in turn, the direct children that stand there.
std::vector<Ref<SceneObject>> FindObjectsByCoords(const SceneObject& container, std::span<const Vec3> coords);
} // namespace FinderTool
