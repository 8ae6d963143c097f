#include "app/config/remote_game_config.hpp"

#include "app/config/prize_boxes.hpp"
#include "app/config/tamble_tools.hpp"
#include "app/data/meta_types.hpp"
#include "app/record_reader.hpp"
#include "engine/console.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <set>
#include <stdexcept>

namespace
{
constexpr std::size_t kMaxLevels = 5000;
constexpr std::size_t kMaxIntListLength = 5000;
constexpr int kMaxBoxSize = 1000;
constexpr int kMaxStartCount = 100;

using IntListTest = bool (*)(const std::vector<int>&);

bool AreBoxSizes(const std::vector<int>& sizes)
{
    const auto [smallest, largest] = std::ranges::minmax(sizes);
    return smallest >= 0 && largest > 0 && largest <= kMaxBoxSize;
}

// Screens look ahead for the next box of every kind, so each must come round.
bool ArePrizeKinds(const std::vector<int>& kinds)
{
    return std::set(kinds.begin(), kinds.end()) == std::set<int>{OBJECT_CHARACTER, OBJECT_TRUCK, OBJECT_RAILS};
}

void ReadIntList(const RecordReader& read, const char* key, std::string& field, IntListTest isUsable = nullptr)
{
    std::string text = field;
    read(key, text);
    try
    {
        const std::vector<int> numbers = TambleTools::ConvertToIntArray(text);
        if (numbers.size() > kMaxIntListLength || (isUsable && !isUsable(numbers)))
            throw std::out_of_range("the list is outside its limits");
        field = text;
    }
    catch (const std::logic_error& error)
    {
        console::Error(fmt::format("\"{}\" keeps its default: {}", key, error.what()));
    }
}

int EntryForLevel(const std::string& first, const std::string& queue, int level)
{
    return TambleTools::FirstThenQueue(TambleTools::ConvertToIntArray(first), TambleTools::ConvertToIntArray(queue),
                                       level);
}
} // namespace

int RemoteGameConfig::CurrentIndexBackColor(int level) const
{
    return EntryForLevel(backColorFirst, backColorQueue, level);
}

int RemoteGameConfig::CurrentIndexBackTexture(int level) const
{
    return EntryForLevel(backTextureFirst, backTextureQueue, level);
}

int RemoteGameConfig::CurrentIndexLevelToBox(int levelNumber) const
{
    const PrizeBoxes boxes(*this);
    return levelNumber < 1 ? boxes.LastSize() : boxes.Size(boxes.Holding(levelNumber));
}

int RemoteGameConfig::LastBoxProgress(int levelNumber) const
{
    const PrizeBoxes boxes(*this);
    return boxes.LevelsBefore(boxes.Holding(levelNumber));
}

int RemoteGameConfig::GetCompletedBox(int levelNumber) const
{
    return static_cast<int>(PrizeBoxes(*this).Holding(levelNumber));
}

void ReadFields(const RecordReader& read, RemoteGameConfig& config)
{
    read("fixedTimeStep", config.fixedTimeStep);
    read("sliceColorInterval", config.sliceColorInterval);
    ReadIntList(read, "backColorFirst", config.backColorFirst);
    ReadIntList(read, "backColorQueue", config.backColorQueue);
    ReadIntList(read, "backTextureFirst", config.backTextureFirst);
    ReadIntList(read, "backTextureQueue", config.backTextureQueue);
    read("showRateAtLevel", config.showRateAtLevel);
    read("minRateForRealRate", config.minRateForRealRate);
    read("androidAppURL", config.androidAppURL);
    read("squeezeFillTime", config.squeezeFillTime);
    read("squeezePressDown", config.squeezePressDown);
    read("squeezePressUp", config.squeezePressUp);
    read("levelsToBox", config.levelsToBox);
    read("testValue", config.testValue);
    read.List("levelsData", config.levelsData, kMaxLevels);
    read("slicerChunks", config.slicerChunks);
    read("showBanner", config.showBanner);
    read("restartRewarded", config.restartRewarded);
    read("showMeta", config.showMeta);
    read("showMetaLose", config.showMetaLose);
    read("rewardedFirstGetPrize", config.rewardedFirstGetPrize);
    read("sensitivityMultiplier", config.sensitivityMultiplier);
    read("sawSpeedMultiplier", config.sawSpeedMultiplier);
    read("sawFinishSpeedMultiplier", config.sawFinishSpeedMultiplier);
    read.Count("metaRoadOpen", config.metaRoadOpen, kMaxStartCount);
    read.Count("metaRoadLosed", config.metaRoadLosed, kMaxStartCount);
    read.Count("metaCarOpen", config.metaCarOpen, kMaxStartCount);
    read.Count("metaCarLosed", config.metaCarLosed, kMaxStartCount);
    read.Count("metaRiderOpen", config.metaRiderOpen, kMaxStartCount);
    read.Count("metaRiderLosed", config.metaRiderLosed, kMaxStartCount);
    ReadIntList(read, "showNewKobbitsFirstLevels", config.showNewKobbitsFirstLevels);
    read("cameraCanMoveBack", config.cameraCanMoveBack);
    read("cameraLerpSpeed", config.cameraLerpSpeed);
    read("trackThroughWaypointsMoveSpeed", config.trackThroughWaypointsMoveSpeed);
    ReadIntList(read, "metaPrizesQueue", config.metaPrizesQueue, ArePrizeKinds);
    ReadIntList(read, "boxQueue", config.boxQueue, AreBoxSizes);
    ReadIntList(read, "railsFirst", config.railsFirst);
    ReadIntList(read, "railsQueue", config.railsQueue);
    read("beadSortSens", config.beadSortSens);
    read("skipAdsAfterAppStart", config.skipAdsAfterAppStart);
    read("skipAdsAfterInterstitial", config.skipAdsAfterInterstitial);
    read("skipAdsAfterRewarded", config.skipAdsAfterRewarded);
    read("metaEnabled", config.metaEnabled);
}
