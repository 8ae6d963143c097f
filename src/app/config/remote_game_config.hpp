#pragma once

#include "app/data/level_info.hpp"

#include <string>
#include <vector>

// Every value that can be tuned without a new release. Field names are JSON keys; a text of numbers is a list for
// TambleTools::ConvertToIntArray. The live record is Corvanel::remoteConfig.
struct RemoteGameConfig
{
    float fixedTimeStep = 0.02f; // the runner's physics step
    int sliceColorInterval = 4;  // levels per colour scheme of the runner

    std::string backColorFirst = "11"; // one entry per level, and then the queue repeats
    std::string backColorQueue = "11";
    std::string backTextureFirst = "0";
    std::string backTextureQueue = "0";

    int showRateAtLevel = 3; // also the last level without interstitials
    int minRateForRealRate = 3;
    std::string androidAppURL; // the game's store page

    float squeezeFillTime = 2.0f;
    float squeezePressDown = 0.2f;
    float squeezePressUp = 2.0f;

    int levelsToBox = 4;
    int testValue = 2;
    std::vector<LevelInfo> levelsData; // replaces the built-in levels unless empty
    std::string slicerChunks;

    int showBanner = 1; // these five are on unless 0
    int restartRewarded = 1;
    int showMeta = 1;
    int showMetaLose = 1;
    int rewardedFirstGetPrize = 1;

    float sensitivityMultiplier = 0.4f;
    float sawSpeedMultiplier = 0.8f;
    float sawFinishSpeedMultiplier = 0.5f;

    int metaRoadOpen = 0; // these six: what a new player owns and has refused
    int metaRoadLosed = 1;
    int metaCarOpen = 1;
    int metaCarLosed = 0;
    int metaRiderOpen = 0;
    int metaRiderLosed = 0;

    std::string showNewKobbitsFirstLevels = "2,4";
    int cameraCanMoveBack = 1;
    float cameraLerpSpeed = 2.0f;
    float trackThroughWaypointsMoveSpeed = 0.08f;

    std::string metaPrizesQueue = "0,2,1"; // the MetaObjectType of each box, cyclic
    std::string boxQueue = "5";            // the levels in each box, cyclic
    std::string railsFirst = "0";
    std::string railsQueue = "2,1,0,1";

    float beadSortSens = 2.7f;

    int skipAdsAfterAppStart = 30; // seconds, like the next two
    int skipAdsAfterInterstitial = 30;
    int skipAdsAfterRewarded = 30;

    bool metaEnabled = true;

    bool IsShowBanner() const { return showBanner != 0; }

    bool IsRewardedRestart() const { return restartRewarded != 0; }

    bool IsShowMeta() const { return showMeta != 0; }

    bool IsShowMetaLose() const { return showMetaLose != 0; }

    bool IsRewardedFirstGetPrize() const { return rewardedFirstGetPrize != 0; }

    // By the count of levels advanced: 0 for the first level.
    int CurrentIndexBackColor(int level) const;
    int CurrentIndexBackTexture(int level) const;

    // By the level's number, from 1. A box's last level belongs to it.
    int CurrentIndexLevelToBox(int levelNumber) const; // the size of the box that holds the level
    int LastBoxProgress(int levelNumber) const;        // the levels in the boxes before that one
    int GetCompletedBox(int levelNumber) const;        // the boxes before that one
};

// A list that the game could not work with keeps its default, with an error line.
void ReadFields(const RecordReader& read, RemoteGameConfig& config);
