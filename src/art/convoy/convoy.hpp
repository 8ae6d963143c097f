// The prizes of the convoy: two riders, five trucks and five kinds of rails. Everything is built at its first use and
// shared. A type number outside its enumeration wraps around to one that has a model.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/mesh/mesh.hpp"
#include "engine/render/texture.hpp"

class Animator;
class SceneObject;
class Spline;
class SpringBone;

namespace convoy
{
// Makes the object a character that dances by itself: feet at the pivot, about 2 units tall, facing -z. Only children
// move, so the object itself is free to be placed and scaled.
void AddDancer(SceneObject& object, CharacterType type);

struct RiderRig
{
    Animator& animator; // its integer "State" picks the pose: -1 anxious, 0 idle, 1 riding, 2 hands up
    SpringBone& spring;
};

// The same character to sit in a truck: as tall, but without legs, and facing +z.
RiderRig AddRider(SceneObject& object, CharacterType type);

// Wheels at the pivot, 1 unit long, driving toward +z, in vertex colours.
const MeshPtr& TruckModel(TruckType type);

// Where a rider's pivot goes in a truck, and the scale at which it fits.
inline constexpr Vec3 kSeat{0.0f, 0.2f, -0.1f};
inline constexpr float kRiderScale = 0.41f;

// A stretch of track along part of a path, for trucks about 4 units long, on posts that reach down to the ground's y.
Mesh RailModel(RailType type, const Spline& path, float fromShare, float toShare, float ground);

// Square pictures on a clear ground.
const TexturePtr& Picture(CharacterType type);
const TexturePtr& Picture(TruckType type);
const TexturePtr& Picture(RailType type);
const TexturePtr& Picture(MetaObjectType kind, int type);

constexpr int Wrapped(int type, int count)
{
    return (type % count + count) % count;
}
} // namespace convoy
