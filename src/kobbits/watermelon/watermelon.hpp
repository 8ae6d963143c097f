#pragma once

#include "core/input/listeners.hpp"
#include "engine/animation/animator.hpp"
#include "kobbits/watermelon/watermelon_piece.hpp"
#include "level/base_fruit.hpp"

struct WatermelonCutAnimation
{
    float _time; // how far into the state the knife is through
    std::string _name;
};

// The melon is cut in downward strokes; then its slices move apart and are cleared of their seeds.
// It polls the pointer, and is not registered with the input module.
class Watermelon : public BaseFruit, public IPointerListener
{
public:
    using BaseFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;

    void PointerDown(Vec2 position) override;
    void PointerStay(Vec2 position) override;
    void PointerUp(Vec2 position) override;

    Ref<SceneObject> _center; // drops away after the last cut, with the pieces that are not played
    Ref<Animator> _animator;
    std::vector<WatermelonCutAnimation> _cutAnimations;
    std::vector<Ref<WatermelonPiece>> _pieces; // three, from the top
    std::vector<Ref<SceneObject>> _piecesWaypoints;

private:
    void OnLateUpdate() override;
    void KeepPieces(int count);
    void StartFruit();

    void EnableShaking() { _shakingEnabled = true; }

    void Swipe(float delta);
    Routine ToNextCut();
    void StartRemoveGrains();
    void SpreadPieces();
    Routine WaitFinishPieces();
    void FinishFruit();
    void AddProgress(float amount);

    float _currentTime = 0.0f; // of the current cut, from 0 to 1
    bool isPress = false;
    float lastPosY = 0.0f;
    bool _isQueue = false;
    bool _isRemoveBads = true;
    bool _cutEnable = false;
    int _cut = 0;
    int _fullCountStage = 0;
    float _currentStage = 0.0f;
    int _grainsCount = 0;
    bool _shakingEnabled = false;
};

Watermelon& BuildWatermelon(SceneObject& root);
