#pragma once

#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

#include <array>
#include <span>

// One six-sided slice. Its origin is the middle of the whole stack.
class PineappleSliceObject : public Component
{
public:
    static constexpr int kSides = 6;
    static constexpr float kSideAngle = 360.0f / kSides;
    using Faces = std::array<Ref<MeshRenderer>, kSides>;

    const Faces& RendererTop() const { return rendererTop; }

    const Faces& RendererBottom() const { return rendererBottom; }

    bool IsIntroFinish() const { return _isCompleteIntroPosition && _isCompleteIntroRotate; }

    // The k-th place of either list gets the k-th material.
    void InitPlaces(std::span<const int> placesTop, std::span<const int> placesBottom,
                    std::span<const MaterialPtr> placesMaterials);

    void Intro(int ind, Vec3 targetPos, int sideRot) { StartRoutine(Co_Intro(ind, targetPos, sideRot)); }

    // Turns it by that share of a whole turn.
    void Swipe(float swipeX);

    // Snaps to the nearest side, and returns it.
    int AutoSwipe();
    int GetSide() const;

    void Complete(float timeEnd); // closes up
    void Complete2();             // and spins

    Faces rendererTop, rendererBottom; // entry k of both lies in the same direction

private:
    Routine Co_Intro(int ind, Vec3 targetPos, int sideRot);
    Tween TurnTo(int side, float seconds);

    int _index = 0;
    float _angleY = 0.0f;
    bool _isCompleteIntroPosition = false;
    bool _isCompleteIntroRotate = false;
    int _lastSide = -1;
    Tween _tweenRotation, _tweenPosition;
};

// On a collider: the slice that a touch there turns.
class PineappleSliceTrigger : public Component
{
public:
    Ref<PineappleSliceObject> PineappleSlice() const { return pineappleSlice; }

    Ref<PineappleSliceObject> pineappleSlice;
};
