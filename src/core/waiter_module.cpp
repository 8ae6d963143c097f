/*
 * Runs delayed actions as routines on one shared instance, which ModuleInit must set before the
 * static calls are used.
 */
#include "core/waiter_module.hpp"

namespace
{
// Takes its arguments by value, since they must last through the wait.
Routine CallAfter(RefId owner, std::function<void()> onComplete, float seconds)
{
    co_await WaitSeconds(seconds);
    if (owner.IsAlive())
        onComplete();
}
} // namespace

void WaiterModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    instance = this;
}

void WaiterModule::WaitSeconds(const Referable& owner, std::function<void()> onComplete, float seconds)
{
    RunCoroutine(CallAfter(owner.Id(), std::move(onComplete), seconds));
}
