/*
 * Forwards a component's requests to the scheduler and the life cycle, with the component itself
 * as host.
 */
#include "engine/scene/component.hpp"

#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle_internal.hpp"

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // Without an object only the flag is kept.
    if (_object)
        LifeCycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_dying || !_object->IsActive())
        return {};
    // Tells LifeCycle that there may be routines to stop, which spares other components the
    // search.
    _hostsRoutines = true;
    return routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    routines::StopAll(*this);
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> action)
{
    routines::CallLater(*this, name, seconds, std::move(action));
}

void Component::CancelCalls(std::string_view name)
{
    routines::CancelCalls(*this, name);
}

void Component::CancelCalls()
{
    routines::CancelCalls(*this, std::nullopt);
}
