#pragma once

#include "app/data/level_info.hpp"
#include "core/module.hpp"
#include "engine/scene/template.hpp"

// The base of every mini-game, at the root of its template.
class BaseFruit : public Component
{
public:
    virtual void InitFruit() {}

    // Starts the level. An override calls this first: it keeps the record and resets colours, sounds and camera.
    virtual void InitFruit(LevelInfo& level);

    virtual void OnComplete() {}

    // By default there is none, and the level is complete.
    virtual void PlayBonusStage(int stageId);

    // What the record asks for; an absent mechanic reads as false, 0 or empty.
    bool IsQueue() const { return levelInfo->IsQueue; }

    int CountKobbits() const { return std::max(1, levelInfo->CountKobbits); }

    bool IsLeafs() const { return levelInfo->IsLeafs; }

    bool IsMatch2() const { return levelInfo->match2Mechanic && levelInfo->match2Mechanic->pairesAmount > 0; }

    bool IsTurn() const { return levelInfo->turnMechanic && levelInfo->turnMechanic->amount > 0; }

    bool IsMatchGroup() const { return levelInfo->matchGroupMechanic && levelInfo->matchGroupMechanic->IsValid(); }

    int GroupCount() const { return IsMatchGroup() ? levelInfo->matchGroupMechanic->groupCount : 0; }

    bool IsBlast() const { return levelInfo->blastMechanic && levelInfo->blastMechanic->IsValid(); }

    int GroupCountBlast() const { return IsBlast() ? levelInfo->blastMechanic->groupCount : 0; }

    int BonusStageId() const { return -1; }

    bool HasBonusStage() const { return levelInfo->bonusStageMechanic && levelInfo->bonusStageMechanic->hasBonusStage; }

    std::vector<SqueezeGlassInfo> SqueezeGlassesInfos() const;
    std::vector<KobbitType> CollectKobbitInfos() const;

    ClaimType claimType() const { return levelInfo->claimType; }

    int CountBads() const;

    float PaintCoef() const { return levelInfo->drawMechanic ? levelInfo->drawMechanic->drawPercent : 0.0f; }

    int ColorScheme() const { return levelInfo->ColorScheme; }

    KobbitType kobbitType = KOBBIT_UNDEFINED;
    LevelInfo* levelInfo = nullptr; // the level list's own record, which lasts for the whole run

protected:
    void OnStageComplete() {}
};

// A stage that a mini-game keeps beside its level controller, which fills in the record.
class BaseFruitState : public BaseMonoController
{
public:
    ::LevelInfo* LevelInfo = nullptr;
};

struct MiniGameTemplate
{
    KobbitType kobbitType;
    Template<BaseFruit> build;
};
