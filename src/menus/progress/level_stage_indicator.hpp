#pragma once

#include "app/kobbit_type.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls.hpp"
#include "menus/progress/level_progress_element.hpp"
#include "menus/progress/level_progress_meta_prize.hpp"

// The picture that marks the first level with a kobbit.
class LevelImage : public Component
{
public:
    TexturePtr levelSprite;
    KobbitType kobbitType = KOBBIT_UNDEFINED;
};

class NewKobbitsController;

// The strip of the current box's levels, ending in the box and its prize.
class LevelStageIndicator : public Component
{
public:
    // Rebuilds the strip, unless it is inactive. With `showKobbit` the prize is the rails view, which the runner uses
    // for its fruit; with `showTransition` the current step completes after a moment.
    void ShowProgress(float currentProgress, float totalProgress, float currentLevel, bool showKobbit,
                      bool showTransition);
    void PlayAppearAnimation();
    void PlayDesappearAnimation();

    float _startWidth = 0.0f; // added to the width of the steps
    Template<LevelProgressLayoutGroupElement> _progressItem;
    Ref<RowLayout> _row; // the steps' parent; disabled, so that they are free to hop
    Ref<SceneObject> _box;
    Ref<SceneObject> _metaPrizeBg;
    Ref<Image> _boxCompleted;
    std::vector<Ref<LevelImage>> _levelImages;
    std::vector<Ref<LevelProgressMetaPrize>> _levelProgressMetaPrizes;

private:
    void ClearIndicator();
    void ShowPrize(MetaObjectType kind);
    void MarkIfNew(LevelProgressLayoutGroupElement& step, int levelIndex, const NewKobbitsController& newKobbits) const;
    void SetIndicatorWidth();
    void PlayProgressAnimation();
    Routine LevelCompleted();
    Routine BoxCompleted();

    std::vector<Ref<LevelProgressLayoutGroupElement>> _elements;
};
