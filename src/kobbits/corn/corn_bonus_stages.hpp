// The three short stages that may follow a corn level. Each is over when no grain is left.
#pragma once

#include "kobbits/corn/corn_flame.hpp"

class CornBonusStage : public Component
{
public:
    void StartStage(CornGrains cornGraneObjects, std::function<void()> callback);

    bool IsStarted() const { return _isStarted; }

protected:
    virtual void Begin() {}

    // The grain that the finger is held on, if it is still to be removed.
    Ref<CornGraneObject> TouchGrain() const;
    void Remove(const std::function<bool(const CornGraneObject&)>& match);

    CornGrains _cornGraneObjects;
    std::function<void()> onFinish;
    bool _isStarted = false;
};

// A touch clears a whole ring.
class CornOnPipeStage : public CornBonusStage
{
    void OnUpdate() override;
};

// The cob turns, and the finger rubs off grain after grain.
class CornClearGrains : public CornBonusStage
{
public:
    Ref<SceneObject> _centerRotating;

private:
    void Begin() override;
    void OnUpdate() override;
};

// The cob turns, and the finger steers a gas burner.
class CornPopcorn : public CornBonusStage
{
public:
    Ref<CornFlame> _gasBurner;
    Ref<SceneObject> _centerRotating;

private:
    void Begin() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Press();
    void Up();
    void EndStage();

    Vec3 _lastPos;
    bool _isPressed = false;
};
