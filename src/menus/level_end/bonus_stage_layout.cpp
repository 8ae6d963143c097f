/*
 * Shows either a free button or an ad button for the bonus stage, depending on the level's record,
 * and turns the answer into a message. The base class's enabling runs Reset and then
 * StartAnimation, which calls AddOffer, so the overrides here only add to that order. The paid
 * path ends in the same handler as the free one once its ad callback runs. Either answer sends its
 * message first and then plays the closing animation, which finishes with another Reset.
 */
#include "menus/level_end/bonus_stage_layout.hpp"

#include "app/data/data_module.hpp"
#include "app/services/tamble_app.hpp"
#include "core/messenger.hpp"
#include "core/util/extensions.hpp"
#include "menus/common/animation_builder.hpp"

namespace
{
constexpr float kSkipDelay = 2.0f;

bool IsBonusStageFree()
{
    // A level without a bonus record counts as not free.
    const auto& bonus = Modules::DataModule->levelsData.CurrentRecord().bonusStageMechanic;
    return bonus && bonus->bonusStageIsFree;
}
} // namespace

void BonusStageLayout::OnEnable()
{
    LevelEndLayout::OnEnable();
    _freeBonusStageButton->onClick.Add(*this, [this] { OnFreeBonusStageButtonClick(); });
}

void BonusStageLayout::OnDisable()
{
    LevelEndLayout::OnDisable();
    // The handler is added at each enabling, so it has to go here; otherwise one tap would send
    // the message several times after the layout had been reopened.
    _freeBonusStageButton->onClick.Clear();
}

void BonusStageLayout::Reset()
{
    LevelEndLayout::Reset();
    level_end::Conceal(_bottomButton->GetImage());
    Extensions::SetAlpha(level_end::LabelOf(*_bottomButton->button), 0.0f);
    _bottomButton->SetRewardedListener(TambleApp::AD_REWARDED_PLAY_BONUS_STAGE, [this] { OnBonusStageButtonClick(); });
    Extensions::SetOnClick(*_skipButton, *this, [this] { OnLoseButtonClick(); });
}

void BonusStageLayout::StartAnimation()
{
    // The base assigns a new sequence, so it must run first: anything appended before it would be
    // lost.
    LevelEndLayout::StartAnimation();
    const bool isSkippable = !IsBonusStageFree();
    _skipButton->Object().SetActive(isSkippable);
    // A free stage has no way to decline, so the skip button stays off and nothing more is added.
    if (!isSkippable)
        return;
    Image& skip = _skipButton->GetImage();
    Extensions::SetAlpha(skip, 1.0f);
    // Appended rather than inserted, so the two-second wait counts from the end of everything the
    // base and AddOffer put in.
    _sequence.Append(AnimationBuilder::CreateScaleAnimation(skip.Frame(), true).Delay(kSkipDelay));
}

void BonusStageLayout::AddOffer()
{
    const bool isFree = IsBonusStageFree();
    _bottomButton->Object().SetActive(!isFree);
    _freeBonusStageButton->Object().SetActive(isFree);
    // Both idle motions stay off until the buttons have popped in; the completion callbacks below
    // turn on the one that is needed.
    _bottomButton->SetAnimatorsActive(false);
    SetAnimatorEnabled(*_freeBonusStageButton, false);
    if (isFree)
    {
        const Tween appear = AnimationBuilder::AppearAnimation(_freeBonusStageButton->GetImage(), kPopSeconds);
        _sequence.Insert(kOfferTime, appear.OnComplete([this] { Animate(*_freeBonusStageButton); }));
    }
    else
    {
        PopIn(_bottomButton->GetImage(), kOfferTime).OnComplete([this] { _bottomButton->SetAnimatorsActive(true); });
        _sequence.Insert(kOfferTime, AnimationBuilder::CreateScaleAnimation(_bottomButton->GetImage().Frame(), true));
    }
    PopIn(level_end::LabelOf(*_bottomButton->button), kOfferTime);
}

void BonusStageLayout::HideAnimation()
{
    // Pop-ins that have not finished would work against the hiding tweens on the same graphics.
    _sequence.Kill();
    _bottomButton->SetAnimatorsActive(false);
    _sequence = Sequence(*this)
                    .Append(level_end::HideAnimation(_bottomButton->GetImage(), kPopSeconds))
                    .Join(level_end::HideAnimation(level_end::LabelOf(*_bottomButton->button), kPopSeconds))
                    .Join(level_end::HideAnimation(_skipButton->GetImage(), kPopSeconds));
    // Reset returns the buttons and texts to their hidden state and kills the finished sequence,
    // ready for the next enabling.
    _sequence.OnComplete([this] { Reset(); });
}

void BonusStageLayout::OnBonusStageButtonClick()
{
    _bottomButton->ShowRewarded([this] { OnFreeBonusStageButtonClick(); });
}

void BonusStageLayout::OnFreeBonusStageButtonClick()
{
    Messenger::Send(PlayBonusStageMessage{0});
    HideAnimation();
}

void BonusStageLayout::OnLoseButtonClick()
{
    Messenger::Send<CollectKobbitMessage>();
    HideAnimation();
}
