// The bubbles that say what a plate still wants. Each picture in them is tagged with its kind by a BaseFruit.
#pragma once

#include "engine/ui/canvas.hpp"
#include "level/base_fruit.hpp"

struct CollectingInfo
{
    KobbitType type;
    int amount; // still wanted
};

// Follows its plate on the screen.
class Match3dIndicator : public Component
{
public:
    void ShowIndicator();
    void HideIndicator();

    Ref<Canvas> _canvas;
    Ref<Rect> _rectTransform;
    Ref<SceneObject> _plate;

private:
    void OnLateUpdate() override;

    bool _isHidded = false;
};

class Match3dCollectingIndicatorItem : public Component
{
public:
    void Init(KobbitType kobbitType);

    KobbitType Type() const { return _type; }

    std::vector<Ref<BaseFruit>> _baseFruits;

private:
    KobbitType _type = KOBBIT_UNDEFINED;
};

// A row for each want: its kind, and the number left or a tick.
class Match3dCollectIndicator : public Match3dIndicator
{
public:
    void InitNumbers(const std::vector<CollectingInfo>& info);

    // By row, since a plate may want one kind twice.
    void UpdateNumber(std::size_t row, int left);

    std::vector<Ref<SceneObject>> _iconDone;
    std::vector<Ref<Text>> _labels;
    std::vector<Ref<Match3dCollectingIndicatorItem>> _collectingIndicators;

private:
    bool _isInited = false;
};

class Match3dPercentIndicator : public Match3dIndicator
{
public:
    void InitNumber(KobbitType type);
    void UpdateNumber(int percent);

    std::vector<Ref<BaseFruit>> _bg;
    Ref<Text> _label;
};
