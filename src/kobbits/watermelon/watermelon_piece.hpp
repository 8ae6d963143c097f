#pragma once

#include "engine/scene/scene_object.hpp"

// Marks a seed, on the object that has its collider.
class WatermelonGrain : public Component
{};

// One slice of the melon, whose seeds are swept off one face after the other.
class WatermelonPiece : public Component
{
public:
    // Trims both faces to `count` seeds. With `isAutoRotate` the piece turns over without waiting to be told.
    void InitGrains(int count, bool isAutoRotate);

    // Takes touches from now on, and calls back for each seed removed.
    void StartPiece(std::function<void()> incrementProgress);

    void Rotate();
    void Dance();
    void PrepareToRemove(WatermelonGrain& grain);

    bool IsSecondSide() const { return _isSecondSide; }

    bool IsFinish() const { return _isFinish; }

    std::vector<Ref<WatermelonGrain>> _watermelonGrainsSide1, _watermelonGrainsSide2;

private:
    void OnUpdate() override;
    void Remove(WatermelonGrain& grain);
    void ToNextSide();

    std::vector<Ref<WatermelonGrain>>* _currentSide = &_watermelonGrainsSide1;
    bool _isStarted = false;
    bool _isSecondSide = false;
    std::function<void()> _oneGrainProgressIncrement;
    bool _isFinish = false;
    bool _isAutoRotate = false;
};
