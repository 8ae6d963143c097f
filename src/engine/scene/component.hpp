#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/ref.hpp"

#include <functional>
#include <string_view>

class SceneObject;

// A behaviour or a property of a scene object; made with SceneObject::Add. Object() is not yet set in a constructor.
class Component : public Referable
{
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }

    void SetEnabled(bool enabled);

    // Enabled, on an object that is active in the scene: the time between OnEnable and OnDisable.
    bool IsLive() const { return _live; }

    // Runs the routine to its first wait, now. It ends when the object is deactivated or destroyed; on an inactive
    // object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls stack, run on inactive objects too, and die with the component. The name must be a literal.
    void CallLater(std::string_view name, float seconds, std::function<void()> action);
    void CancelCalls(std::string_view name);
    void CancelCalls();

protected:
    virtual void OnAttach() {} // as soon as it has its object, active or not; for the engine's own components

    virtual void OnWake() {} // once, when the object first becomes active, even if the component is disabled

    virtual void OnEnable() {}

    virtual void OnStart() {} // once, before the first update

    virtual void OnDisable() {}

    virtual void OnDestroy() {} // only after OnWake

    // The object's own or an ancestor's pose, parent or layer changed. Only for components that called WatchObject,
    // and at least once between two reads of the pose: make a note here, and do the work later.
    virtual void OnObjectChanged() {}

    void WatchObject() { _watches = true; }

private:
    friend class SceneObject;
    friend class LifeCycle;

    // A component that leaves one of these alone drops out of that pass.
    virtual void OnUpdate() { _updates = false; }

    virtual void OnLateUpdate() { _lateUpdates = false; }

    SceneObject* _object = nullptr;
    std::uint64_t _birthOrder = 0;
    bool _enabled = true;
    bool _live = false;
    bool _awake = false;
    bool _started = false;
    bool _dying = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _watches = false;
    bool _hostsRoutines = false;
};
