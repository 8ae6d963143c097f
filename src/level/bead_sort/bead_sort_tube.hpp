#pragma once

#include "engine/event.hpp"
#include "engine/physics/collider.hpp"
#include "level/base_fruit.hpp"
#include "level/bead_sort/bead_sort_fruit.hpp"

// Follows the finger, sucks up beads of the selected kind while it is down, and drops them when it lifts. Its origin
// is at its top.
class BeadSortTube : public Component, public TriggerListener
{
public:
    // The limits of its local x and z.
    struct Border
    {
        Vec2 min, max;
    };

    void OnPointerDown();
    void OnPointerUp();

    // Drops whatever it holds.
    void ChangeType(KobbitType type);
    void FruitRelease(BeadSortFruit& fruit);

    KobbitType CurrentType() const { return _currentType; }

    const SceneObject& Magnit() const { return *_magnit; }

    const SceneObject& TubeEnd() const { return *_tubeEnd; }

    float Radius() const { return _radius; }

    Event<> OnTypeChange; // after every release too
    float Sensitivity = 1.0f;

    Ref<BeadSortController> _controller;
    std::vector<Ref<BaseFruit>> _fruitsCap;
    Ref<SceneObject> _magnit, _tubeEnd; // siblings
    Ref<Collider> _collider;            // the suction trigger
    Border _border;
    float _radius = 0.0f;
    Ref<MeshRenderer> _mesh; // on the object of the walls; its second material takes the selected colour
    Ref<SceneObject> _fruitParent;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 GetMousePosInPlane() const;
    void FollowFinger();
    void KeepHeldBeads();
    void MoveMagnit(Vec3 to);

    KobbitType _currentType = KOBBIT_UNDEFINED;
    Vec3 _lastPos;
    bool _isPressed = false;
    std::vector<Ref<BeadSortFruit>> _magnitingFruit;
    Tween _tween;
    Vec3 _startMagnitPos;
    float _soundTimer = 0.0f;
};

// A trigger that shrinks the beads inside the tube.
class BeadSortTubeGrabber : public Component, public TriggerListener
{
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
