/*
 * Holds the fixed list of levels that ships inside the program. Its entries come in two shapes:
 * Run builds a track level, which carries a sawSliceMechanic with a row of named chunks, and the
 * others are written out as a LevelInfo with a kobbit, a count and at times further mechanics.
 * Position in the list is the only order the levels have, so inserting or removing an entry shifts
 * every level behind it. GetLocalLevels builds the list once and hands out the same one each time.
 */
#include "app/data/levels_data_builder.hpp"

namespace
{
// With no kobbits named, the track gets the ones that the player has unlocked.
LevelInfo Run(KobbitType kind, SliceFinishType finish, std::initializer_list<const char*> middle,
              std::initializer_list<KobbitType> kobbits = {})
{
    // The entries name only the middle of a track; start and end are added here, so a track has
    // two chunks more than its entry lists. The first level becomes ChunkStart,
    // Chunk_Medium_Long_3, Chunk_Hard_Long_1, ChunkSpringboard01.
    std::vector<std::string> chunks{"ChunkStart"};
    chunks.insert(chunks.end(), middle.begin(), middle.end());
    // The last chunk follows from the finish, which is also stored in the mechanic below, so the
    // two cannot disagree. A finish other than FINISH_BOMB gets ChunkFinish01.
    chunks.emplace_back(finish == FINISH_BOMB ? "ChunkSpringboard01" : "ChunkFinish01");

    LevelInfo level;
    // For a track this field holds the kind of level, LEVEL_SAW_SLICE or LEVEL_ROLLER, and not a
    // single kobbit; the kobbits of the track are in the mechanic.
    level.Kobbit = kind;
    // An empty list is stored as it is; it stands for the unlocked kobbits. The sixteenth level is
    // the only one here that names its own, four of them.
    level.sawSliceMechanic = SawSliceMechanic{std::vector(kobbits), std::move(chunks), finish};
    return level;
}
} // namespace

