// The glass of the squeeze game. Amounts are shares of its height.
#pragma once

#include "app/kobbit_type.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"

#include <map>

// One layer of juice. Its parent's y runs from 0 at the bottom of the glass to 1 at the brim.
class JuiceLayer : public Component
{
public:
    float bottom = 0.0f, top = 0.0f;
    float displacement = 0.1f; // how rough its surface is
    float alpha = 0.0f;
    Color color;
    Ref<MeshRenderer> body, surface;

private:
    void OnLateUpdate() override;
};

class Glass : public Component
{
public:
    static constexpr float _glassTopLevel = 0.9f; // what an amount of 1 fills
    static constexpr float kLeastJuice = 0.1f;    // a squeeze does not end with less

    // Starts a layer; `num` is its place from the bottom.
    void Init(int num, KobbitType kobbitType, float amountTarget);

    // One frame's juice, which arrives 0.7 s later.
    void Press(float force) { StartRoutine(Co_Press(force)); }

    bool IsFail() const { return _amount < Low(_amountTarget) || _amount > High(); }

    void CompleteStage();
    void Clear();
    void CompleteLevel();

    // Whether a layer with that target can be won in so much room.
    bool HasRoom(float target, float room) const { return room > kLeastJuice && room >= Low(target); }

    float Amount() const { return _amount; }

    float Target() const { return _amountTarget; }

    int CountPress = 0; // pours still on their way
    bool IsPressOne = false;

    Ref<SceneObject> _glassTransform;
    Template<JuiceLayer> _juicePrefab;
    Ref<MeshRenderer> _dotLineSMR; // beside the layers
    std::map<KobbitType, Color> _kobbitLiquidMaterials;

private:
    void OnUpdate() override;
    void InitDotLine(float amountFrom, float amountTo);
    Routine Co_Press(float force);
    Routine Co_Update();

    float Low(float target) const { return target * _minKf - _minVar; }

    float High() const { return _amountTarget * _maxKf + _maxVar; }

    float _coefStormTarget = 0.0f, _coefStorm = 0.0f;
    float _amountSum = 0.0f; // of the finished layers
    float _amount = 0.0f, _amountTarget = 0.0f;
    std::vector<Ref<JuiceLayer>> _juices;
    Ref<JuiceLayer> _currentJuice;
    Tween _dotLineRotate;
    float _fillSpeed = 0.0f;
    float _minKf = 0.9f, _maxKf = 1.05f, _minVar = 0.1f, _maxVar = 0.1f;
};
