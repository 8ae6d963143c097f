#pragma once

#include "core/input/input_controllers.hpp"
#include "core/modules.hpp"

// Hands each frame's touches to the listeners.
class InputModule : public BaseModule
{
public:
    void ModuleInit() override;
    void ModuleUpdate() override;

    // Pauses the pointer listeners only: polling, buttons and presses on colliders go on.
    void SetPauseState(bool pauseState) { virtualPointerController.SetPauseState(pauseState); }

    void AddPointerListener(Ref<IPointerListener> listener, std::string_view id)
    {
        virtualPointerController.AddPointerEventListener(listener, id);
    }

    void RemovePointerListener(Ref<IPointerListener> listener, std::string_view id)
    {
        virtualPointerController.RemovePointerListener(listener, id);
    }

    int PointerListenerCount() const { return virtualPointerController.ListenerCount(); }

    void AddSwipeListener(Ref<ISwipeListener> listener, std::string_view id)
    {
        swipeController.AddSwipeListener(listener, id);
    }

    void RemoveSwipeListener(Ref<ISwipeListener> listener, std::string_view id)
    {
        swipeController.RemoveSwipeListener(listener, id);
    }

    // A touch game starts no keyboard dispatcher, so these do nothing.
    void AddKeyboarListener(Ref<IKeyboardListener>, std::string_view) {}

    void RemoveKeyboardListener(Ref<IKeyboardListener>, std::string_view) {}

private:
    VirtualPointerController virtualPointerController;
    SwipeController swipeController;
};
