// Squeeze: hold to wring a kobbit over the glass, and let go in time to fill it to the line.
#pragma once

#include "app/audio/sound_name.hpp"
#include "engine/animation/animator.hpp"
#include "level/base_fruit.hpp"
#include "level/squeeze/squeeze_kobbit.hpp"

class SqueezeIt : public BaseFruit
{
public:
    void InitFruit(LevelInfo& levelInfo) override;

    // The up axis of both hands points to the left.
    Ref<SceneObject> _handL, _handR;
    Ref<SceneObject> _handL0, _handR0; // where they clap
    Ref<SceneObject> _handL1, _handR1; // and where they come to rest
    std::vector<Ref<Animator>> _handsAnimators;
    std::map<KobbitType, Template<SqueezeKobbit>> _kobbits;
    Curve _pressAnimation;
    Ref<Glass> _glass;

private:
    using Layers = std::vector<SqueezeKobbitInfo>;

    std::vector<Layers> PlayableGlasses() const;
    Routine Co_Update();
    Routine Co_PressIt(Ref<SqueezeKobbit> currentKobbit);
    void MoveHands(float opening, float delay);
    void PunchCamera(float strength, float force);
    Tween ChangeGlass();
    void Fail();
    void Finale();
    void ClapLeft();
    void ClapRight();

    int _currentStage = 0;
    int _countStagesAll = 0;
    Vec3 _closedL, _closedR;
    Tween _cameraPunch;
    std::vector<SoundName> _clapsLeft;
};

BaseFruit& BuildSqueeze(SceneObject& root);
