// A chunk as its designer describes it. z counts from the chunk's near end, and the lane runs from x = -0.7 to 0.7.
// The body covers about 5 units a second and cannot jump, so every hazard leaves a way through.
#pragma once

#include "app/kobbit_type.hpp"

#include <span>
#include <string_view>
#include <vector>

struct ChunkDesign
{
    // A rise, or with a negative height a dip. Keep it under 25 degrees: a round one no higher than 0.14 of its length.
    struct Hill
    {
        enum Shape
        {
            Round,
            Peaked, // straight slopes
            Table,  // a flat top over its middle third
            Bank,   // round, on the left only
            Kicker, // rises ever steeper to its far end
        };

        float from, to, height;
        Shape shape = Round;
    };

    // A row of kobbits from one point to another, weaving from side to side so many times.
    struct Row
    {
        float from, to;
        float fromX = 0.0f;
        float toX = fromX;
        float weave = 0.0f;
        float waves = 1.0f;
    };

    struct Hazard
    {
        enum Kind
        {
            Block,  // a barrier, 1.1 wide
            Post,   // a spiked post, 0.5 wide
            Spikes, // pop up from the floor, 1.1 wide
            Hammer, // x says which side it covers
            Wall,   // pass at either side
            Hole,   // 5 long, over the half of the track that x says; in the middle for x = 0
        };

        Kind kind;
        float z;
        float x = 0.0f;
    };

    enum Ending
    {
        None,
        FinishLine,
        Springboard, // its one hill is the ramp
    };

    std::string_view name;
    int length;
    std::vector<Row> rows;
    std::vector<Hill> hills;
    std::vector<Hazard> hazards;
    KobbitType theme = KOBBIT_UNDEFINED;
    Ending ending = None;
};

std::span<const ChunkDesign> ChunkDesigns();
