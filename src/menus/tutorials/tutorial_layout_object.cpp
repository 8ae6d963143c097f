/*
 * Fades a hint in and out through its canvas group. _isShown makes Hide do nothing unless a Show
 * came before it, so a repeated Hide does not restart the fade.
 */
#include "menus/tutorials/tutorial_layout_object.hpp"

#include "engine/ui/tweens.hpp"

namespace
{
constexpr float kFadeSeconds = 0.5f;
}

void TutorialLayoutObject::Show()
{
    _isShown = true;
    Object().SetActive(true);
    tween::Kill(*_canvasGroup); // a fade-out would switch the object off again
    _canvasGroup->alpha = 0.0f;
    tween::Fade(*_canvasGroup, 1.0f, kFadeSeconds);
}

void TutorialLayoutObject::Hide()
{
    if (!std::exchange(_isShown, false))
        return;
    tween::Kill(*_canvasGroup);
    tween::Fade(*_canvasGroup, 0.0f, kFadeSeconds).OwnedBy(*this).OnComplete([this] { Object().SetActive(false); });
}
