/*
 * Holds the table of track chunks as plain data and hands out a view of it. Rows, hills and
 * hazards share one z axis, so a change to one usually means moving the others: rows mark the open
 * side of a hazard. In Chunk_Obstacle_2 the block at z 8 and x 0.55 is 1.1 wide and fills x from 0
 * to 1.1, so the row from 2 to 10 keeps to -0.5. The block at 19 fills the left, so the next row
 * starts at 14 on 0.5. The 4 units between the rows leave about 0.8 seconds to cross.
 */
#include "slicer/track/chunk_design.hpp"

// The table is static: it is built on the first call, and the span stays valid afterwards. Entries
// without field names depend on the order of the fields, so an empty {} holds the hills' place
// before hazards; those with a theme or an ending name their fields and can leave lists out. A
// row's toX defaults to its fromX: {2, 10, -0.5f} runs straight, {1, 11, 0.5f, -0.5f} crosses the
// lane. Check a new round hill against its length: from 1 to 21 it may rise to 0.14 * 20 = 2.8,
// and Chunk_Medium_Hill uses 1.8.
std::span<const ChunkDesign> ChunkDesigns()
{
    using enum ChunkDesign::Hill::Shape;
    using enum ChunkDesign::Hazard::Kind;
    using enum ChunkDesign::Ending;

    // clang-format off
    // Rows are {from, to, fromX, toX, weave, waves}, hills {from, to, height, shape}, hazards {kind, z, x}.
    static const ChunkDesign designs[] = {
        // Starts and finishes
        {"ChunkStart", 15, {{9, 14}}},
        {"Chunk00_02", 20, {{14, 19}}},
        {.name = "ChunkFinish01", .length = 15, .ending = FinishLine},
        {.name = "ChunkFinish", .length = 20, .ending = FinishLine},
        {.name = "ChunkSpringboard01", .length = 65, .rows = {{8, 19}}, .hills = {{20, 32, 2.2f, Kicker}}, .ending = Springboard},

        // Plain
        {"ChunkShort_Ease_1", 15, {{1, 14}}},
        {"ChunkShort_Ease_2", 15, {{1, 14, -0.35f, 0.35f}}},
        {"ChunkShort_Ease_3", 15, {{1, 14, 0, 0, 0.35f, 0.5f}}},
        {"ChunkShort_Ease_4", 15, {{1, 6, -0.35f}, {9, 14, 0.35f}}},
        {"ChunkShort_Ease_5", 15, {{1, 14, 0, 0, -0.4f, 1}}},
        {"ChunkShort_01", 15, {{1, 7, 0.5f, -0.5f}, {8, 14, -0.5f, 0.5f}}},
        {"ChunkShort_02", 15, {{1, 4, 0.5f}, {6, 9, -0.5f}, {11, 14, 0.5f}}},
        {"Chunk00_01", 25, {{1, 24, 0, 0, 0.45f, 1}}},
        {"Chunk02", 25, {{1, 11, 0.5f, -0.5f}, {14, 24, 0.5f, -0.5f}}},
        {"Chunk_Medium_Long_1", 40, {{1, 10, -0.5f}, {13, 26, 0.5f, -0.5f}, {29, 39, 0, 0, 0.5f, 1}}},
        {"Chunk_Medium_Long_3", 40, {{1, 27, 0, 0, 0.5f, 1.5f}, {30, 39, -0.5f, 0.5f}}},
        {"Chunk_Hard_Long_1", 40, {{1, 19, 0, 0, -0.6f, 2}, {21, 25, 0.6f}, {27, 31, -0.6f}, {33, 39, 0.6f, 0}}},
        {"Chunk_Hard_Long_2", 40, {{1, 5, -0.6f, 0.6f}, {7, 11, -0.6f, 0.6f}, {13, 17, -0.6f, 0.6f}, {20, 39, 0, 0, 0.65f, 2.5f}}},
        {"Chunk_Hard_Long_3", 40, {{1, 39, 0, 0, 0.68f, 4.5f}}},
        {"Chunk_Hard_Long_4", 40, {{1, 3, 0.65f}, {5, 7, -0.65f}, {9, 11, 0.65f}, {13, 15, -0.65f}, {18, 31, 0, 0, -0.68f, 2}, {33, 39, -0.68f, 0.68f}}},

        // Themed
        {.name = "Chunk_Avokado_1", .length = 25, .rows = {{1, 24, 0, 0, -0.4f, 1.5f}}, .theme = KOBBIT_AVOKADO},
        {.name = "Chunk_Avokado_2", .length = 25, .rows = {{1, 10, -0.6f, 0.6f}, {12, 24, 0, 0, 0.6f, 1.5f}}, .theme = KOBBIT_AVOKADO},
        {.name = "Chunk_Broccoli", .length = 25, .rows = {{1, 8, -0.45f}, {1, 8, 0.45f}, {11, 24, 0, 0, 0.5f, 1}}, .theme = KOBBIT_BROCCOLI},
        {.name = "Chunk_Pinapple_1", .length = 25, .rows = {{1, 12, 0, 0.6f}, {1, 12, 0, -0.6f}, {15, 24, -0.6f, 0}}, .theme = KOBBIT_PINEAPPLE},
        {.name = "Chunk_Pinapple_2", .length = 25, .rows = {{1, 6, 0.6f, 0}, {8, 17, 0, 0, -0.6f, 1}, {19, 24, 0, -0.6f}}, .theme = KOBBIT_PINEAPPLE},

        // Hills. The body flies off a crest, so the rows wait for it to land.
        {"Chunk_Ease_Hill_Left", 25, {{2, 23, -0.5f}}, {{2, 24, 0.5f, Bank}}},
        {"Chunk_Ease_Hill_LeftHalf", 25, {{2, 10, -0.55f}, {14, 24, 0.45f}}, {{1, 14, 0.45f, Bank}}},
        {"Chunk_Medium_Hill", 25, {{1, 12, -0.4f, 0.4f}, {20, 24, 0.4f, 0}}, {{1, 21, 1.8f}}},
        {"Chunk_Medium_Hill_Smooth", 25, {{1, 24, 0, 0, 0.55f, 1.5f}}, {{0, 25, 1}}},
        {"Chunk_Medium_Hill_Linerar", 25, {{1, 11, 0.45f}, {19, 24, -0.45f}}, {{2, 20, 2, Peaked}}},
        {"Chunk_Medium_Hill_Big", 40, {{1, 23, 0, 0, 0.55f, 2}, {35, 39}}, {{1, 35, 3, Table}}},

        // Pits
        {"Chunk_Medium_Pit", 25, {{10, 24, 0.5f, -0.5f}}, {{1, 21, -1.7f}}},
        {"Chunk_Medium_Pit_Smooth", 25, {{2, 24, 0, 0, -0.55f, 1.5f}}, {{0, 25, -0.9f}}},
        {"Chunk_Pit_Big_1", 40, {{14, 38, 0, 0, 0.6f, 2}}, {{1, 38, -3, Table}}},
        {"Chunk_PitHill", 40, {{9, 17, -0.5f}, {19, 29, -0.5f, 0.5f}}, {{1, 19, -1.6f}, {19, 37, 1.6f}}},
        {"Chunk_PitHillSmooth", 40, {{3, 38, 0, 0, 0.6f, 2.5f}}, {{0, 20, -0.8f}, {20, 40, 0.8f}}},

        // Hazards. Each chunk opens with clear ground to land and steer on.
        {"Chunk_Hole_1", 25, {{2, 8, 0, 0.55f}, {9, 16, 0.55f}, {18, 24, 0.55f, -0.3f}}, {}, {{Hole, 10, -1}}},
        {"Chunk_Hole_2", 40, {{2, 13, -0.55f}, {17, 26, 0.55f}, {28, 38, -0.65f}}, {}, {{Hole, 7, 1}, {Hole, 20, -1}, {Hole, 31, 0}}},
        {"Chunk_Obstacle_1", 25, {{2, 16, 0.5f}, {18, 24, 0.5f, -0.3f}}, {}, {{Block, 13, -0.55f}}},
        {"Chunk_Obstacle_2", 25, {{2, 10, -0.5f}, {14, 23, 0.5f}}, {}, {{Block, 8, 0.55f}, {Block, 19, -0.55f}}},
        {"Chunk_Obstacle_3", 25, {{3, 12, 0.6f}, {15, 23, -0.6f}}, {}, {{Post, 9}, {Post, 19}}},
        {"Chunk_Obstacle_4", 25, {{3, 12, -0.65f}, {14, 23, 0.65f}}, {}, {{Wall, 9}, {Wall, 20}}},
        {"Chunk_Obstacle_5", 40, {{2, 10, 0.5f}, {13, 18}, {21, 26, -0.5f}, {30, 38, 0.65f}}, {}, {{Block, 8, -0.55f}, {Post, 16, -0.7f}, {Post, 16, 0.7f}, {Block, 24, 0.55f}, {Wall, 34}}},
        {"Chunk_Obstacle_6", 40, {{3, 10, -0.5f}, {13, 18, 0.5f}, {21, 26, -0.5f}, {29, 38, 0.6f}}, {}, {{Block, 8, 0.55f}, {Block, 16, -0.55f}, {Block, 24, 0.55f}, {Post, 32, -0.6f}, {Post, 32}}},
        {"Chunk_Hummers_1", 25, {{4, 17, 0.55f}, {19, 24, 0.55f, 0}}, {}, {{Hammer, 14, -1}}},
        {"Chunk_Hummers_2", 25, {{3, 11, -0.55f}, {15, 23, 0.55f}}, {}, {{Hammer, 9, 1}, {Hammer, 20, -1}}},
        {"Chunk_Hummers_3", 40, {{3, 10, 0.55f}, {14, 19, -0.55f}, {23, 28, 0.55f}, {32, 38, -0.55f}}, {}, {{Hammer, 8, -1}, {Hammer, 17, 1}, {Hammer, 26, -1}, {Hammer, 35, 1}}},
        {"Chunk_FloorUp_1", 25, {{2, 9}, {11, 23, -0.5f}}, {}, {{Spikes, 16, 0.55f}}},
        {"Chunk_FloorUp_2", 25, {{3, 11, 0.5f}, {15, 23, -0.5f}}, {}, {{Spikes, 9, -0.55f}, {Spikes, 19, 0.55f}}},
        {"Chunk_FloorUp_3", 40, {{3, 10, -0.5f}, {13, 18, 0.5f}, {21, 26, -0.5f}, {29, 38, 0.5f}}, {}, {{Spikes, 8, 0.55f}, {Spikes, 16, -0.55f}, {Spikes, 24, 0.55f}, {Spikes, 32, -0.55f}}},
    };
    // clang-format on
    return designs;
}
