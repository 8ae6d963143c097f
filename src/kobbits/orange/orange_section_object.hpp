#pragma once

#include "engine/math/curve.hpp"
#include "engine/render/renderer.hpp"

// One segment of the orange, which folds outward about a hinge at its foot.
class OrangeSectionObject : public Component
{
public:
    void Init(int side);

    // Both are ignored once the section has been opened for good.
    void Open(float progress);
    void OpenEnd();

    // Waves from that phase on, for ever.
    void Complete(float startTime);

    void PlayIdle() { timeIdle = 0.0f; } // one wiggle

    void StopIdle() { timeIdle = 1.0f; }

    Ref<SceneObject> pivot;
    Curve openAnimation;     // from the progress to a share of a right angle
    Curve openIdleAnimation; // degrees, over one second
    Curve completeAnimation; // one wave
    Ref<SceneObject> splashParticles;
    Ref<SpriteRenderer> smileSpriteRenderer;
    MaterialPtr smileSprite, happySprite;
    int Side = 0;

private:
    Routine Co_PlayIdle();
    Routine Co_Open();
    Routine Co_OpenEnd();
    Routine Co_Complete(float startTime);

    float openProgress = 0.0f;
    float timeIdle = 1.0f;
    bool _isComplete = false;
};

// Leads from a part of a section's model back to the section.
class OrangeSectionListener : public Component
{
public:
    Ref<OrangeSectionObject> Section() const { return section; }

    Ref<OrangeSectionObject> section;
};
