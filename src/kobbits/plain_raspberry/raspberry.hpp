#pragma once

#include "engine/scene/template.hpp"
#include "kobbits/plain_raspberry/raspberry_grain.hpp"

struct SideSettings
{
    Vec3 Rotation; // the Euler angles at which the side faces the player
    std::vector<Ref<RaspberryGrain>> BadGrains;
};

// A toy that needs no level and reports nothing: heal each side's bad drupelets two by two, then paint them all.
class Raspberry : public Component
{
public:
    Ref<SceneObject> _grainRoot;
    Template<RaspberryGrain> _grainObject; // for the sick copies that fly off
    MaterialPtr _healthyMaterial, _paintedMaterial, _sickMaterial;
    std::vector<SideSettings> _settings; // in playing order

private:
    void OnWake() override;
    void OnUpdate() override;

    void MatchInputProcessing();
    void CheckChangeSide();
    void ProcessInput();
    void Select(Ref<RaspberryGrain> grain);
    void ProcessHealthy(RaspberryGrain& grain);
    void ChangeSide();
    void FinishRound();
    void PaintingInputProcessing();
    void CheckAllPainted();
    bool IsListedAsBad(const RaspberryGrain& grain) const;

    bool IsRoundComplete() const { return _current >= _settings.size(); }

    std::vector<Ref<RaspberryGrain>> _grains;
    Tween _rotationTween;
    Ref<RaspberryGrain> _lastClicked;
    std::size_t _current = 0;
};
