/*
 * Polls touches and keys and turns them into calls on registered listeners. Listeners come in
 * through AddOnce and are called through Tell, which walks a copy of the list. Pointer removals
 * are queued until the update's touches have been handed out, while swipe and keyboard removals
 * change the list at once. SwipeController also keeps a record per finger between updates, because
 * a swipe is measured from where the touch began.
 */
#include "core/input/input_controllers.hpp"

#include "core/logger.hpp"
#include "engine/console.hpp"
#include "engine/screen.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace
{
void LogListener(std::string_view what, std::string_view id)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_INPUT, fmt::format("{}. Listener id: {}", what, id));
}

// A listener that is already in the list keeps its place, and nothing is logged.
template <class T>
void AddOnce(std::vector<Ref<T>>& listeners, Ref<T> listener, std::string_view what, std::string_view id)
{
    if (std::ranges::count(listeners, listener) > 0)
        return;
    listeners.push_back(listener);
    LogListener(what, id);
}

// The list is taken by value, so a listener may add or remove others during its call. Each Ref is
// tested just before its turn, because an earlier listener may have destroyed it.
template <class T, class... Parameters, class... Arguments>
void Tell(std::vector<Ref<T>> listeners, void (T::*call)(Parameters...), Arguments... arguments)
{
    for (const Ref<T>& listener : listeners)
        if (listener)
            Guarded("an input listener", [&] { ((*listener).*call)(arguments...); });
}
} // namespace

void VirtualPointerController::ControllerUpdate()
{
    // This skips the removals below as well, so those asked for during a pause wait for the first
    // update after it.
    if (paused)
        return;
    for (const Touch& touch : input::Touches())
    {
        const auto call = touch.phase == TouchPhase::Began   ? &IPointerListener::PointerDown
                          : touch.phase == TouchPhase::Ended ? &IPointerListener::PointerUp
                                                             : &IPointerListener::PointerStay;
        // The reversed copy puts the newest first. It is made anew for each touch, so a listener
        // added during the first touch already hears the second.
        Tell({listeners.rbegin(), listeners.rend()}, call, touch.position);
    }
    for (const auto& [listener, id] : std::exchange(forRemoveList, {}))
        if (std::erase(listeners, listener) > 0)
            LogListener("Pointer listener removed", id);
    std::erase_if(listeners, [](const Ref<IPointerListener>& listener) { return !listener; });
}

void VirtualPointerController::AddPointerEventListener(Ref<IPointerListener> listener, std::string_view listenerId)
{
    AddOnce(listeners, listener, "Pointer listener added", listenerId);
}

void VirtualPointerController::RemovePointerListener(Ref<IPointerListener> listener, std::string_view listenerId)
{
    // The id is kept as a string of its own, since the viewed text may be gone when the removal is
    // logged.
    forRemoveList.emplace_back(listener, listenerId);
}

int VirtualPointerController::ListenerCount() const
{
    // Dead listeners stay in the list until an unpaused update ends, so they are left out here.
    return static_cast<int>(std::ranges::count_if(listeners, [](const auto& listener) { return bool(listener); }));
}

void SwipeController::ControllerInit()
{
    // Makes both ranges the same distance in pixels. At 1080 by 1920 this gives 0.06 * 0.5625 =
    // 0.03375, and 0.03375 * 1920 = 64.8 = 0.06 * 1080. The field is scaled in place, so a second
    // call would scale it again.
    heightSwipeRange *= screen::Width() / screen::Height();
    VirtualInputController::ControllerInit();
}

void SwipeController::ControllerUpdate()
{
    if (listeners.empty())
        return;
    for (const Touch& touch : input::Touches())
    {
        const auto known = fingers.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began)
        {
            fingers[touch.fingerId] = {true, touch.position, touch.position};
            Tell(listeners, &ISwipeListener::OnSwipeInit, touch.position);
        }
        else if (known != fingers.end() && touch.phase == TouchPhase::Ended)
        {
            // The release carries a zero direction even after a swipe. Range is not tested on this
            // last touch.
            Tell(listeners, &ISwipeListener::OnSwipeRelease, known->second.startPosition, Vec2{});
            fingers.erase(known);
        }
        else if (known != fingers.end() && known->second.detectingSwipe)
            DetectSwipe(known->second, touch);
    }
}

void SwipeController::DetectSwipe(Finger& finger, const Touch& touch)
{
    finger.currentPosition = touch.position;
    const Vec2 moved = touch.position - finger.startPosition;
    // Sideways wins when both ranges are passed: with a range of 60 pixels, a move of (70, 200) is
    // reported as (1, 0).
    const bool isSideways = std::abs(moved.x) > widthSwipeRange * screen::Width();
    if (!isSideways && std::abs(moved.y) <= heightSwipeRange * screen::Height())
        return;
    Tell(listeners, &ISwipeListener::OnSwipe, finger.startPosition,
         isSideways ? Vec2{Sign(moved.x), 0.0f} : Vec2{0.0f, Sign(moved.y)});
    // The record itself stays, so that the release is still reported.
    finger.detectingSwipe = false;
}

void SwipeController::AddSwipeListener(Ref<ISwipeListener> listener, std::string_view id)
{
    AddOnce(listeners, listener, "Swipe listener added", id);
}

void SwipeController::RemoveSwipeListener(Ref<ISwipeListener> listener, std::string_view id)
{
    // A dispatch already under way works on its own copy and may still call this listener.
    std::erase(listeners, listener);
    LogListener("Swipe listener removed", id);
}

void VirtualKeyboardController::ControllerInit()
{
    VirtualInputController::ControllerInit();
    buttonsController.ControllerInit();
}

void VirtualKeyboardController::ControllerUpdate()
{
    // Matched by index with GetButtonsId, so both must keep the same order: Cancel, Retry, Submit.
    constexpr Key kKeyOfButton[] = {Key::Backspace, Key::R, Key::Enter};
    const auto buttonsId = ModuleButtonsController::GetButtonsId();
    for (std::size_t i = 0; i < buttonsId.size(); ++i)
        if (input::WasKeyPressed(kKeyOfButton[i]))
            Tell(kbListeners, &IKeyboardListener::ButtonDown, buttonsId[i]);
    if (input::WasKeyPressed(Key::Escape))
        Tell(kbListeners, &IKeyboardListener::ButtonDown, ModuleButtonsController::BUTTON_CANCEL);
    // Sent on each update, not only on a change: 1 for right, -1 for left, 0 for neither or both.
    Tell(kbListeners, &IKeyboardListener::ValueButtonDown, "Horizontal",
         float(input::IsKeyHeld(Key::Right) - input::IsKeyHeld(Key::Left)));
}

void VirtualKeyboardController::AddKeyboardListener(Ref<IKeyboardListener> listener, std::string_view listenerId)
{
    AddOnce(kbListeners, listener, "Keyboard listener added", listenerId);
}

void VirtualKeyboardController::RemoveKeyboardListener(Ref<IKeyboardListener> listener, std::string_view listenerId)
{
    if (std::erase(kbListeners, listener) > 0)
        LogListener("Keyboard listener removed", listenerId);
}
