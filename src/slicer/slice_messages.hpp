// How the runner's parts talk to each other.
#pragma once

#include "app/game_progress.hpp"
#include "engine/math/color.hpp"

struct StartSliceMessage
{};

struct EndSliceMessage
{
    ::SliceFinishType SliceFinishType;
    bool LastStep; // false for the springboard
};

struct FailedSliceMessage
{};

struct SliceLevelProgressMessage
{
    float CurrentProgress;
    float TotalProgress;
    float CurrentLevel;
};

struct TapTapProgressMessage
{
    float Progress; // of the hold, from 0 to 1; negative once the body is in the air
};

struct SliceExplodeMessage
{};

struct SliceColorMessage
{
    ::Color Color;
};

struct SliceCameraModeMessage
{
    int Num;
};

struct SliceChangeColorSchemeMessage
{
    int Num;
};

struct SliceSawModeMessage
{
    int Num;
};

struct SliceProgressMessage
{
    ::ProgressElement ProgressElement;
};
