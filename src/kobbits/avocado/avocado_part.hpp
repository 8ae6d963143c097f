#pragma once

#include "core/input/listeners.hpp"
#include "engine/animation/animator.hpp"

#include <array>

class InputModule;

// Half an avocado. Each press picks its next slice, which the swipes handed to it then cut.
class AvocadoPart : public Component, public IPointerListener
{
public:
    static constexpr int TotalSlicesCount = 5;

    // The animator state of a slice, counted from 0.
    static std::string SliceState(int slice);

    void ListenToTouches(bool active);

    void StartSlicing() { _isSelected = true; }

    bool IsSelected() const { return _isSelected; }

    int SlicesCount() const;

    bool IsSliced() const { return SlicesCount() == TotalSlicesCount; }

    void Swipe(float swipe); // downward, in screen heights

    void PlayVictory() { _animator->Play("AvocadoVictory"); }

    void PointerDown(Vec2) override;

    void PointerStay(Vec2) override {}

    void PointerUp(Vec2) override { isPress = false; }

    Ref<Animator> _animator;

private:
    void OnWake() override;

    void OnStart() override { _animator->Play("Idle"); }

    void OnDestroy() override { ListenToTouches(false); }

    Ref<InputModule> _input;
    bool _isSelected = false;
    std::array<float, TotalSlicesCount> _states{}; // each slice's progress; it is done from 1 on
    int _state = 0;                                // the slice picked by the last press
    bool isPress = false;
};
