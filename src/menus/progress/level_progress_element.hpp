/*
 * Declares a step of the progress strip and its possible states. The references are filled in by
 * the code that builds the step, and have to be set before any method uses them.
 */
#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/graphics.hpp"

enum class LevelProgressElementType
{
    Finished,
    Current,
    Next,
};

// One step of the strip.
class LevelProgressLayoutGroupElement : public Component
{
public:
    LevelProgressElementType Type() const { return _type; }

    void SetTypeInit(LevelProgressElementType type);
    void SetLevelSprite(TexturePtr sprite, bool showNewKobbitIndicator);
    void ChangeIconsState();
    void RunLoopAnimation();
    void TransitionToComplete();
    void TransitionToCurrent();
    void Punch();

    Ref<Image> _kobbitImage;
    Ref<SceneObject> _newKobbitIndicator;
    Ref<Rect> _transform;
    Ref<Image> _iconComplete;
    Ref<Image> _iconNext;
    Ref<Image> _iconCurrent;

private:
    void StopAnimations();

    LevelProgressElementType _type = LevelProgressElementType::Next;
    // The endless pulse, kept so that StopAnimations can end it before a transition.
    Sequence loopSequence;
};
