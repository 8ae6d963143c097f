/*
 * Cuts one half of the avocado slice by slice. A press picks the first unfinished slice, and
 * swipes from AvocadoObject then add to its progress, which sets the frame of that slice's
 * animation.
 */
#include "kobbits/avocado/avocado_part.hpp"

#include "app/haptics/continuous_haptics.hpp"
#include "core/input/input_module.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace
{
constexpr float kSlicesPerScreen = 6.0f; // of downward drag

bool IsDone(float progress)
{
    return progress >= 1.0f;
}
} // namespace

std::string AvocadoPart::SliceState(int slice)
{
    // Slices count from 0 but the animations from 1, so slice 0 plays "AvocadoSlice01".
    return fmt::format("AvocadoSlice0{0}", slice + 1);
}

void AvocadoPart::OnWake()
{
    _input = Modules::InputModule;
}

void AvocadoPart::ListenToTouches(bool active)
{
    if (!_input)
        return;
    if (active)
        _input->AddPointerListener(this, "AvocadoPart");
    else
        _input->RemovePointerListener(this, "AvocadoPart");
}

int AvocadoPart::SlicesCount() const
{
    return static_cast<int>(std::ranges::count_if(_states, IsDone));
}

void AvocadoPart::PointerDown(Vec2)
{
    isPress = true;
    // With two slices done this is 2, the index of the third.
    _state = SlicesCount(); // They are cut in order.
}

void AvocadoPart::Swipe(float swipe)
{
    // When all slices are done, _state can point past the last one, so this test must come before
    // the indexing.
    if (!isPress || IsSliced() || !_isSelected)
        return;
    // A sixth of the screen cuts one slice. _state is not advanced here, so the next slice needs a
    // new press.
    _states[_state] += swipe * kSlicesPerScreen;
    _animator->Play(SliceState(_state), 0, Clamp01(_states[_state]));
    ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
}