// The reference stays valid until the program ends, and the list behind it is constant, so callers
// may keep it but need a copy to change anything.
const std::vector<LevelInfo>& LevelsDataBuilder::GetLocalLevels()
{
    // There are 37 levels, 30 of them tracks. The seventh is the first without a track, and from
    // there every fifth one is: 7, 12, 17, 22, 27, 32 and 37. An insertion anywhere before the end
    // breaks that rhythm. LEVEL_ROLLER appears only at 2, 3 and 5. Designated fields must keep the
    // order in which LevelInfo declares them, or the entry does not compile; a field left out
    // takes its default, so the levels at 22 and 37 have a kobbit and a count but no mechanic.
    static const std::vector<LevelInfo> levels = {
        Run(LEVEL_SAW_SLICE, FINISH_BOMB, {"Chunk_Medium_Long_3", "Chunk_Hard_Long_1"}),
        Run(LEVEL_ROLLER, FINISH_SIMPLE, {"Chunk_Medium_Long_3", "Chunk_Hard_Long_1"}),
        Run(LEVEL_ROLLER, FINISH_BOMB, {"Chunk_Medium_Long_3", "Chunk_Hard_Long_1"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"ChunkShort_Ease_3", "Chunk_Medium_Hill", "ChunkShort_Ease_5", "ChunkShort_Ease_2"}),
        Run(LEVEL_ROLLER, FINISH_SIMPLE, {"Chunk_Ease_Hill_LeftHalf", "ChunkShort_Ease_2", "Chunk_Avokado_1"}),
        Run(LEVEL_SAW_SLICE, FINISH_BOMB, {"Chunk_Obstacle_6", "Chunk_Medium_Hill_Linerar", "Chunk_Medium_Long_1"}),
        {.Kobbit = KOBBIT_BANANA, .IsQueue = true, .CountKobbits = 3},
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE, {"Chunk_Medium_Pit", "ChunkShort_02", "Chunk_Broccoli"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE, {"Chunk_Medium_Hill_Big", "Chunk_Medium_Hill", "Chunk_Obstacle_6"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Hard_Long_1", "Chunk_Hole_2", "Chunk_PitHillSmooth", "Chunk_Obstacle_3"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Medium_Hill_Linerar", "ChunkShort_Ease_3", "Chunk_Pinapple_2", "Chunk_Medium_Pit_Smooth",
             "Chunk_Hummers_1"}),
        {.Kobbit = KOBBIT_CORN,
         .CountKobbits = 1,
         .removeBadMechanic = RemoveBadMechanic{9},
         .drawMechanic = DrawMechanic{1.0f}},
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE, {"Chunk_Medium_Pit_Smooth", "Chunk_PitHill", "Chunk_Medium_Hill_Linerar"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Ease_Hill_Left", "Chunk_Hole_1", "Chunk_Avokado_2", "Chunk_Medium_Hill_Big", "Chunk_FloorUp_1"}),
        Run(LEVEL_SAW_SLICE, FINISH_BOMB,
            {"ChunkShort_Ease_1", "Chunk_Hummers_2", "Chunk_Hard_Long_2", "Chunk_Hole_1"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Hard_Long_3", "Chunk_Ease_Hill_Left", "Chunk_Obstacle_3", "ChunkShort_Ease_2"},
            {KOBBIT_CAKE, KOBBIT_CROISSANT, KOBBIT_CUPCAKE, KOBBIT_BURGER}),
        {.Kobbit = KOBBIT_PEA,
         .IsQueue = true,
         .CountKobbits = 2,
         .removeBadMechanic = RemoveBadMechanic{3},
         .drawMechanic = DrawMechanic{1.0f}},
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Hard_Long_1", "Chunk_Hard_Long_4", "Chunk_FloorUp_2", "Chunk_Hole_1"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Medium_Hill", "Chunk_Obstacle_5", "ChunkShort_Ease_4", "Chunk_Broccoli", "Chunk_PitHillSmooth",
             "ChunkShort_02"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Obstacle_1", "Chunk_PitHill", "ChunkShort_01", "Chunk_Hole_2", "Chunk_Medium_Hill_Linerar"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Medium_Hill_Big", "Chunk_Hummers_2", "Chunk_Pinapple_1", "Chunk_Ease_Hill_Left"}),
        {.Kobbit = KOBBIT_AVOKADO, .CountKobbits = 1},
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Medium_Long_3", "Chunk_Medium_Hill_Smooth", "Chunk_Medium_Pit_Smooth", "ChunkShort_01"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Hard_Long_4", "Chunk_Hole_1", "ChunkShort_02", "Chunk_FloorUp_2", "Chunk_Avokado_1",
             "ChunkShort_Ease_2"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE, {"Chunk_Pit_Big_1", "Chunk_Obstacle_4", "Chunk_Medium_Hill_Big"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE, {"Chunk_Obstacle_6", "Chunk_Hummers_3", "Chunk_Hole_1", "Chunk_Hole_2"}),
        {.Kobbit = KOBBIT_BROCCOLI,
         .CountKobbits = 1,
         .removeBadMechanic = RemoveBadMechanic{3},
         .drawMechanic = DrawMechanic{1.0f}},
        Run(LEVEL_SAW_SLICE, FINISH_BOMB,
            {"Chunk_Ease_Hill_Left", "Chunk_Medium_Pit_Smooth", "ChunkShort_Ease_1", "Chunk_Pit_Big_1",
             "Chunk_Broccoli"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Obstacle_5", "Chunk_Medium_Hill", "Chunk_FloorUp_1", "ChunkShort_Ease_2"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Obstacle_6", "Chunk_PitHillSmooth", "Chunk_Hole_1", "Chunk_Medium_Pit", "Chunk_Medium_Long_3"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Pit_Big_1", "ChunkShort_Ease_5", "Chunk_Hummers_2", "Chunk_Pinapple_2"}),
        {.Kobbit = KOBBIT_WATERMELON,
         .IsQueue = true,
         .CountKobbits = 1,
         .matchGroupMechanic = MatchGroupMechanic{3, 9}},
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Ease_Hill_LeftHalf", "ChunkShort_Ease_4", "Chunk_Medium_Pit", "Chunk_Obstacle_2"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Hummers_1", "Chunk_Obstacle_2", "Chunk_Hole_1", "Chunk_PitHillSmooth", "Chunk_Hummers_2"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Obstacle_4", "Chunk_Medium_Hill", "Chunk_Hard_Long_2", "Chunk_Avokado_2"}),
        Run(LEVEL_SAW_SLICE, FINISH_SIMPLE,
            {"Chunk_Medium_Hill_Linerar", "Chunk_FloorUp_3", "Chunk_Pit_Big_1", "ChunkShort_Ease_2",
             "Chunk_Medium_Hill_Smooth", "Chunk_PitHill"}),
        {.Kobbit = KOBBIT_ORANGE, .CountKobbits = 1},
    };
    return levels;
}
