/*
 * Two aids for building tracks by hand: one turns a difficulty into a spacing value, the other
 * draws random chunk names, lays them out through SliceObjectsBuilder and keeps them as quoted
 * text.
 */
#include "slicer/track/chunk_editor_tools.hpp"

#include "engine/math/rng.hpp"
#include "slicer/track/slice_objects_builder.hpp"

void SliceChunkPlaceholderSetup::OnStart()
{
    for (const SceneObject* child : Object().Children())
        if (const Ref<KobbitPlaceholder> placeholder = child->Get<KobbitPlaceholder>())
            placeholders.push_back(placeholder);
    // Slot 0 hands Custom its own value back, so a hand-set offset survives; Medium is index 3 and
    // gives 0.25.
    const float offsets[] = {minOffsetPlaceholders, 0.05f, 0.15f, 0.25f, 0.3f, 0.4f};
    minOffsetPlaceholders = offsets[static_cast<int>(difficultChunk)];
}

void SliceChunksEditorGenerator::GenerateChunks()
{
    for (SceneObject* child : Object().Children())
        Destroy(*child);

    chunks = {"ChunkStart"};
    for (int i = 0; i < generateChunksAmount; ++i)
        chunks.push_back(rng::Pick(gameplayChunks));
    chunks.push_back(rng::Pick(finishChunks));

    strChunks.clear();
    for (const std::string& name : chunks)
        strChunks += '"' + name + "\",";
    SliceObjectsBuilder::LayChunks(chunks, *objectsHolder);
}
