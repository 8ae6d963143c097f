// With the meta game off, a run of runner levels fills the picture of the kobbit that it leads to.
#pragma once

#include "level/prize/prize_views.hpp"
#include "slicer/slice_messages.hpp"

class SlicePrizeView : public BasePrizeView
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    void AnimatePrize();
    void Clear();

    void OnMessage(const SliceProgressMessage& message) { StartRoutine(StartAnimation(message.ProgressElement)); }

    Ref<SceneObject> spriteHolder;
    Ref<SpriteRenderer> truckSprite;
    Ref<SpriteRenderer> backgroundRenderer;

private:
    Routine StartAnimation(ProgressElement run);
};

class SlicePrizesController : public BaseMonoController
{
public:
    void ShowPrizeProgress();

    // None for a run that leads to no kobbit.
    static TexturePtr PictureOf(KobbitType kind);

    Ref<SpriteRenderer> kobbitSprite;
    Ref<SlicePrizeView> objectPrizeView;
};

SlicePrizesController& BuildSlicePrizes(SceneObject& root);
