#pragma once

#include "app/level_messages.hpp"
#include "core/layouts/base_layout.hpp"

#include <deque>

// A word of praise that pops up and rises, never one of the last three.
class StageComplementLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;
    void OnTransitionIn() override;

    void OnMessage(const StageComplementMessage& message);

    Ref<Text> _complementText;
    std::vector<std::string> _complements; // at least four different ones

private:
    std::string PickComplement() const;
    void Praise();

    static inline std::deque<std::string> _lastComplements;
    Vec2 _startPos; // from its anchor, so that it holds when the window is resized
    Sequence _sequence;
};
