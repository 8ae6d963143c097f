// Plates: put each piece on the plate of its kind, until every plate is full.
#pragma once

#include "kobbits/plates/kobbit_circle.hpp"
#include "level/base_fruit.hpp"

#include <map>

class SliceTutorHand;

class CollectSlices : public BaseFruit
{
public:
    void InitFruit(LevelInfo& level) override;

    Ref<SceneObject> _plateCenter, _plates;
    Template<SliceTutorHand> _tutorHand;
    std::map<KobbitType, Template<KobbitSlice>> _kobbitSlicePrefabs;
    std::vector<Ref<KobbitCircle>> _kobbitCircles; // once the level has begun, only those in use

private:
    Routine Co_Update();
    std::vector<KobbitType> PlayableKinds() const;
    void LayPlates(std::size_t count);
    KobbitSlice& Deal(std::vector<KobbitType> candidates);
    std::vector<Ref<SliceTutorHand>> PointAtPlatesFor(const KobbitSlice& piece);
    void Celebrate();

    float _angle = 0.0f;
};

BaseFruit& BuildPlates(SceneObject& root);
