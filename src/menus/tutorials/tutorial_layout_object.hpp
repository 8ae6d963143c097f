#pragma once

#include "app/level_messages.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

// A hint over the level. It is inactive until shown, and again once it has faded out.
class TutorialLayoutObject : public Component
{
public:
    TutorialLayoutObjectID TutorialId() const { return _id; }

    virtual void Show();
    virtual void Hide();

    TutorialLayoutObjectID _id = TutorialLayoutObjectID::none;
    Ref<CanvasGroup> _canvasGroup;

private:
    bool _isShown = false;
};
