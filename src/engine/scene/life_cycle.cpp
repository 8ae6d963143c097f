/*
 * Turns changed flags and destruction requests into component callbacks, and frees what is
 * destroyed. UpdateFlags first settles a whole subtree and collects the affected components, then
 * Apply runs their callbacks. A component that goes live for the first time waits in a queue until
 * RunStarts puts it into the update lists, ordered by birth. Destroy only queues a request, which
 * the destruction pass carries out, so game code never loses an object in the middle of a call.
 * The lists hold Refs, which read as empty once their target is gone.
 */
#include "engine/scene/life_cycle.hpp"

#include "engine/console.hpp"
#include "engine/frame.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/life_cycle_internal.hpp"

#include <algorithm>

namespace
{
struct Destruction
{
    Ref<SceneObject> object; // one of the two
    Ref<Component> component;
    float delay;
};

std::vector<Ref<Component>> waitingToStart;
std::vector<Ref<Component>> updating; // oldest first
std::vector<Ref<Component>> lateUpdating;
std::vector<Destruction> destructions;
std::vector<std::function<void()>> endOfFrameActions;
std::vector<SceneObject*>* heldRoots = nullptr; // set while a scene is being built
int objectCount = 0;

// Destroying may ask for more of it, so this goes on until nothing is due.
void RunDueDestructions()
{
    for (bool busy = true; busy;)
    {
        // Due entries are copied out first, because the callbacks below may add to destructions.
        std::vector<Destruction> due;
        std::erase_if(destructions, [&](const Destruction& entry) {
            if (entry.delay <= 0.0f)
                due.push_back(entry);
            return entry.delay <= 0.0f || (!entry.object && !entry.component);
        });
        for (const Destruction& entry : due)
        {
            // Tested again, since an earlier entry of this round may have destroyed the target, as
            // when a parent and its child are both due.
            if (entry.object)
                LifeCycle::DestroyNow({entry.object});
            else if (entry.component)
                LifeCycle::DestroyNow(*entry.component);
        }
        // Taken out before running, so that an action added by another action runs in the next
        // round.
        const auto actions = std::exchange(endOfFrameActions, {});
        for (const auto& action : actions)
            Guarded("the end of the frame", action);
        busy = !due.empty() || !actions.empty();
    }
    routines::Sweep();
}

// Teardown may create objects, which go too.
void DestroyRoots(bool persistentToo)
{
    for (;;)
    {
        std::vector<Ref<SceneObject>> doomed;
        for (SceneObject* root : SceneObject::Roots())
            if (persistentToo || !root->IsPersistent())
                doomed.emplace_back(root);
        if (doomed.empty())
            return;
        LifeCycle::DestroyNow(doomed);
        RunDueDestructions();
    }
}
} // namespace

SceneObject& LifeCycle::Create(std::string name, SceneObject* parent, bool held)
{
    auto* object = new SceneObject(std::move(name), parent);
    ++objectCount;
    if (!held && !parent && heldRoots)
    {
        held = true;
        heldRoots->push_back(object);
    }
    object->_held = held;
    // Set directly, with no callbacks. Under a held or inactive parent the object starts inactive
    // as well.
    object->_activeInScene = !held && (!parent || parent->_activeInScene);
    return *object;
}

void LifeCycle::Release(std::span<SceneObject* const> objects)
{
    // One set of changes for all the objects: the first callback already finds every one of them
    // active.
    Changes changes;
    for (SceneObject* object : objects)
    {
        object->_held = false;
        UpdateFlags(*object, changes);
    }
    Apply(changes);
}

void LifeCycle::Refresh(SceneObject& object)
{
    Changes changes;
    UpdateFlags(object, changes);
    Apply(changes);
}

