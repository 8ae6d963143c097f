#pragma once

#include "core/module.hpp"

// Hosts routines for plain objects, and waits that must outlast a scene.
class WaiterModule : public BaseMonoModule
{
public:
    void ModuleInit() override;

    // Scaled seconds. The action is skipped if its owner has gone by then.
    static void WaitSeconds(const Referable& owner, std::function<void()> onComplete, float seconds);

    static void RunCoroutine(Routine routine) { instance->StartRoutine(std::move(routine)); }

    static void StopCoroutines() { instance->StopAllRoutines(); }

private:
    static inline Ref<WaiterModule> instance;
};
