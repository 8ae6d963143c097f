// A tween changes a value over time:
//
//     tween::Scale(*_skin, 0.0f, 0.3f).With(Ease::InBack).OnComplete([this] { Destroy(_skin); });
//
// It reads its start value when it begins, ends exactly on its end value, and is dropped without a word when its
// target or its owner dies. Of several that drive one value, the newest wins.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/curve.hpp"
#include "engine/math/math.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/ease.hpp"

#include <functional>
#include <type_traits>
#include <vector>

struct TweenState;

enum class Loop
{
    Restart,
    Yoyo,
    Incremental, // each pass goes on from where the last one ended
};

enum class TweenPass
{
    Frame,
    Late,
    PhysicsStep,
};

inline constexpr int kEndless = -1;

// A handle. Everything done to an empty or finished one does nothing. `co_await tween` waits for its end.
class Tween
{
public:
    using Action = std::function<void()>;

    Tween() = default;

    explicit Tween(Ref<TweenState> state) : _state(state) {}

    Tween With(Ease ease) const; // out-quad unless set; linear for sequences, punches and shakes
    Tween With(Curve ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween In(TweenPass pass) const;

    // Needed when a callback uses something that may die before the target does.
    Tween OwnedBy(const Referable& owner) const;

    // These three are for tweens toward a value.
    Tween From() const;       // jumps to the given value now, and runs back to the present one
    Tween Relative() const;   // the given value is added to the start value
    Tween SpeedBased() const; // the given seconds are units per second

    // Callbacks add up. One that completes runs its completion and then its kill callbacks.
    Tween OnStart(Action action) const; // after the delay
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnKill(Action action) const;

    bool IsActive() const;
    void Kill() const;     // stays where it is
    void Complete() const; // jumps to its end; an endless one is killed

    float TimeScale() const;
    void SetTimeScale(float scale) const;

    Wait operator co_await() const;

protected:
    friend class Sequence;

    Ref<TweenState> _state;
};

// Tweens on one time line. A tween that is put in one belongs to it, and is no longer found by its target.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const Referable& owner);

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const; // starts with the last appended item
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float at, Action action) const;
};

namespace tween
{
// --- Scene objects

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveZ(SceneObject& object, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
Tween LocalMoveZ(SceneObject& object, float to, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);
Tween ScaleZ(SceneObject& object, float to, float seconds);

// The short way.
Tween Rotate(SceneObject& object, Quat to, float seconds);
Tween Rotate(SceneObject& object, Vec3 toEuler, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);
Tween LocalRotate(SceneObject& object, Vec3 toEuler, float seconds);

// From the present local Euler angles to the given ones as they stand, so 720 is two whole turns.
Tween LocalRotateThrough(SceneObject& object, Vec3 toEuler, float seconds);

// Adds a turn of any size, about the object's own axes or the world's.
Tween Turn(SceneObject& object, Vec3 degrees, float seconds);
Tween TurnInWorld(SceneObject& object, Vec3 degrees, float seconds);

// Swings out by `punch` and back, `vibrato` swings in all. Elasticity 0 never passes the start; 1 swings both ways.
Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

// Jolts `vibrato` times a second, fading out, and ends where it began. Randomness is in degrees off a straight swing.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.0f,
                    bool fadesOut = true);
Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.0f);
Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.0f);

enum class PathKind
{
    Straight,
    CatmullRom,
};

// From where the object is, through the points, at an even speed.
Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Straight);
Tween LocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Straight);

// --- Anything else

// Calls the action after a while.
Tween After(const Referable& owner, float seconds, Tween::Action action);

// When the tween begins, `begin` returns the function that shows it at an eased progress.
using Pose = std::function<void(float progress)>;
Tween Custom(const Referable& target, float seconds, std::function<Pose()> begin);

namespace detail
{
Tween Channel(const Referable& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
              float seconds);

inline Vec4 Pack(float v)
{
    return {v, 0.0f, 0.0f, 0.0f};
}

inline Vec4 Pack(Vec2 v)
{
    return {v, 0.0f, 0.0f};
}

inline Vec4 Pack(Vec3 v)
{
    return {v, 0.0f};
}

inline Vec4 Pack(Color c)
{
    return {c.r, c.g, c.b, c.a};
}

template <class T>
T Unpack(Vec4 v)
{
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {v.x, v.y, v.z, v.w};
    else
        return T(v);
}
} // namespace detail

// Drives a float, Vec2, Vec3 or Color through a getter and a setter.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Referable& target, Get get, Set set, std::type_identity_t<T> to, float seconds)
{
    return detail::Channel(
        target, [get] { return detail::Pack(get()); }, [set](Vec4 v) mutable { set(detail::Unpack<T>(v)); },
        detail::Pack(to), seconds);
}

// Hands the setter values from one to the other.
template <class T, class Set>
Tween Value(const Referable& target, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    return To(
        target, [from] { return from; }, set, to, seconds);
}

// Drives a member of the target.
template <class T>
Tween Field(const Referable& target, T& member, std::type_identity_t<T> to, float seconds)
{
    return To(
        target, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

// --- By target

void Kill(const Referable& target);
void Complete(const Referable& target);
bool IsTweening(const Referable& target);

// --- For the frame loop

void Advance(TweenPass pass);
int Count();
} // namespace tween
