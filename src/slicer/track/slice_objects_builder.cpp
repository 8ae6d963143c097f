/*
 * Lays a level's chunks end to end along z, puts kobbits on their placeholders, and switches
 * objects on and off as the camera advances. BuildObjects has to come first, because it gathers
 * the renderers and creates the kobbits that the two Prepare methods sort and switch off; the
 * Update methods then work through those sorted lists. LayChunks also records where the track
 * starts and finishes in SliceGameVariables.
 */
#include "slicer/track/slice_objects_builder.hpp"

#include "app/slice_game_variables.hpp"
#include "engine/console.hpp"
#include "engine/math/rng.hpp"
#include "slicer/current_run.hpp"
#include "slicer/track/chunks.hpp"

#include <algorithm>

namespace
{
// TrackOf returns this list unchecked, so every name in it must be one that chunks::Load knows.
const std::vector<std::string> kFallbackTrack = {"Chunk00_02", "Chunk00_01", "Chunk02", "ChunkFinish"};
const std::vector<KobbitType> kFallbackKinds = {KOBBIT_APPLE, KOBBIT_BLUEBERRY};

const std::vector<std::string>& TrackOf(const LevelInfo& level)
{
    if (!level.sawSliceMechanic || !level.sawSliceMechanic->IsValid())
        return kFallbackTrack;
    const std::vector<std::string>& names = *level.sawSliceMechanic->levelChunks;
    // One unknown name rejects the whole track, because Load would throw on it. The finish may
    // stand anywhere in the list.
    if (const auto unknown = std::ranges::find_if_not(names, chunks::Exists); unknown != names.end())
        console::Error("There is no chunk named " + unknown->substr(0, 80) + ", so the fallback track is used");
    else if (std::ranges::none_of(names, chunks::IsFinish))
        console::Error("The track has no finish, so the fallback track is used");
    else
        return names;
    return kFallbackTrack;
}

// An empty list is filled in place with the unlocked kobbits, and keeps them for the rest of the run.
const std::vector<KobbitType>& KindsOf(LevelInfo& level)
{
    if (!level.sawSliceMechanic || !level.sawSliceMechanic->IsValid())
        return kFallbackKinds;
    std::vector<KobbitType>& kinds = *level.sawSliceMechanic->kobbitTypes;
    // If nothing is unlocked the list stays empty, and BuildKobbits turns to kFallbackKinds.
    if (kinds.empty())
        for (const SliceKobbitData& unlocked : Modules::DataModule->sliceKobbitsData.kobbits)
            kinds.push_back(unlocked.kobbitType);
    return kinds;
}
} // namespace

void SliceObjectsBuilder::BuildObjects()
{
    LevelInfo& level = current_run::Level();
    chunksObj = LayChunks(TrackOf(level), *objectsHolder);
    for (const Ref<SceneObject>& chunk : chunksObj)
    {
        // An effect that is not playing has no extent to be culled by.
        std::ranges::copy_if(chunk->GetAllInChildren<Renderer>(), std::back_inserter(chunksRenderers),
                             [](const Ref<Renderer>& renderer) { return !renderer->WorldBounds().IsEmpty(); });
        // Comes after this chunk's renderers are gathered, so kobbits stay out of the chunk list
        // and are culled by their own.
        BuildKobbits(level, *chunk);
    }
}

std::vector<Ref<SceneObject>> SliceObjectsBuilder::LayChunks(const std::vector<std::string>& names, SceneObject& holder)
{
    std::vector<Ref<SceneObject>> laid;
    float farEdge = 0.0f;
    for (const std::string& name : names)
    {
        SceneObject& chunk = Instantiate(chunks::Load(name), holder);
        const float half = GetChunkSize(chunk) / 2.0f;
        // The first chunk is centred on 0 and the next ones start at the far edge so far. Sizes 20
        // and 30 give centres 0 and 25, with edges at 10 and 40.
        const float z = laid.empty() ? 0.0f : farEdge + half;
        chunk.SetLocalPosition({0.0f, 0.0f, z});
        if (laid.empty())
            SliceGameVariables::StartZ = chunk.Position().z - half;
        // Overwritten for each chunk, so it ends as the near edge of the last one.
        SliceGameVariables::FinishZ = z - half;
        farEdge = z + half;
        laid.emplace_back(chunk);
    }
    return laid;
}

float SliceObjectsBuilder::GetChunkSize(const SceneObject& chunk)
{
    // The size is that of what is drawn, not the design's length, so whatever sticks out past a
    // chunk's end pushes its neighbour away.
    Bounds extent;
    GetChunkBottomPoint(chunk, extent.min, extent.max);
    return extent.max.z - extent.min.z;
}

