/*
 * Offers the prize of a full box and sees the player off to the meta scene or the next level. Each
 * showing starts in the Offering stage, and a claim, a refusal or a withdrawal moves it on; the
 * handlers check the stage first, so late callbacks and second clicks do nothing. Claiming and
 * refusing both save the prize and advance the level at once, before any loading screen or wait. A
 * claim may then wait a little for the meta scene, which a tap can cut short.
 */
#include "menus/prize/meta_prize_layout.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/game_progress.hpp"
#include "app/meta_messages.hpp"
#include "app/services/analytics_module.hpp"
#include "app/services/tamble_app.hpp"
#include "core/game_state_events.hpp"
#include "core/input/input_module.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "core/waiter_module.hpp"
#include "level/color_scheme_switcher.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/loader_simulation.hpp"

#include <array>

namespace
{
constexpr float kElementSeconds = 0.3f;
constexpr float kLoseButtonDelay = 2.0f;
constexpr float kLoadingSeconds = 2.0f;
constexpr const char* kListenerId = "MetaPrizeLayout";

struct Offer
{
    const char* name;
    const char* placement;
};

// By MetaObjectType.
constexpr std::array<Offer, 3> kOffers{{
    {"CHARACTER", TambleApp::AD_REWARDED_CLAIM_CHARACTER},
    {"CAR", TambleApp::AD_REWARDED_CLAIM_CAR},
    {"RAILS", TambleApp::AD_REWARDED_CLAIM_RAILS},
}};

// Only the very first prize can be free.
bool IsOfferRewarded()
{
    // The offer is free only while the config flag is off and the count is still negative: -1
    // gives the free button, 0 the one with an ad.
    return Corvanel::remoteConfig.IsRewardedFirstGetPrize() || DataObjectsCalculator::LevelsSinceFirstBox() >= 0;
}

void HideLayout()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::META_PRIZE_LAYOUT, false);
}

// In the frame that saves the prize: a player who quit between the two would win the same box again.
void CompleteLevel()
{
    LevelsData& levels = Modules::DataModule->levelsData;
    // Logged before the index moves on, so that the report is about the level just finished.
    AnalyticsModule::LogLevelCompleted(levels);
    levels.GetNextLevelIndex();
}
} // namespace

void MetaPrizeLayout::ControllerDestroy()
{
    loseButton->onClick.Clear();
    claimButtonNR->onClick.Clear();
    Messenger::Unsubscribe<LoadNextLevelMessage, LoadPreviousLevelMessage>(*this);
    BaseLayout::ControllerDestroy();
}

void MetaPrizeLayout::LayoutInit()
{
    claimButtonNR->onClick.Add(*this, [this] { ClaimPrize(); });
    loseButton->onClick.Add(*this, [this] { OnLoseButtonClick(); });
    inputModule = Modules::InputModule;
    Messenger::Subscribe<LoadNextLevelMessage, LoadPreviousLevelMessage>(*this);
    BaseLayout::LayoutInit();
}

void MetaPrizeLayout::OnTransitionIn()
{
    BaseLayout::OnTransitionIn();
    if (const auto colors = ColorSchemeSwitcher::Instance)
        colors->SetDefaultBack();

    const bool isRewarded = IsOfferRewarded();
    // Kept for ClaimPrize, which needs the type that was offered even after saving.
    metaPrizeType = Modules::DataModule->metaPrizeData.GenerateMetaPrize();
    const Offer& offer = kOffers.at(metaPrizeType);
    prizeIdText->text = offer.name;
    claimButton->SetRewardedListener(offer.placement, [this] { OnClaimButtonClick(); });
    // The two claim buttons exclude each other, and a free prize has no button to refuse it.
    claimButton->Object().SetActive(isRewarded);
    loseButton->Object().SetActive(isRewarded);
    claimButtonNR->Object().SetActive(!isRewarded);

    // Reopens the handlers, which ignore everything while the stage is Done.
    _stage = Stage::Offering;
    clicksCount = 0;
    PlayAppearAnimation();
}

void MetaPrizeLayout::OnTransitionOut(Response request)
{
    BaseLayout::OnTransitionOut(std::move(request));
    appearSequence.Kill();
    AnimationBuilder::DisappearAnimation(*newText, kElementSeconds);
    AnimationBuilder::DisappearAnimation(*prizeIdText, kElementSeconds);
    // After a finished claim the count is 2 and ClaimPrize hides the buttons itself. After a
    // refusal it is still 0, so they are hidden here.
    if (clicksCount <= 1)
        HideButtons();
}

