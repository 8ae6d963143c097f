// The components that chunks and their kobbits are marked with.
#pragma once

#include "app/kobbit_type.hpp"
#include "core/module.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/scene/template.hpp"
#include "slicer/slice_kobbit.hpp"

// Where a kobbit goes. It is a direct child of its chunk.
class KobbitPlaceholder : public Component
{
public:
    enum class Size
    {
        Small,
        Medium,
        Big,
    };

    Size kobbitSize = Size::Medium;
    KobbitType kobbitType = KOBBIT_UNDEFINED; // any of the level's pool
};

struct SliceKobbitTemplate
{
    KobbitType kobbitType;
    Template<SliceKobbit> build;
};

// Ends the run when the body touches its object's collider.
class SliceFinishObject : public BaseMonoController
{
public:
    void SendCompleteEvent() const;

    bool isObstacle = false;
    bool lastStep = false; // false on a springboard
};

// A bystander that plays its "Startled" state when something bumps into it.
class RunningKobbit : public Component, public ContactListener
{
    void OnContactBegin(Collider&) override;
};
