// The gestures that the HUD teaches. A hand and its waypoints share a parent; the waypoints are read by Show.
#pragma once

#include "menus/tutorials/tutorial_layout_object.hpp"

// A hand that repeats one gesture. It hovers at a larger scale, and presses at scale 1.
class TutorialHand : public TutorialLayoutObject
{
public:
    static constexpr float kHoverScale = 1.2f;

    void Hide() override;

    Ref<SceneObject> _hand;

protected:
    // Ends the running loop, and has the hand hover there.
    void ResetHand(Vec3 start);

    // An empty, endless sequence in place of the running one.
    Sequence NewLoop();

    Tween Press(float seconds) const { return tween::Scale(*_hand, 1.0f, seconds); }

    Tween Lift(float seconds) const { return tween::Scale(*_hand, kHoverScale, seconds); }

    Tween MoveTo(const SceneObject& point, float seconds) const;

private:
    Sequence _tutorialSequence;
};

class TutorialSwipe : public TutorialHand
{
public:
    void Show() override;

    Ref<SceneObject> _wpStart;
    Ref<SceneObject> _wpEnd;
};

class TutorDoubleSwipe : public TutorialLayoutObject
{
public:
    void Show() override;
    void Hide() override;

    std::vector<Ref<TutorialSwipe>> _tutorials;
};

class TutorialHold : public TutorialHand
{
public:
    void Show() override;
};

// Rubs back and forth.
class TutorialPainting : public TutorialHand
{
public:
    void Show() override;

    Ref<SceneObject> _wpStart;
    Ref<SceneObject> _wpEnd;
};

class TutorialPathSwipe : public TutorialHand
{
public:
    void Show() override;

    std::vector<Ref<SceneObject>> _path; // at least one point
    float _lenght = 2.0f;                // seconds along the path
};

// Knocks twice, and then pulls.
class TutorGetSeed : public TutorialHand
{
public:
    void Show() override;

    Ref<Image> _handImage;
    Ref<SceneObject> _wpStart;
    Ref<SceneObject> _wpEnd;

private:
    void StartLoop();

    Tween _intro;
};
