#pragma once

#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

// A hand in the world that taps on one spot.
class SliceTutorHand : public Component
{
public:
    void Show(Vec3 position, float delay);

    // Destroys the object once it has faded.
    void Hide();

    Ref<SceneObject> _tutorHandPivot;
    Ref<SpriteRenderer> _tutorHandSprite;

private:
    void StartTapping();

    Sequence _sequence;
    bool _isLeaving = false;
};