void SliceObjectsBuilder::GetChunkBottomPoint(const SceneObject& chunk, Vec3& bottomPoint, Vec3& topPoint)
{
    // Widens the points passed in rather than resetting them, and touches z alone.
    for (const Ref<Renderer>& renderer : chunk.GetAllInChildren<Renderer>(Search::All))
    {
        bottomPoint.z = std::min(bottomPoint.z, renderer->WorldBounds().min.z);
        topPoint.z = std::max(topPoint.z, renderer->WorldBounds().max.z);
    }
}

std::vector<const SliceKobbitTemplate*> SliceObjectsBuilder::TemplatesOf(const std::vector<KobbitType>& kinds) const
{
    // The pointers lead into kobbitsObjects and hold until that list changes. A kind listed twice
    // is entered twice.
    std::vector<const SliceKobbitTemplate*> found;
    for (const KobbitType kind : kinds)
        for (const SliceKobbitTemplate& kobbit : kobbitsObjects)
            if (kobbit.kobbitType == kind)
                found.push_back(&kobbit);
    return found;
}

void SliceObjectsBuilder::BuildKobbits(LevelInfo& levelInfo, const SceneObject& chunk) const
{
    auto pool = TemplatesOf(KindsOf(levelInfo));
    // Picking at random needs something to pick from, so kinds without a template give way to the
    // fallback ones.
    if (pool.empty())
        pool = TemplatesOf(kFallbackKinds);
    for (SceneObject* child : chunk.Children())
    {
        const Ref<KobbitPlaceholder> placeholder = child->Get<KobbitPlaceholder>();
        if (!placeholder)
            continue;
        // The placeholder's own kind wins, and the pool serves just those kinds that have no
        // template. If several templates share the kind, each of them is built on the spot.
        auto chosen = TemplatesOf({placeholder->kobbitType});
        if (chosen.empty())
            chosen = {rng::Pick(pool)};
        for (const SliceKobbitTemplate* kobbit : chosen)
            Instantiate(kobbit->build, child);
    }
}

void SliceObjectsBuilder::PrepareKobbitsCulling(const SlicerCamera& camera)
{
    // UpdateChunksCulling uses this range too, so call this before either Update method.
    clippingDistance = camera.Object().Get<Camera>()->farPlane;
    // A kobbit counts as a point: it is switched off once the camera passes its origin.
    for (const Ref<SliceKobbit>& kobbit : objectsHolder->GetAllInChildren<SliceKobbit>())
        _kobbitCulling.items.push_back(
            {kobbit->Object(), kobbit->Object().Position().z, kobbit->Object().Position().z});
    _kobbitCulling.Prepare();
}

void SliceObjectsBuilder::PrepareChunkCulling()
{
    // Extents are read once here, so a part that moves later is still switched by where it was
    // now.
    for (const Ref<Renderer>& renderer : chunksRenderers)
        _chunkCulling.items.push_back(
            {renderer->Object(), renderer->WorldBounds().min.z, renderer->WorldBounds().max.z});
    _chunkCulling.Prepare();
}

void SliceObjectsBuilder::UpdateKobbitsCulling(const SlicerCamera& camera)
{
    _kobbitCulling.Update(camera.Object().Position().z, clippingDistance);
}

void SliceObjectsBuilder::UpdateChunksCulling(const SlicerCamera& camera)
{
    _chunkCulling.Update(camera.Object().Position().z, clippingDistance);
}

void SliceObjectsBuilder::Culling::Prepare()
{
    // Update looks at just the next item in line, which works because the items are ordered by
    // near edge.
    std::ranges::stable_sort(items, {}, &Item::nearZ);
    for (const Item& item : items)
        item.object->SetActive(false);
}

void SliceObjectsBuilder::Culling::Update(float cameraZ, float range)
{
    // At most one object is switched on in a call, which spreads the cost over frames. With range
    // 50 and the camera at 10, an item at 60 comes on and one at 61 waits.
    if (nextToActivate < items.size() && items[nextToActivate].nearZ - cameraZ <= range)
        items[nextToActivate++].object->SetActive(true);
    // Runs behind the first index, so it meets only items already switched on. A long item holds
    // back those after it until its far edge is passed.
    if (nextToDeactivate < nextToActivate && items[nextToDeactivate].farZ < cameraZ)
        items[nextToDeactivate++].object->SetActive(false);
}
