// Positions are screen pixels.
#pragma once

#include "engine/math/math.hpp"

#include <string_view>

class IPointerListener
{
public:
    virtual void PointerDown(Vec2 position) = 0;
    // VirtualPointerController sends this for any phase other than Began and Ended.
    virtual void PointerStay(Vec2 position) = 0;
    virtual void PointerUp(Vec2 position) = 0;

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface, only through
    // its own type.
    ~IPointerListener() = default;
};

class ISwipeListener
{
public:
    virtual void OnSwipeInit(Vec2 initialPosition) = 0;
    virtual void OnSwipe(Vec2 initialPosition, Vec2 swipeDirection) = 0;
    // SwipeController passes a zero direction here, so a listener that needs the direction must
    // keep it from OnSwipe.
    virtual void OnSwipeRelease(Vec2 initialPosition, Vec2 swipeDirection) = 0;

protected:
    ~ISwipeListener() = default;
};

class IKeyboardListener
{
public:
    virtual void ButtonDown(std::string_view buttonName) = 0;
    virtual void ValueButtonDown(std::string_view buttonName, float buttonValue) = 0;

protected:
    ~IKeyboardListener() = default;
};
