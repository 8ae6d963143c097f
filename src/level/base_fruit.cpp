/*
 * Starts a mini-game from its level record and answers what the record's optional mechanics ask
 * for. InitFruit stores the pointer that the readers follow without a check, so it has to come
 * before them.
 */
#include "level/base_fruit.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "level/camera_object.hpp"
#include "level/color_scheme_switcher.hpp"

void BaseFruit::InitFruit(LevelInfo& level)
{
    // Must be set first, since ColorScheme() reads the record on the next line.
    levelInfo = &level;
    ColorSchemeSwitcher::Instance->SetColorScheme(ColorScheme());
    AudioManager::StopAll();
    CameraObject::Instance->RevertOriginalPositions();
    CameraObject::Instance->UpdateKobbit(kobbitType);
    AudioManager::UpdateFruit(kobbitType);
}

void BaseFruit::PlayBonusStage(int)
{
    Messenger::Send(LevelCompleteMessage{true});
}

std::vector<SqueezeGlassInfo> BaseFruit::SqueezeGlassesInfos() const
{
    // Both the mechanic and its list are optional, and either one missing gives an empty list.
    return levelInfo->squeezeItMechanic.value_or(SqueezeItMechanic{})
        .SqueezeGlassesInfos.value_or(std::vector<SqueezeGlassInfo>{});
}

std::vector<KobbitType> BaseFruit::CollectKobbitInfos() const
{
    return levelInfo->collectSlicesMechanic.value_or(CollectSlicesMechanic{})
        .CollectKobbits.value_or(std::vector<KobbitType>{});
}

int BaseFruit::CountBads() const
{
    // The first mechanic that applies wins: 3 pairs together with 5 bad pieces give 3.
    if (IsMatchGroup())
        return levelInfo->matchGroupMechanic->baseAmount;
    if (IsMatch2())
        return levelInfo->match2Mechanic->pairesAmount;
    if (levelInfo->removeBadMechanic && levelInfo->removeBadMechanic->amount > 0)
        return levelInfo->removeBadMechanic->amount;
    if (IsTurn())
        return levelInfo->turnMechanic->amount;
    return IsBlast() ? levelInfo->blastMechanic->baseAmount : 0;
}