// All flags change before any callback runs, so that a callback sees its whole subtree in the new state.
void LifeCycle::UpdateFlags(SceneObject& object, Changes& changes)
{
    const bool active = object._activeSelf && !object._held && (!object._parent || object._parent->_activeInScene);
    // Children depend on this result and on their own flags, so if it has not changed, the subtree
    // below has not either.
    if (active == object._activeInScene)
        return;
    object._activeInScene = active;
    for (const auto& component : object._components)
    {
        (active ? changes.activated : changes.deactivated).push_back(component.get());
        // Stopped before OnDisable is called, and StartRoutine refuses new ones because the object
        // already reads as inactive.
        if (!active && std::exchange(component->_hostsRoutines, false))
            routines::StopAll(*component);
    }
    for (SceneObject* child : object._children)
        UpdateFlags(*child, changes);
}

// Every OnWake of the batch comes before the first OnEnable of the newly activated components.
// Each step looks at the current flags again, so if a callback has undone the change, the later
// steps do nothing for that component.
void LifeCycle::Apply(const Changes& changes)
{
    for (Component* component : changes.deactivated)
        Refresh(*component);
    for (Component* component : changes.activated)
        Wake(*component);
    for (Component* component : changes.activated)
        Refresh(*component);
}

void LifeCycle::Wake(Component& component)
{
    if (component._awake || component._dying || !component.Object().IsActive())
        return;
    // Set before the call, so that a callback which leads back here cannot wake the component
    // twice.
    component._awake = true;
    Call(component, &Component::OnWake);
}

void LifeCycle::Refresh(Component& component)
{
    // Comes first so that OnWake precedes OnEnable; a disabled component on an active object is
    // woken too.
    Wake(component);
    const bool live = component._enabled && !component._dying && component.Object().IsActive();
    if (live == component._live)
        return;
    // Stored before the callback, which may itself call SetEnabled and return here.
    component._live = live;
    // Switching off and on again before the start queues a component twice; RunStarts skips the
    // second entry by its _started flag.
    if (live && !component._started)
        waitingToStart.emplace_back(component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void LifeCycle::Call(Component& component, void (Component::*callback)())
{
    try
    {
        (component.*callback)();
    }
    catch (...)
    {
        console::ReportException(TypeName(typeid(component)));
    }
}

void LifeCycle::RunStarts()
{
    // A start may activate other components; they start in the same pass.
    for (std::size_t i = 0; i < waitingToStart.size(); ++i)
    {
        Component* component = waitingToStart[i].Get();
        // The exchange must stay last: a component that is not live now keeps _started false, and
        // is queued again when it is next enabled.
        if (!component || !component->_live || std::exchange(component->_started, true))
            continue;
        for (auto* list : {&updating, &lateUpdating})
        {
            // Searches from the back for the nearest older component and inserts behind it. With
            // birth orders 3, 5, 9 in the list, 7 finds 5 and goes in before 9; if none is older,
            // it goes to the front.
            const auto older = std::find_if(list->rbegin(), list->rend(), [&](const Ref<Component>& other) {
                return other && other->_birthOrder < component->_birthOrder;
            });
            list->emplace(older.base(), component);
        }
        Call(*component, &Component::OnStart);
    }
    waitingToStart.clear();
}

void LifeCycle::RunPass(std::vector<Ref<Component>>& list, bool Component::*wanted, void (Component::*callback)())
{
    for (const Ref<Component>& entry : list) // only RunStarts adds to it
        if (entry && entry->_live)
            Call(*entry, callback);
    // Drops destroyed components and those whose callback was the empty default, which clears the
    // flag on its first call. Disabled ones stay and keep their place.
    std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !((*entry).*wanted); });
}

void LifeCycle::RunUpdates()
{
    RunPass(updating, &Component::_updates, &Component::OnUpdate);
}

void LifeCycle::RunLateUpdates()
{
    RunPass(lateUpdating, &Component::_lateUpdates, &Component::OnLateUpdate);
}

