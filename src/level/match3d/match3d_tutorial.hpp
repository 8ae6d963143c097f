#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

// A hand that travels from a fruit to its plate, over and over, until it is switched off or the fruit is gone.
class Match3dTutorial : public Component
{
public:
    // Does nothing while the hint is showing.
    void StartTutorial(SceneObject& wp1, SceneObject& wp2);
    void DisableTutorial();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Rect> _hand;

private:
    void OnUpdate() override;
    void StartSequence();
    Tween Glide(Vec2 to, float seconds);

    Ref<SceneObject> _from, _to;
    Sequence _sequence;
    bool _isTutorialShowed = false;
};
