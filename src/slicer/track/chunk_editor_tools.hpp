// Aids for designing tracks. Nothing in the running game calls them.
#pragma once

#include "slicer/track/track_parts.hpp"

enum class DifficultChunks
{
    Custom,
    SuperEasy,
    Easy,
    Medium,
    Hard,
    SuperHard,
};

// On a chunk: turns a difficulty into the least offset between its placeholders.
class SliceChunkPlaceholderSetup : public Component
{
public:
    DifficultChunks difficultChunk = DifficultChunks::Custom;
    float minDistanceToNewPosition = 0.0f;
    float minOffsetPlaceholders = 0.0f;
    std::vector<Ref<KobbitPlaceholder>> placeholders;

private:
    void OnStart() override;
};

// Draws a random track and lays it out as the game would.
class SliceChunksEditorGenerator : public Component
{
public:
    void GenerateChunks();

    Ref<SceneObject> objectsHolder;
    int generateChunksAmount = 0;
    std::vector<std::string> gameplayChunks, finishChunks;

    // The result, and the same as a line to paste into a level record.
    std::vector<std::string> chunks;
    std::string strChunks;
};

// Markers for the runner's scene. They do nothing, and the second is no message despite its name.
class SliceEnumerations : public Component
{};

class SliceRollModeMessage : public Component
{};
