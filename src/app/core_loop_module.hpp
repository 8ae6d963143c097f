#pragma once

#include "core/module.hpp"

// Three switches of the debug panel.
class CoreLoopModule : public BaseModule
{
public:
    void SetUseHelperHand(bool state) { UseHelperHand = state; }

    void SetUseTrail(bool state) { UseTrail = state; }

    void SetSkippingRewardBonus(bool state) { SkipBonusLevelReward = state; }

    void FirstLevelCompleted() {}

    bool UseHelperHand = false;
    bool UseTrail = false;
    bool SkipBonusLevelReward = false;
};
