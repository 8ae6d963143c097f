#pragma once

// What the primary pointer is over.
class Input1
{
public:
    static bool IsPointerOverUIElement();

    // A collider on the "UI" layer.
    static bool IsPointerOverBubble();

    // The mini-games ignore a press while this holds.
    static bool IsPointerOverGameplayUI() { return isSettingsOpen || IsPointerOverUIElement(); }

    // Kept by the settings popup.
    static inline bool isSettingsOpen = false;
};
