#pragma once

#include "kobbits/common/picking_fruit.hpp"
#include "kobbits/peas/pea_object.hpp"

// The peas level: peel each pod, pick out its bad peas and paint the rest. Pods stand side by side, or queue.
class PeasObject : public PickingFruit
{
public:
    static inline Ref<PeasObject> Instance;

    using PickingFruit::InitFruit;
    void InitFruit(LevelInfo& level) override;

    Template<PeaObject> peaObjectPrefab;
    std::vector<Ref<PeaObject>> peaObjects;
    std::vector<Ref<SceneObject>> queuePos; // entry k is where pod k waits; further pods take the last

private:
    void OnDestroy() override;
    void Init();
    Routine Co_Update();
    Routine Co_Update_Leafs(int currentPeaInd0);
    Routine Co_Update_DeleteBads();
    Routine Co_Update_DeleteBads_Match();
    Routine Co_Update_DeleteBads_NotMatch();
    Routine Co_RespawnGrains(std::vector<PeaPlace> deleteGrainsPos);
    Routine Co_Update_Fry(int currentPiaInd);
    Routine Co_Update_Complete();
    Routine RemoveTapped();

    Ref<PickableGrain> BadGrainUnderFinger() const override;
    Ref<PickableGrain> PartnerOf(const PickableGrain& grain) const override;
    void Punch(PickableGrain& grain) override;

    int BadsPerPod() const { return std::min(CountBads(), PeaObject::kMostBads); }

    bool HasHints() const { return IsQueue() || CountKobbits() <= 2; }

    std::span<const Ref<PeaObject>> PodsOfPass(int pass) const;
    std::vector<Ref<PeaGrainObject>> BadPeas() const; // those still in their pods
    Vec3 PlaceInRow(int pod) const;
    void MovePodsAfter(int pass);
    void OpenStage(const char* caption, TutorialLayoutObjectID forOne, TutorialLayoutObjectID forTwo) const;
    void CloseStage();
    void PulseFirstKind() const;

    std::vector<Ref<PeaGrainObject>> grainsAll; // without those that grew back
};
