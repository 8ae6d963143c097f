#pragma once

#include "kobbits/pomegranate/garnet_bad_grain_state.hpp"
#include "kobbits/pomegranate/garnet_leaves_state.hpp"
#include "kobbits/pomegranate/garnet_paint_state.hpp"

// The pomegranate: peel it, remove the bad seeds, paint the rest; each stage only if the level asks for it.
// Its three stages share its object, since each turns the whole fruit.
class Garnet : public BaseFruit
{
public:
    void InitFruit(LevelInfo& level) override;

    Ref<GarnetLeavesState> garnetLeavesState;
    Ref<GarnetBadGrainState> garnetBadGrainState;
    Ref<GarnetPaintState> garnetPaintState;

private:
    template <class State>
    void OpenStage(State& state, const char* caption);

    void LeavesStateComplete();
    void StartBadGrain();
    void BadGrainComplete();
    void StartPaintState();
    void EndFruit();

    bool isBad = false;
    bool isPaint = false;
    int countStages = 0;
    int currentStage = 0;
};

BaseFruit& BuildGarnet(SceneObject& root);
