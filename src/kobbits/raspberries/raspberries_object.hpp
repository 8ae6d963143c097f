#pragma once

#include "kobbits/common/picking_fruit.hpp"
#include "kobbits/raspberries/raspberry_object.hpp"

// The raspberries level: pick the sick drupelets off three sides, then paint the berry while it spins. Berries are
// stacked, or queue.
class RaspberriesObject : public PickingFruit
{
public:
    static inline Ref<RaspberriesObject> Instance;

    using PickingFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;

    int BadsPerSide() const { return Clamp(CountBads(), 0, RaspberryObject::kMostBads); }

    // The sick drupelets of the side in play that are still on their berries.
    std::vector<Ref<RaspberryGrainObject>> SickOnSide() const;

    Template<RaspberryObject> raspberryObjectPrefab;
    std::vector<Ref<RaspberryObject>> raspberryObjects;
    MaterialPtr normMaterial;
    std::vector<MaterialPtr> sickMaterials; // by type
    MaterialPtr happyMaterial;
    Curve waveAnimation; // a drupelet's scale is one over its square

private:
    struct Vacancy
    {
        int raspberry;
        Vec3 position;
        Quat rotation;
    };

    void Init();
    Routine Co_Update();
    Routine Co_Update_DeleteSicks();
    Routine Co_Update_DeleteSicks_Match2();
    Routine Co_Update_DeleteSicks_NotMatch2();
    Routine ClearSide(Ref<SceneObject> turned);
    Routine Co_RespawnGrains(std::vector<Vacancy> deleteGrainsPos);
    Routine Co_Update_Draw();
    Routine ColoringLeft(Ref<SceneObject> raspeberry);
    Routine Co_Rotate(Ref<SceneObject> rotatedTransform, float anglePerSecond);
    void Finish();

    Ref<PickableGrain> BadGrainUnderFinger() const override;
    Ref<PickableGrain> PartnerOf(const PickableGrain& grain) const override;
    void Punch(PickableGrain& grain) override;

    // The current berry of a queue, or the whole stack.
    SceneObject& InPlay() const { return IsQueue() ? raspberryObjects[queueStep]->Object() : Object(); }

    std::vector<Ref<RaspberryGrainObject>> grainsAll; // without those that grew back
    int queueStep = 0;
    int side = 0;
};
