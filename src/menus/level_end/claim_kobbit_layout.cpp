/*
 * Picks one main button from the level's record, waits for a choice, and moves the game on after a
 * short pause. AddOffer decides which button comes in, and each click handler ends in Choose,
 * which lets a single choice through per enabling. Choose stops the show, unlocks the kobbit if it
 * was claimed, fades the buttons out and schedules KobbitClaimed. That last step sends the message
 * that leads either to collecting or to the next level.
 */
#include "menus/level_end/claim_kobbit_layout.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/services/tamble_app.hpp"
#include "core/messenger.hpp"
#include "menus/common/animation_builder.hpp"

namespace
{
constexpr float kLoseButtonTime = 4.0f;
constexpr float kDisappearSeconds = 0.3f;
} // namespace

void ClaimKobbitLayout::OnEnable()
{
    // Cleared before the base starts the show, so that a screen opened again accepts a choice.
    _hasChosen = false;
    LevelEndLayout::OnEnable();
    claimKobbitButton->SetRewardedListener(TambleApp::AD_REWARDED_CLAIM_KOBBIT, [this] { OnClaimButtonClick(); });
    loseButton->onClick.Add(*this, [this] { OnLoseButtonClick(); });
    playNextLevelButton->onClick.Add(*this, [this] { OnPlayNextLevelButtonClick(); });
    claimFreeButton->onClick.Add(*this, [this] { OnClaimFreeButtonClick(); });
}

void ClaimKobbitLayout::OnDisable()
{
    LevelEndLayout::OnDisable();
    // The name matches the one in Choose. A layout switched off during the pause then sends no
    // late message.
    CancelCalls("KobbitClaimed");
    for (const Ref<Button>& button : {loseButton, playNextLevelButton, claimFreeButton})
        button->onClick.Clear();
}

void ClaimKobbitLayout::Reset()
{
    LevelEndLayout::Reset();
    level_end::Conceal(claimKobbitButton->GetImage());
    level_end::Conceal(loseButton->GetImage());
}

void ClaimKobbitLayout::AddOffer()
{
    // The three share one spot, and an earlier level may have left its own there.
    for (const Ref<Button>& button : {claimKobbitButton->button, claimFreeButton, playNextLevelButton})
    {
        button->Object().SetActive(false);
        SetAnimatorEnabled(*button, false);
    }

    const LevelInfo& level = Modules::DataModule->levelsData.CurrentRecord();
    // A negative kobbit means there is nothing to claim, and it is tested first so that it
    // overrides the claim type.
    if (level.Kobbit < 0)
        BringIn(*playNextLevelButton).OnComplete([this] { Animate(*playNextLevelButton); });
    else if (level.claimType == CLAIM_ADS)
    {
        BringIn(*claimKobbitButton->button);
        // The way out without an ad comes in at 4 seconds, 3.25 after the claim button at 0.75.
        // The claim button's idle motion waits for it.
        PopIn(loseButton->GetImage(), kLoseButtonTime).OnComplete([this] {
            SetAnimatorEnabled(*claimKobbitButton->button, true);
            Animate(*claimFreeButton);
        });
    }
    else if (level.claimType == CLAIM_FREE)
        BringIn(*claimFreeButton);
    else if (level.claimType == CLAIM_NONE)
        BringIn(*playNextLevelButton).OnUpdate([this] { Animate(*playNextLevelButton); });
}

// Returns its scale-in.
Tween ClaimKobbitLayout::BringIn(Button& button)
{
    button.Object().SetActive(true);
    // The pop-in and the scale-in start together. Callers get the second one, to hang their
    // callbacks on.
    PopIn(button.GetImage(), kOfferTime);
    const Tween scaleIn = AnimationBuilder::CreateScaleAnimation(button.GetImage().Frame(), true);
    _sequence.Insert(kOfferTime, scaleIn);
    return scaleIn;
}

void ClaimKobbitLayout::OnClaimButtonClick()
{
    // Checked here as well as in Choose, so that no ad is started once a choice has been made.
    if (!_hasChosen)
        claimKobbitButton->ShowRewarded([this] { Choose(*claimKobbitButton->button, true); });
}

void ClaimKobbitLayout::Choose(Button& offer, bool claims)
{
    // The exchange sets the flag and returns its old value: the first call reads false and goes
    // on, a second reads true and stops. A layout that is no longer live returns before the flag
    // is touched.
    if (!IsLive() || std::exchange(_hasChosen, true))
        return;
    // Without this, a choice made before 4 seconds would still be followed by the lose button
    // popping in.
    _sequence.Kill();
    // The kobbit's index is not negative here, because AddOffer brings in the two claiming buttons
    // only in that case.
    if (claims)
        Modules::DataModule->sliceKobbitsData.UnlockNewKobbit(Modules::DataModule->levelsData.CurrentRecord().Kobbit);
    SetAnimatorEnabled(offer, false);
    AnimationBuilder::DisappearAnimation(offer.GetImage(), kDisappearSeconds);
    // A scale of zero means the button has not come in yet, so there is nothing to fade out.
    if (loseButton->Object().LocalScale().x > 0.0f)
        AnimationBuilder::DisappearAnimation(loseButton->GetImage(), kDisappearSeconds);
    // A claim holds the screen for 2 seconds, going on without one for 1.
    CallLater("KobbitClaimed", claims ? 2.0f : 1.0f, [this] { KobbitClaimed(); });
}

void ClaimKobbitLayout::KobbitClaimed()
{
    if (Corvanel::remoteConfig.metaEnabled)
        Messenger::Send<CollectKobbitMessage>();
    else
        Messenger::Send<LoadNextLevelMessage>();
}
