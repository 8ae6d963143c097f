/*
 * Holds the longer parts of the math library: rounding, wrapping, angles, and the building and
 * blending of rotations. Normalized turns a vanishing vector into zero, and the rotation builders
 * rely on that to give the identity for a zero axis or direction instead of NaN.
 */
#include "engine/math/math.hpp"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace
{
constexpr float kTiny = 1e-5f;

// A cast of a float that no int can hold is undefined, and tuning values come from outside.
int Saturate(float whole)
{
    // The largest float below 2 to the power of 31, so the cast fits in an int.
    constexpr float kLimit = 2147483520.0f;
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp(whole, -kLimit, kLimit));
}

// Rounding noise just under zero reads as 0, not as 359.9999.
float WrapDegrees(double radians)
{
    const auto degrees = static_cast<float>(radians * 180.0 / 3.141592653589793);
    return std::abs(degrees) < 1e-4f ? 0.0f : Repeat(degrees, 360.0f);
}

// A quaternion and its negation are the same rotation; picking the one nearer the reference makes
// a blend take the short way.
Quat SameSide(Quat rotation, Quat reference)
{
    return glm::dot(rotation, reference) < 0.0f ? -rotation : rotation;
}
} // namespace

int RoundToInt(float value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to the full length, and a length of 0 gives NaN;
    // both become 0.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float PingPong(float value, float length)
{
    // With a length of 3, a value of 4 gives 2, on its way back down.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.0f);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float Noise(float x, float y)
{
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y}));
}

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vec2{};
}

Vec3 Normalized(Vec3 v)
{
    const float length = Length(v);
    return length > 1e-12f ? v / length : Vec3{};
}

bool Near(Vec3 a, Vec3 b)
{
    return Distance(a, b) < kTiny;
}

float Angle(Vec3 a, Vec3 b)
{
    // Unlike an arccosine of the dot product, this stays accurate near 0 and 180 degrees and needs
    // no unit vectors.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Euler(float x, float y, float z)
{
    return Euler(Vec3{x, y, z});
}

Vec3 ToEuler(Quat rotation)
{
    // Works in double precision, since the arcsine magnifies rounding errors near 90 degrees. The
    // matrix is indexed by column, then row.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    if (std::abs(sinPitch) > 0.9999999) // Looking straight up or down, yaw and roll are one turn.
        return {sinPitch > 0.0 ? 90.0f : 270.0f, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalized(axis);
    return axis == kZero ? Quat{} : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    const Vec3 right = Cross(Normalized(up), forward);
    // Forward is zero or runs along up, so no sideways direction exists; the shortest turn from
    // kForward stands in.
    if (Length(right) < kTiny)
        return FromToRotation(kForward, forward);
    const Vec3 x = Normalized(right);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(forward, x), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Cross(from, to);
    // The second choice is for a vector close to the x axis, whose cross product with kRight would
    // vanish.
    if (Length(axis) < kTiny) // Parallel or opposite: any axis at a right angle serves.
        axis = Cross(from, std::abs(from.x) < 0.9f ? kRight : kUp);
    return AngleAxis(Angle(from, to), axis);
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only for a rotation of length 1.
    return glm::conjugate(rotation);
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // Cheaper than Slerp, but the turning speed varies slightly along the way.
    return glm::normalize(from * (1.0f - t) + SameSide(to, from) * t);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0.0f), Vec4(turn[1] * scale.y, 0.0f), Vec4(turn[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}