void LifeCycle::Retire(Component& component)
{
    // Teardown can reach a component more than once, through DestroyNow and again through Free;
    // only the first time counts.
    if (std::exchange(component._dying, true))
        return;
    // With _dying set this can only switch the component off, so OnDisable runs before OnDestroy
    // if it was live.
    Refresh(component);
    if (component._awake)
        Call(component, &Component::OnDestroy);
    // Needed when a component goes alone and its object stays active, as UpdateFlags has not
    // stopped its routines then.
    if (component._hostsRoutines)
        routines::StopAll(component);
}

// Every callback runs before anything is freed, so teardown code may still use its neighbours.
void LifeCycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects)
{
    Changes changes;
    std::vector<Component*> components;
    for (const Ref<SceneObject>& object : objects)
    {
        // Holding the object makes its whole subtree inactive, whatever the objects' own flags
        // say.
        object->_held = true;
        UpdateFlags(*object, changes);
        object->Visit(Search::All, [&](SceneObject& doomed) {
            doomed._dying = true;
            for (const auto& component : doomed._components)
                components.push_back(component.get());
        });
    }
    Apply(changes);
    for (Component* component : components)
        Retire(*component);
    for (const Ref<SceneObject>& object : objects)
    {
        // Unlinked while the object still exists, as Free deletes it. Children need no such step,
        // because Free takes their whole list away first.
        std::erase(object->Siblings(), object.Get());
        Free(*object);
    }
}

void LifeCycle::Free(SceneObject& object)
{
    for (const auto& component : object._components)
        Retire(*component); // only those that teardown code has just moved here are still to do
    for (SceneObject* child : std::exchange(object._children, {}))
        Free(*child);
    // Refs to the components read as empty before the first destructor runs.
    for (const auto& component : object._components)
        component->ExpireRefs();
    --objectCount;
    delete &object;
}

void LifeCycle::DestroyNow(Component& component)
{
    Retire(component);
    component.ExpireRefs();
    auto& components = component.Object()._components;
    // Looked up only after Retire, whose callbacks may have changed the list.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out so that the destructor runs on return, when the list no longer has the entry.
    const std::unique_ptr<Component> owned = std::move(*place);
    components.erase(place);
}

void Destroy(SceneObject& object, float delay)
{
    destructions.push_back({object, {}, delay});
}

void Destroy(Component& component, float delay)
{
    destructions.push_back({{}, component, delay});
}

namespace life_cycle
{
void RunStarts()
{
    LifeCycle::RunStarts();
}

// What became active earlier in this frame starts first, and so misses no update.
void RunUpdates()
{
    RunStarts();
    LifeCycle::RunUpdates();
}

void RunLateUpdates()
{
    RunStarts();
    LifeCycle::RunLateUpdates();
}

void RunDestructions()
{
    RunDueDestructions();
    // Counted down after the pass: a delay of 0.05 with frames of 0.02 is seen as 0.05, 0.03, 0.01
    // and -0.01, so the fourth pass destroys the target. A delay of 0 goes in the first.
    for (Destruction& entry : destructions)
        entry.delay -= frame::Delta();
}

void AtEndOfFrame(std::function<void()> action)
{
    endOfFrameActions.push_back(std::move(action));
}

SceneObject& CreateHeld(SceneObject* parent)
{
    return LifeCycle::Create("Object", parent, true);
}

void Release(SceneObject& object)
{
    SceneObject* const objects[] = {&object};
    // During a build a top-level object joins the batch and stays held until the end.
    if (heldRoots && !object.Parent())
        heldRoots->push_back(&object);
    else
        LifeCycle::Release(objects);
}

void BuildTogether(const std::function<void()>& build)
{
    std::vector<SceneObject*> roots;
    auto* outer = std::exchange(heldRoots, &roots);
    Guarded("building a scene", build);
    // Put back before the release, so that objects created by the waking callbacks do not join a
    // batch that is already closed. A nested build releases its own roots and leaves the outer
    // ones held.
    heldRoots = outer;
    LifeCycle::Release(roots);
}

void DestroyScene()
{
    DestroyRoots(false);
}

void DestroyEverything()
{
    DestroyRoots(true);
}

int ObjectCount()
{
    return objectCount;
}
} // namespace life_cycle
