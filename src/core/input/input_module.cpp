/*
 * Starts and updates the pointer dispatcher before the swipe dispatcher, so pointer listeners hear
 * a touch first.
 */
#include "core/input/input_module.hpp"

void InputModule::ModuleInit()
{
    BaseModule::ModuleInit();
    virtualPointerController.ControllerInit();
    swipeController.ControllerInit();
}

void InputModule::ModuleUpdate()
{
    virtualPointerController.ControllerUpdate();
    swipeController.ControllerUpdate();
}
