/*
 * Makes tweens that drive an object's position, rotation or scale through Property pairs of getter
 * and setter. Plain moves and scalings go through To with an end value; quaternion turns, wobbles
 * and paths go through Custom, whose outer function reads the start value and returns the Pose
 * that writes each step. Punches and shakes differ only in the list of offsets they give to
 * Wobble. The public functions just choose a property and a helper.
 */
#include "engine/math/rng.hpp"
#include "engine/math/spline.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>

namespace tween
{
namespace
{
template <class T>
struct Property
{
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> kLocalEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
constexpr Property<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quat> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

Tween Whole(SceneObject& object, Property<Vec3> property, Vec3 to, float seconds)
{
    return To(object, std::bind_front(property.get, &object), std::bind_front(property.set, &object), to, seconds);
}

// Leaves the other two axes to whoever else drives them.
Tween OneAxis(SceneObject& object, Property<Vec3> property, int axis, float to, float seconds)
{
    const auto get = [&object, property, axis] { return (object.*property.get)()[axis]; };
    const auto set = [&object, property, axis](float value) {
        // Read afresh at each step, so a MoveX and a MoveY can run on one object together.
        Vec3 whole = (object.*property.get)();
        whole[axis] = value;
        (object.*property.set)(whole);
    };
    return To(object, get, set, to, seconds);
}

// Shows `at(start, progress)`, where start is the property's value when the tween begins.
template <class T, class At>
Tween FromStart(SceneObject& object, Property<T> property, float seconds, At at)
{
    return Custom(object, seconds, [&object, property, at]() -> Pose {
        return [&object, property, at, start = (object.*property.get)()](float t) {
            (object.*property.set)(at(start, t));
        };
    });
}

// Slerp takes the shorter way round. At exactly 1 the target itself is used, so that no rounding
// is left behind.
Tween ShortTurn(SceneObject& object, Property<Quat> property, Quat to, float seconds)
{
    // Unclamped, for the eases that overshoot.
    return FromStart(object, property, seconds,
                     [to](Quat from, float t) { return t == 1.0f ? to : glm::slerp(from, to, t); });
}

// Passes through the offsets from the start value one after another, and then returns to it.
Tween Wobble(SceneObject& object, Property<Vec3> property, std::vector<Vec3> offsets, float seconds)
{
    // The zeros make the wobble leave from the start value and come back to it: 3 offsets become 5
    // points and 4 legs.
    offsets.insert(offsets.begin(), kZero);
    offsets.push_back(kZero);
    const auto at = [offsets](Vec3 start, float t) {
        // The whole part is the leg and the rest is the way along it: with 4 legs, t = 0.6 gives
        // 2.4, so leg 2 at 0.4.
        const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // At t = 1 the place is one past the last leg; the limit makes that the end of the last
        // leg instead.
        const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        // The first leg sets off at full speed, like a blow; later ones are slow at both ends.
        const float along = Eased(leg == 0 ? Ease::OutQuad : Ease::InOutSine, place - static_cast<float>(leg));
        return start + Lerp(offsets[leg], offsets[leg + 1], along);
    };
    // Each leg has its own ease, so the tween as a whole runs evenly.
    return FromStart(object, property, seconds, at).With(Ease::Linear);
}

// Swings alternate sides and shrink evenly, with those on the far side scaled by elasticity. A
// punch of 1 with vibrato 4 and elasticity 0.5 gives 1, -0.375, 0.5, -0.125.
std::vector<Vec3> PunchSwings(Vec3 punch, int vibrato, float elasticity)
{
    std::vector<Vec3> swings;
    const int count = std::max(1, vibrato);
    for (int i = 0; i < count; ++i)
        swings.push_back(punch * (1.0f - float(i) / float(count)) * (i % 2 == 0 ? 1.0f : -elasticity));
    return swings;
}

std::vector<Vec3> ShakeJolts(Vec3 strength, float seconds, int vibrato, float randomness, bool fadesOut = true)
{
    std::vector<Vec3> jolts;
    // One is taken off because Wobble adds a leg back to the start: vibrato 10 over 0.5 seconds
    // gives 4 jolts, and so 5 legs of 0.1 seconds.
    const int count = std::max(1, FloorToInt(float(vibrato) * seconds) - 1);
    float angle = rng::Float(0.0f, 360.0f);
    for (int i = 0; i < count; ++i)
    {
        // About half a turn each time, so the jolts go back and forth; a randomness of 0 keeps
        // them on one line.
        angle += 180.0f + rng::Float(-randomness, randomness);
        const Vec3 direction = Euler(0.0f, rng::Float(-randomness, randomness), angle) * kRight;
        // Strength first bends the direction toward its strong axes and then sets the size. An
        // axis of strength 0 stays still.
        jolts.push_back(Normalized(direction * strength) * glm::abs(strength) *
                        (fadesOut ? 1.0f - float(i) / float(count) : 1.0f));
    }
    return jolts;
}

Tween Follow(SceneObject& object, Property<Vec3> property, std::vector<Vec3> points, float seconds, PathKind kind)
{
    return Custom(object, seconds, [&object, property, points, kind]() -> Pose {
        // The captured list is const in here, so the start value goes into a copy.
        std::vector<Vec3> all = points;
        all.insert(all.begin(), (object.*property.get)());
        return [&object, property, path = Spline(all, kind == PathKind::Straight ? 1 : 10)](float t) {
            (object.*property.set)(path.At(t));
        };
    });
}
} // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds)
{
    return Whole(object, kPosition, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kPosition, 0, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kPosition, 1, to, seconds);
}

Tween MoveZ(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kPosition, 2, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds)
{
    return Whole(object, kLocalPosition, to, seconds);
}

Tween LocalMoveX(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kLocalPosition, 1, to, seconds);
}

Tween LocalMoveZ(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kLocalPosition, 2, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds)
{
    return Whole(object, kScale, to, seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kScale, 0, to, seconds);
}

Tween ScaleY(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kScale, 1, to, seconds);
}

