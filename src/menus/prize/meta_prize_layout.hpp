#pragma once

#include "app/data/meta_types.hpp"
#include "app/level_messages.hpp"
#include "core/input/listeners.hpp"
#include "core/layouts/base_layout.hpp"
#include "menus/common/rewarded_video_button.hpp"

class InputModule;

// Hands out the prize of a full box: claimed for free or for an ad, or lost to the shop. It moves the level on, once.
class MetaPrizeLayout : public BaseLayout, public IPointerListener
{
public:
    void ControllerDestroy() override;
    void LayoutInit() override;
    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;

    void PointerDown(Vec2) override {}

    void PointerStay(Vec2) override {}

    void PointerUp(Vec2 position) override;

    // The developers' panel can load another level in place; the offer belongs to the level that was left.
    void OnMessage(const LoadNextLevelMessage&) { Withdraw(); }

    void OnMessage(const LoadPreviousLevelMessage&) { Withdraw(); }

    Ref<RewardedVideoButton> claimButton;
    Ref<Button> claimButtonNR; // the free claim
    Ref<Button> loseButton;
    Ref<Text> newText;
    Ref<Text> prizeIdText;

private:
    enum class Stage
    {
        Offering,
        Claimed, // and waiting for the meta scene
        Done,
    };

    void OnDestroy() override { StopListening(); }

    void PlayAppearAnimation();
    void HideButtons();
    void StopListening();
    void Withdraw();
    void OnClaimButtonClick();
    void ClaimPrize();
    void OnPrizeClaimed();
    void OnLoseButtonClick();
    void Leave(bool toMetaGame);

    Ref<InputModule> inputModule;
    int clicksCount = 0; // releases since the claim, whose own is the first
    Sequence appearSequence;
    MetaObjectType metaPrizeType = OBJECT_CHARACTER;
    Stage _stage = Stage::Done;
};
