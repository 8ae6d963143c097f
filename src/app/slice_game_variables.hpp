#pragma once

#include "app/kobbit_type.hpp"

// What the runner keeps across scene loads. Nothing saves it.
struct SliceGameVariables
{
    static constexpr int kNoRunnerMode = -1;
    static constexpr int kSawMode = 0;    // the body cuts kobbits in two
    static constexpr int kRollerMode = 1; // the body swallows them and grows

    static inline int ColorSchemeNum = 0;
    static inline int CameraModeNum = 0;
    static inline int SawModeNum = kRollerMode;
    static inline float StartZ = 10000.0f;
    static inline float FinishZ = 100000.0f;
    static inline float RollerScaleDownDelay = 0.2f;
    static inline float RollerScaleUpStep = 0.1f;
    static inline float RollerScaleDownSpeed = 0.2f;

    static constexpr int GetSawModeNum(KobbitType kind)
    {
        if (kind == LEVEL_ROLLER)
            return kRollerMode;
        return kind == LEVEL_SAW_SLICE ? kSawMode : kNoRunnerMode;
    }

    static void SetSawMode(KobbitType kind) { SawModeNum = GetSawModeNum(kind); }

    static bool IsRollerMode() { return SawModeNum == kRollerMode; }
};