Tween ScaleZ(SceneObject& object, float to, float seconds)
{
    return OneAxis(object, kScale, 2, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds)
{
    return Scale(object, Vec3{to}, seconds);
}

Tween Rotate(SceneObject& object, Quat to, float seconds)
{
    return ShortTurn(object, kRotation, to, seconds);
}

Tween Rotate(SceneObject& object, Vec3 toEuler, float seconds)
{
    // Only the final orientation survives the conversion: from 0, a target of 350 about one axis
    // turns back by 10.
    return Rotate(object, Euler(toEuler), seconds);
}

Tween LocalRotate(SceneObject& object, Quat to, float seconds)
{
    return ShortTurn(object, kLocalRotation, to, seconds);
}

Tween LocalRotate(SceneObject& object, Vec3 toEuler, float seconds)
{
    return LocalRotate(object, Euler(toEuler), seconds);
}

Tween LocalRotateThrough(SceneObject& object, Vec3 toEuler, float seconds)
{
    // Drives the angles as plain numbers, so going from 0 to 350 passes through everything
    // between, where LocalRotate would take the short way.
    return Whole(object, kLocalEuler, toEuler, seconds);
}

Tween Turn(SceneObject& object, Vec3 degrees, float seconds)
{
    // The angles are scaled before they become a quaternion, so 720 degrees makes two full turns.
    // Multiplying on the right turns about the object's own axes.
    return FromStart(object, kLocalRotation, seconds,
                     [degrees](Quat from, float t) { return from * Euler(degrees * t); });
}

Tween TurnInWorld(SceneObject& object, Vec3 degrees, float seconds)
{
    // Multiplying on the left turns about the world's axes instead.
    return FromStart(object, kRotation, seconds, [degrees](Quat from, float t) { return Euler(degrees * t) * from; });
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Wobble(object, kLocalPosition, PunchSwings(punch, vibrato, elasticity), seconds);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness, bool fadesOut)
{
    // The random jolts are drawn now, at the call, not when the tween begins.
    return Wobble(object, kLocalPosition, ShakeJolts(strength, seconds, vibrato, randomness, fadesOut), seconds);
}

Tween PunchRotation(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Wobble(object, kLocalEuler, PunchSwings(punch, vibrato, elasticity), seconds);
}

Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness)
{
    return Wobble(object, kLocalEuler, ShakeJolts(strength, seconds, vibrato, randomness), seconds);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    // The offsets are added to the scale, not multiplied: a scale of 2 punched by 0.5 swings
    // toward 2.5.
    return Wobble(object, kScale, PunchSwings(punch, vibrato, elasticity), seconds);
}

Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato, float randomness)
{
    return Wobble(object, kScale, ShakeJolts(strength, seconds, vibrato, randomness), seconds);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind)
{
    return Follow(object, kPosition, std::move(points), seconds, kind);
}

Tween LocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathKind kind)
{
    // The points are in the parent's space, so the path goes along with a moving parent.
    return Follow(object, kLocalPosition, std::move(points), seconds, kind);
}

} // namespace tween
