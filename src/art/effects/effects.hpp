// The particle effects that the games share. Each builds itself on an object of its own, which it scales, and plays
// whenever that object is activated. At scale 1 it suits a fruit one unit across. It returns its main system.
//
//     grain.splash = effects::JuiceSplash(root.AddChild("Splash"), palette::yellow, 0.3f).Object();
//     pea.puffParticles = effects::Once(effects::Puff, palette::lime, 0.4f);
//     Instantiate(effects::Once(effects::Pop), position, {});
#pragma once

#include "art/palette.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/trail.hpp"
#include "engine/scene/template.hpp"

namespace effects
{
// --- Bursts

ParticleSystem& JuiceSplash(SceneObject& root, Color color = {}, float scale = 1.0f);
ParticleSystem& Splats(SceneObject& root, Color color = {}, float scale = 1.0f); // stains on the ground at its origin
ParticleSystem& Puff(SceneObject& root, Color color = {}, float scale = 1.0f);
ParticleSystem& Sparkles(SceneObject& root, Color color = {}, float scale = 1.0f);
ParticleSystem& Stars(SceneObject& root, Color color = palette::yellow, float scale = 1.0f);
ParticleSystem& Pop(SceneObject& root, Color color = {}, float scale = 1.0f);       // a ring with flying dashes
ParticleSystem& Explosion(SceneObject& root, Color color = {}, float scale = 1.0f); // about 5 across

// --- Confetti. The colour multiplies its own.

ParticleSystem& ConfettiBurst(SceneObject& root, Color color = {}, float scale = 1.0f);  // shot 4 high along its y
ParticleSystem& ConfettiFall(SceneObject& root, Color color = {}, float scale = 1.0f);   // a cloud that sinks by 6
ParticleSystem& ConfettiShower(SceneObject& root, Color color = {}, float scale = 1.0f); // fills any view for 4 s

// --- Streams, which run until they are stopped. `settings.rate` says how thick.

ParticleSystem& Spray(SceneObject& root, Color color = {}, float scale = 1.0f); // along `settings.direction`: up
ParticleSystem& Drip(SceneObject& root, Color color = {}, float scale = 1.0f);
ParticleSystem& Flame(SceneObject& root, Color color = {}, float scale = 1.0f);
ParticleSystem& SpeedStreaks(SceneObject& root, Color color = {}, float scale = 1.0f); // rush past toward -z

// The streak behind something that flies off, `width` wide in the world.
Trail& FlightTrail(SceneObject& root, Color color = {}, float width = 0.2f);

// --- Using them

using Effect = ParticleSystem& (*)(SceneObject& root, Color color, float scale);

// A template of a burst that removes itself when it is over.
Template<> Once(Effect effect, Color color = {}, float scale = 1.0f);

// These act on every system in and below the object.
void Tint(SceneObject& root, Color color);
void Play(SceneObject& root);
void Stop(SceneObject& root);
void WaitForPlay(SceneObject& root); // in a template: activation alone will not start it
} // namespace effects
