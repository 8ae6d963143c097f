#pragma once

#include "engine/math/curve.hpp"
#include "engine/particles/particle_system.hpp"
#include "level/squeeze/glass.hpp"

#include <array>

// The kobbit between the hands.
class SqueezeKobbit : public Component
{
public:
    void Init(); // drops in from above
    void Press(bool isPress, float force, Glass& glass);
    void Complete();
    void Destroy(); // once it has flown back up

    bool IsInit = false; // it has landed
    KobbitType _kobbitType = KOBBIT_UNDEFINED;
    std::array<Ref<ParticleSystem>, 3> _particleSystems; // weak, middle and strong spray
    Curve _showAnimation;
    std::function<void(float force)> showStrain;

private:
    Routine Co_Show();

    Vec3 _scaleStart, _scaleEnd;
    float _timePress = 0.0f;
    Vec3 _showPos, _hidePos;
};
