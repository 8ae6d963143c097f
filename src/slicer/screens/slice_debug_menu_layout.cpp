/*
 * Runs a panel of sliders and buttons that tune the game while it plays. Some sliders write
 * straight into SliceGameVariables, and those for camera, colours and saw also send a message so
 * that subscribers can react. Two only fill a field for a later click: the level for the load
 * button, the physics step for closing the panel. Time scale and physics step belong to the whole
 * game, so opening, closing and destroying each set both.
 */
#include "slicer/screens/slice_debug_menu_layout.hpp"

#include "app/slice_game_variables.hpp"
#include "core/game_state_events.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "slicer/current_run.hpp"
#include "slicer/slice_messages.hpp"

#include <fmt/core.h>

void SliceDebugMenuLayout::LayoutInit()
{
    BaseLayout::LayoutInit();
    _debugPanel->SetActive(false);
    _openCloseButton->SetInteractable(false);
}

void SliceDebugMenuLayout::ControllerDestroy()
{
    BaseLayout::ControllerDestroy();
    // A layout destroyed with its panel open would otherwise leave the game crawling. This also
    // drops a step picked on the slider.
    frame::SetTimeScale(1.0f);
    frame::SetPhysicsStep(0.02f);
}

void SliceDebugMenuLayout::OnClickOpenClosePanel()
{
    const bool opens = !_debugPanel->IsActiveSelf();
    _debugPanel->SetActive(opens);
    frame::SetTimeScale(opens ? 0.01f : 1.0f);
    // Read only on opening, before the line below shrinks the step from 0.02 to 0.02 * 0.01 =
    // 0.0002. Reading it on closing too would fetch that tiny step and lose the slider's value.
    if (opens)
        _fixedDeltaTime = frame::PhysicsStep();
    frame::SetPhysicsStep(_fixedDeltaTime * frame::TimeScale());
}

void SliceDebugMenuLayout::OnClickLoadLevelButton() const
{
    current_run::Levels().SetCurrentLevel(_debugUserLevel);
    GameStateEvents::SendReloadStateEvent();
}

std::string SliceDebugMenuLayout::OnSwitchLevelNum(float value)
{
    // Levels count from 0 and the caption from 1: a slider at 4 picks index 4 and shows 5.
    _debugUserLevel = RoundToInt(value);
    const LevelInfo* level = current_run::Levels().GetLevel(_debugUserLevel);
    return fmt::format("Level Num: {0}\n{1}", _debugUserLevel + 1, level ? ToString(level->Kobbit) : "NULL");
}

std::string SliceDebugMenuLayout::OnSwitchCameraMode(float value)
{
    // The inner assignment stores the rounded number and also fills the message, so the two agree.
    Messenger::Send(SliceCameraModeMessage{SliceGameVariables::CameraModeNum = RoundToInt(value)});
    return fmt::format("Camera Mode: {0}", SliceGameVariables::CameraModeNum + 1);
}

std::string SliceDebugMenuLayout::OnSwitchColorScheme(float value)
{
    Messenger::Send(SliceChangeColorSchemeMessage{SliceGameVariables::ColorSchemeNum = RoundToInt(value)});
    return fmt::format("Color Scheme Num: {0}", SliceGameVariables::ColorSchemeNum + 1);
}

std::string SliceDebugMenuLayout::OnChangeSawMode(float value)
{
    Messenger::Send(SliceSawModeMessage{SliceGameVariables::SawModeNum = RoundToInt(value)});
    return fmt::format("sawMode: {0}", SliceGameVariables::SawModeNum);
}

std::string SliceDebugMenuLayout::OnChangeFixedTimeStep(float value)
{
    return fmt::format("fixedTimeStep = {0}", _fixedDeltaTime = value);
}

std::string SliceDebugMenuLayout::OnChangeScaleDownDelay(float value)
{
    return fmt::format("scaleDownDelay: {0}", SliceGameVariables::RollerScaleDownDelay = value);
}

std::string SliceDebugMenuLayout::OnChangeScaleUpStep(float value)
{
    return fmt::format("scaleUpStep: {0}", SliceGameVariables::RollerScaleUpStep = value);
}

std::string SliceDebugMenuLayout::OnChangeScaleDownSpeed(float value)
{
    return fmt::format("scaleDownSpeed: {0}", SliceGameVariables::RollerScaleDownSpeed = value);
}