void MetaPrizeLayout::PointerUp(Vec2)
{
    // The release of the claiming click makes the count 1, so it takes a further tap to skip the
    // wait.
    if (++clicksCount > 1)
        OnPrizeClaimed();
}

void MetaPrizeLayout::PlayAppearAnimation()
{
    using AnimationBuilder::AppearAnimation;
    // The button's animators stay off until its own fade begins, and OnUpdate then turns them on.
    claimButton->SetAnimatorsActive(false);
    appearSequence = Sequence(*this);
    appearSequence.Append(AppearAnimation(*newText, kElementSeconds))
        .Join(AppearAnimation(*prizeIdText, kElementSeconds))
        .Append(AppearAnimation(claimButton->GetImage(), kElementSeconds).OnUpdate([this] {
            claimButton->SetAnimatorsActive(true);
        }))
        .AppendInterval(kLoseButtonDelay)
        .Append(AppearAnimation(loseButton->GetImage(), kElementSeconds));
}

void MetaPrizeLayout::HideButtons()
{
    for (Image* image : {&claimButton->GetImage(), &loseButton->GetImage()})
        if (image->color.a > 0.0f) // one that has not come in yet would flash
            AnimationBuilder::DisappearAnimation(*image, kElementSeconds);
}

void MetaPrizeLayout::StopListening()
{
    // Null until LayoutInit has run, and OnDestroy calls this as well.
    if (inputModule)
        inputModule->RemovePointerListener(this, kListenerId);
}

void MetaPrizeLayout::Withdraw()
{
    // Once the prize is claimed or refused the level has already moved on, so there is no offer
    // left to take back.
    if (_stage != Stage::Offering)
        return;
    _stage = Stage::Done;
    HideLayout();
}

void MetaPrizeLayout::OnClaimButtonClick()
{
    // The stage is checked here before the ad and again in ClaimPrize after it, as the offer may
    // be withdrawn in between.
    if (_stage == Stage::Offering)
        claimButton->ShowRewarded([this] { ClaimPrize(); });
}

void MetaPrizeLayout::ClaimPrize()
{
    if (_stage != Stage::Offering)
        return;
    // Set before anything else, so that a second call cannot save another prize or skip a level.
    _stage = Stage::Claimed;

    // Saving is what generates the prize, so its type is known only afterwards.
    LastGeneratedPrizeSaver::SaveLastGeneratedPrize();
    MetaVariables::SetShowMetaObject(metaPrizeType);
    MetaVariables::ShowMetaObjectSubType = Modules::DataModule->CatalogOf(metaPrizeType)->LastGenerated();
    CompleteLevel();

    if (Corvanel::remoteConfig.IsShowMeta())
    {
        HideLayout();
        ShowLoadingScreen();
        // The timer and a tap both end in OnPrizeClaimed, and whichever comes second finds the
        // stage already Done.
        WaiterModule::WaitSeconds(
            *this, [this] { OnPrizeClaimed(); }, kLoadingSeconds);
        inputModule->AddPointerListener(this, kListenerId);
    }
    else
        OnPrizeClaimed();
    claimButton->SetAnimatorsActive(false);
    HideButtons();
}

void MetaPrizeLayout::OnPrizeClaimed()
{
    if (_stage != Stage::Claimed)
        return;
    // Tells OnTransitionOut that the buttons are taken care of, also when no tap was counted.
    clicksCount = 2;
    StopListening();
    Leave(Corvanel::remoteConfig.IsShowMeta());
}

void MetaPrizeLayout::OnLoseButtonClick()
{
    if (_stage != Stage::Offering)
        return;
    LastGeneratedPrizeSaver::SaveLastGeneratedPrizeAsLosed();
    CompleteLevel();
    // A refused prize leads to the meta scene only if both flags are on; a claimed one needs just
    // the first.
    const bool toMetaGame = Corvanel::remoteConfig.IsShowMeta() && Corvanel::remoteConfig.IsShowMetaLose();
    if (toMetaGame)
        ShowLoadingScreen();
    Leave(toMetaGame);
}

void MetaPrizeLayout::Leave(bool toMetaGame)
{
    // Closes the stage before the layout is hidden or a scene is left, so nothing can come through
    // here twice for one offer.
    _stage = Stage::Done;
    HideLayout();
    // CompleteLevel has run by now, so the current record is that of the next level.
    if (!toMetaGame)
        return GameLevelLoader::LoadGameLevel(Modules::DataModule->levelsData.CurrentRecord(), false);
    WaiterModule::StopCoroutines();
    GameStateEvents::SendEnterMetaGameStateEvent();
}
