// A component hears of physics by inheriting these as well. It must be enabled, and on the object of the collider
// or of that collider's Rigidbody. Contacts and triggers are reported after the step, once for each pair of
// colliders whose layers meet, to both sides.
#pragma once

class Collider;

// For two solid colliders, of which the solver moves at least one.
class ContactListener
{
public:
    virtual void OnContactBegin(Collider& other) = 0;

    virtual void OnContactStay(Collider& /*other*/) {} // at every later step, until they part or fall asleep

protected:
    ~ContactListener() = default;
};

// For a trigger and another collider, of which at least one has a Rigidbody, kinematic or not. Enabling a trigger
// reports what is inside. Only moving apart is an exit: being switched off, destroyed or put on another layer is not.
class TriggerListener
{
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

// For the nearest collider under the pointer when it goes down, whatever interface lies over it.
class PressListener
{
public:
    virtual void OnPressed() = 0;

protected:
    ~PressListener() = default;
};
