#pragma once

#include "engine/scene/template.hpp"
#include "kobbits/raspberries/raspberry_grain_object.hpp"

#include <array>

// One raspberry: four rings of drupelets, most of which belong to one of the three sides that face the player in turn.
class RaspberryObject : public Component
{
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 12;
    static constexpr int kSides = 3;
    static constexpr int kMostBads = 4; // on a side

    void Init(int ind, bool isMatch2);

    // Shakes the body away from the drupelet.
    void Punch(const RaspberryGrainObject& grain);
    void DeleteGrain(RaspberryGrainObject& grain);
    void ReaspawnGrain(Vec3 position, Quat rotation);

    void Complete() { completeAnimator->SetTrigger("complete"); }

    // Row by row, without those that grew back.
    const std::vector<Ref<RaspberryGrainObject>>& GrainsAll() const { return grainsAll; }

    int Ind = 0;

    Ref<SceneObject> center;
    Ref<SceneObject> grainsRoot;
    Template<RaspberryGrainObject> raspberryGrainPrefab;
    std::array<Ref<SceneObject>, kRows> grainsRow; // each on a pivot on the axis
    Ref<Animator> completeAnimator;

private:
    void InitBads(bool isMatch2);

    std::vector<Ref<RaspberryGrainObject>> grainsAll;
    std::array<std::vector<Ref<RaspberryGrainObject>>, kSides> grains;
    Vec3 originalPosition;
    Tween posTween;
};
