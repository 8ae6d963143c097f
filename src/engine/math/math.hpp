// Numbers, vectors and rotations. Space is left-handed: x right, y up, z away from the viewer.
// Angles are degrees unless a name says otherwise.
#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

// GLM is set up so that vectors start at zero, and rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2.0f * kPi;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr int Clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

// The sign of 0 is 1.
constexpr float Sign(float value)
{
    return value < 0.0f ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// Clamped. The range may descend; equal ends give 0.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Rises smoothly from 0 to 1 as the value goes from one edge to the other.
constexpr float SmoothStep(float edge0, float edge1, float value)
{
    const float t = InverseLerp(edge0, edge1, value);
    return t * t * (3.0f - 2.0f * t);
}

// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);

// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Smooth two-dimensional Perlin noise in [0, 1].
float Noise(float x, float y);

inline float Length(Vec2 v)
{
    return glm::length(v);
}

inline float Length(Vec3 v)
{
    return glm::length(v);
}

inline float Distance(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

inline float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

inline float Dot(Vec3 a, Vec3 b)
{
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}

// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// Whether two points are less than 0.00001 apart.
bool Near(Vec3 a, Vec3 b);

float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Applied z, then x, then y: +x pitches the view down, +y turns +z toward +x.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);

// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);

// Both are clamped and blend the short way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = kOne);
