/*
 * Builds a strip with one step for each level of the box, and animates the current step's
 * completion or the whole box's. ShowProgress is the way in: it clears the old steps, picks the
 * prize view, creates and marks the new steps, fits the strip to its width and may start the
 * animation. The animations are routines that work on the same list of steps, so the list may
 * change only after they are stopped.
 */
#include "menus/progress/level_stage_indicator.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/data/data_module.hpp"
#include "menus/common/animation_builder.hpp"
#include "menus/progress/new_kobbits_controller.hpp"

#include <algorithm>

using enum LevelProgressElementType;

namespace
{
constexpr float kWidest = 1100.0f; // a longer strip is scaled down to this
}

// With progress 2 of 5, step 1 is Finished, step 2 is Current and steps 3 to 5 are Next. Both
// numbers are cut to whole ones first, and a total below 1 gives a strip without steps.
void LevelStageIndicator::ShowProgress(float currentProgress, float totalProgress, float, bool showKobbit,
                                       bool showTransition)
{
    if (!Object().IsActive())
        return;
    DataModule& data = *Modules::DataModule;
    _metaPrizeBg->SetLocalScale(1.0f);
    ClearIndicator();
    ShowPrize(showKobbit ? OBJECT_RAILS : data.metaPrizeData.GenerateMetaPrize());

    const int current = static_cast<int>(currentProgress), total = static_cast<int>(totalProgress);
    NewKobbitsController newKobbits;
    newKobbits.ControllerInit();
    newKobbits.BuildNewKobbitsData(current, total);
    for (int number = 1; number <= total; ++number)
    {
        auto& step = *_elements.emplace_back(Instantiate(_progressItem, _row->Object()));
        // Only steps after the current one can be marked. With current 2, step 4 stands for the
        // level two after CurrentLevel().
        if (number > current)
            MarkIfNew(step, data.levelsData.CurrentLevel() + number - current, newKobbits);
        step.SetTypeInit(number < current ? Finished : number == current ? Current : Next);
    }
    // Has to follow the loop, since it adds up the widths of the steps made there.
    SetIndicatorWidth();
    if (showTransition)
        PlayProgressAnimation();
}

void LevelStageIndicator::PlayAppearAnimation()
{
    AnimationBuilder::CreateScaleAnimation(*Object().Get<Rect>(), true);
}

void LevelStageIndicator::PlayDesappearAnimation()
{
    AnimationBuilder::CreateScaleAnimation(*Object().Get<Rect>(), false);
}

void LevelStageIndicator::ClearIndicator()
{
    StopAllRoutines(); // they animate the old steps
    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // reach.
    for (const auto& step : std::exchange(_elements, {}))
    {
        step->Object().SetActive(false); // out of the row at once
        Destroy(step->Object());
    }
}

// Init runs on every view, also on those just hidden; only the active state depends on the kind.
void LevelStageIndicator::ShowPrize(MetaObjectType kind)
{
    for (const Ref<LevelProgressMetaPrize>& view : _levelProgressMetaPrizes)
    {
        view->Object().SetActive(view->metaObjectType == kind);
        view->Init();
    }
}

void LevelStageIndicator::MarkIfNew(LevelProgressLayoutGroupElement& step, int levelIndex,
                                    const NewKobbitsController& newKobbits) const
{
    const LevelInfo* level = Modules::DataModule->levelsData.GetLevel(levelIndex);
    if (!level || !newKobbits.IsNewKobbit(levelIndex))
        return;
    // If no image matches the level's kobbit, the step keeps the look it has.
    for (const Ref<LevelImage>& image : _levelImages)
        if (image->kobbitType == level->Kobbit)
            step.SetLevelSprite(image->levelSprite, true);
}

void LevelStageIndicator::SetIndicatorWidth()
{
    // The start width counts even without steps. A total of 1375 gives a scale of 1100 / 1375 =
    // 0.8, while 1100 or less stays at full size.
    float width = _startWidth;
    for (const auto& step : _elements)
        width += step->_transform->Size().x;
    Rect& strip = *Object().Get<Rect>();
    strip.SetSizeDelta({width, strip.SizeDelta().y});
    Object().SetLocalScale(width > kWidest ? kWidest / width : 1.0f);
    // The row is disabled, so the steps are placed by this call, once their number is final.
    _row->Arrange();
}

void LevelStageIndicator::PlayProgressAnimation()
{
    // Tweens left from an earlier run would go on changing the values that are reset below.
    tween::Kill(*_box);
    tween::Kill(_boxCompleted->Object());
    _boxCompleted->Object().SetActive(false);
    _boxCompleted->color.a = 0.0f;
    _box->SetActive(true);
    _box->SetLocalScale(1.0f);
    // The last step is Current only when the progress equals the total, which means that the box
    // is full.
    if (!_elements.empty())
        StartRoutine(_elements.back()->Type() == Current ? BoxCompleted() : LevelCompleted());
}

// Completes the current step and moves the mark to the next one, then shakes the box. On the last
// step it ends before the shake, and BoxCompleted goes on from there.
Routine LevelStageIndicator::LevelCompleted()
{
    co_await WaitSeconds(1.5f);
    auto step = std::ranges::find(_elements, Current, [](const auto& element) { return element->Type(); });
    if (step == _elements.end())
        co_return;
    (*step)->TransitionToComplete();
    co_await WaitSeconds(0.2f);
    if (++step == _elements.end())
        co_return;
    (*step)->TransitionToCurrent();
    co_await WaitSeconds(0.7f);
    tween::ShakePosition(*_box, {8.0f, 8.0f, 0.0f}, 0.5f, 10, 90.0f, false);
}

Routine LevelStageIndicator::BoxCompleted()
{
    co_await LevelCompleted();
    co_await WaitSeconds(1.0f);
    // The loop holds its place in the list across the waits. That works because ClearIndicator
    // stops the routines before it empties the list.
    for (const auto& step : _elements)
    {
        step->Punch();
        co_await WaitSeconds(0.1f);
    }
    co_await WaitSeconds(0.2f);
    tween::Scale(*_metaPrizeBg, 0.5f, 0.3f).With(Ease::OutSine);
    co_await WaitSeconds(0.3f);

    // The picture is swapped once the 0.3 seconds of shrinking are over, so the change happens at
    // half size and the bounce below reveals the result.
    _boxCompleted->Object().SetActive(true);
    _boxCompleted->color.a = 1.0f;
    for (const Ref<LevelProgressMetaPrize>& view : _levelProgressMetaPrizes)
        view->Object().SetActive(false);
    Sequence(*_metaPrizeBg)
        .Append(tween::Scale(*_metaPrizeBg, {0.8f, 1.3f, 1.0f}, 0.3f))
        .AppendCallback([] { AudioManager::PlaySound(SoundName::AvocadoPop); })
        .Append(tween::Scale(*_metaPrizeBg, {1.0f, 0.8f, 1.0f}, 0.3f))
        .Append(tween::Scale(*_metaPrizeBg, 1.0f, 0.3f));
}
