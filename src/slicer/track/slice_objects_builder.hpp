#pragma once

#include "app/data/level_info.hpp"
#include "engine/render/renderer.hpp"
#include "slicer/slicer_camera.hpp"
#include "slicer/track/track_parts.hpp"

// Lays the level's chunks end to end, fills them with kobbits, and shows only what lies ahead of the camera.
class SliceObjectsBuilder : public BaseMonoController
{
public:
    void BuildObjects();
    void BuildKobbits(LevelInfo& levelInfo, const SceneObject& chunk) const;

    // Builds the chunks under the holder, and sets where the progress bar begins and ends.
    static std::vector<Ref<SceneObject>> LayChunks(const std::vector<std::string>& names, SceneObject& holder);

    // The extent of its renderers along z.
    static float GetChunkSize(const SceneObject& chunk);
    static void GetChunkBottomPoint(const SceneObject& chunk, Vec3& bottomPoint, Vec3& topPoint);

    // Hide everything; each update then shows at most one thing ahead and hides at most one behind.
    void PrepareKobbitsCulling(const SlicerCamera& camera);
    void PrepareChunkCulling();
    void UpdateKobbitsCulling(const SlicerCamera& camera);
    void UpdateChunksCulling(const SlicerCamera& camera);

    Ref<SceneObject> objectsHolder;
    std::vector<SliceKobbitTemplate> kobbitsObjects;

private:
    // Things sorted along the track, and two cursors that only move forward.
    struct Culling
    {
        struct Item
        {
            Ref<SceneObject> object;
            float nearZ, farZ;
        };

        void Prepare();
        void Update(float cameraZ, float range);

        std::vector<Item> items;
        std::size_t nextToActivate = 0;
        std::size_t nextToDeactivate = 0;
    };

    std::vector<const SliceKobbitTemplate*> TemplatesOf(const std::vector<KobbitType>& kinds) const;

    float clippingDistance = 0.0f;
    std::vector<Ref<SceneObject>> chunksObj;
    std::vector<Ref<Renderer>> chunksRenderers;
    Culling _kobbitCulling;
    Culling _chunkCulling;
};
