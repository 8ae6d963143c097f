// The three dispatchers of the input module. A listener's id is only for the log; one that has died is skipped.
#pragma once

#include "core/input/listeners.hpp"
#include "core/module.hpp"
#include "engine/input/input.hpp"

#include <map>

class VirtualInputController : public BaseController
{
public:
    void PauseInputController() { IsActive = false; }

    void ResumeInputController() { IsActive = true; }

    bool IsActive = true;
};

// Calls the newest listener first.
class VirtualPointerController : public VirtualInputController
{
public:
    void ControllerUpdate() override;

    void AddPointerEventListener(Ref<IPointerListener> listener, std::string_view listenerId);

    // Takes effect after the next dispatch, so a listener may ask for it from inside its own call.
    void RemovePointerListener(Ref<IPointerListener> listener, std::string_view listenerId);

    void SetPauseState(bool pauseState) { paused = pauseState; }

    int ListenerCount() const;

private:
    std::vector<Ref<IPointerListener>> listeners;
    std::vector<std::pair<Ref<IPointerListener>, std::string>> forRemoveList;
    bool paused = false;
};

// One touch gives at most one swipe.
class SwipeController : public VirtualInputController
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;

    void AddSwipeListener(Ref<ISwipeListener> listener, std::string_view id);
    void RemoveSwipeListener(Ref<ISwipeListener> listener, std::string_view id);

private:
    struct Finger
    {
        bool detectingSwipe;
        Vec2 startPosition;
        Vec2 currentPosition;
    };

    void DetectSwipe(Finger& finger, const Touch& touch);

    std::vector<Ref<ISwipeListener>> listeners;
    std::map<int, Finger> fingers;
    float widthSwipeRange = 0.06f;
    float heightSwipeRange = 0.06f;
};

class ModuleButtonsController : public BaseController
{
public:
    static constexpr std::string_view BUTTON_CANCEL = "Cancel";
    static constexpr std::string_view BUTTON_RETRY = "Retry";
    static constexpr std::string_view BUTTON_SUBMIT = "Submit";

    static auto GetButtonsId() { return std::array{BUTTON_CANCEL, BUTTON_RETRY, BUTTON_SUBMIT}; }
};

class VirtualKeyboardController : public VirtualInputController
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;

    void AddKeyboardListener(Ref<IKeyboardListener> listener, std::string_view listenerId);
    void RemoveKeyboardListener(Ref<IKeyboardListener> listener, std::string_view listenerId);

private:
    std::vector<Ref<IKeyboardListener>> kbListeners;
    ModuleButtonsController buttonsController;
};
