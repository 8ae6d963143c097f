/*
 * Turns three buttons into level messages and fades its panel on the same messages. A button does
 * not touch the panel directly: its message comes back through the subscription made on waking, so
 * a replay or level change sent from elsewhere hides the panel too.
 */
#include "menus/level_end/level_complete_layout.hpp"

#include "core/messenger.hpp"
#include "engine/ui/tweens.hpp"

void LevelCompleteLayout::OnWake()
{
    Messenger::Subscribe<ReplayLevelMessage, LevelCompleteMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(
        *this);
    replayButton->onClick.Add(*this, OnButtonReplayClick);
    prevLevelButton->onClick.Add(*this, OnButtonPrevLevelClick);
    nextLevelButton->onClick.Add(*this, OnButtonNextLevelClick);
}

void LevelCompleteLayout::OnDestroy()
{
    Messenger::Unsubscribe<ReplayLevelMessage, LevelCompleteMessage, LoadNextLevelMessage, LoadPreviousLevelMessage>(
        *this);
}

void LevelCompleteLayout::FadeTo(float alpha, float seconds)
{
    // Only one fade may drive the alpha. A level change during the two-second fade-in stops it,
    // and the panel fades out from where it was.
    activeTween.Kill();
    activeTween = tween::Fade(*Object().Get<CanvasGroup>(), alpha, seconds);
}

void LevelCompleteLayout::OnButtonReplayClick()
{
    Messenger::Send<ReplayLevelMessage>();
}

void LevelCompleteLayout::OnButtonPrevLevelClick()
{
    Messenger::Send<LoadPreviousLevelMessage>();
}

void LevelCompleteLayout::OnButtonNextLevelClick()
{
    Messenger::Send<LoadNextLevelMessage>();
}
