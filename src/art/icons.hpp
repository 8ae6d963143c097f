// The interface's icons, as shapes for Image::icon, and its few painted pictures.
#pragma once

#include "engine/render/texture.hpp"

namespace icons
{
float Gear(Vec2 p);
float Home(Vec2 p);
float Skip(Vec2 p);
float Video(Vec2 p);
float Spinner(Vec2 p);
float Star(Vec2 p);
float Cross(Vec2 p);
float Tick(Vec2 p);
float Replay(Vec2 p);
float Play(Vec2 p);
float Back(Vec2 p);
float Next(Vec2 p);
float Shop(Vec2 p);
float Padlock(Vec2 p);
float Sound(Vec2 p);
float Vibration(Vec2 p);
float Bug(Vec2 p);

// Where the hand's fingertip is, as a pivot.
inline constexpr Vec2 kFingertip{0.40f, 0.84f};

const TexturePtr& Hand();
const TexturePtr& HandPressed();
const TexturePtr& GiftBox();
const TexturePtr& GiftBoxOpen();
} // namespace icons
