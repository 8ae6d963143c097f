// Each measurement runs the game in a process of its own. It gives nothing if that crashed, logged an exception or
// did not get to its end.
#pragma once

#include "bench/rows.hpp"
#include "harness/look.hpp"

struct Drawing
{
    FrameStats stats;
    double firstFrameSeconds = 0.0;
    double playableSeconds = 0.0;
    double sceneChangeMilliseconds = 0.0; // the longest frame of one
    double peakMegabytes = 0.0;
};

struct Footprint
{
    look::Counts counts;
    double megabytes;
};

struct Growth
{
    Footprint second, tenth; // after these passes of the built-in level list
};

std::optional<Timing> MeasureUpdates(const BenchRow& row);
std::optional<Drawing> MeasureDrawing(const BenchRow& row);
std::optional<Growth> MeasureGrowth();
