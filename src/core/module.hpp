// A module is a long-lived service kept in the registry. A controller is a part that its owner drives by hand.
// Each comes as a plain object and as a scene component. An override calls its base first.
#pragma once

#include "engine/scene/scene_object.hpp"

class IModule
{
public:
    virtual ~IModule() = default;

    std::string GetModuleId() const { return TypeName(typeid(*this)); }

    virtual void ModuleInit();

    virtual void ModuleUpdate() {}

    virtual void ModuleDestroy();
};

class IController
{
public:
    virtual ~IController() = default;

    virtual void ControllerInit();

    virtual void ControllerUpdate() {}

    virtual void ControllerDestroy();
};

class BaseModule : public Referable, public IModule
{};

class BaseMonoModule : public Component, public IModule
{};

class BaseController : public Referable, public IController
{};

class BaseMonoController : public Component, public IController
{};

// An object that is touched, updated while it is touched, and released.
class BaseMapObject : public BaseMonoController
{
public:
    virtual void TouchMapObject() {}

    virtual void UpdateMapObject() {}

    virtual void UntouchMapObject() {}
};
