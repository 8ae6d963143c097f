#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

// Names one object for the whole run: a slot is reused, but never with the same generation.
struct RefId
{
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }

    auto operator<=>(const RefId&) const = default;

private:
    friend class Referable;
    static inline std::uint32_t* generations = nullptr; // each slot's current one
};

// The base of whatever a Ref can point to: scene objects, components, modules.
class Referable
{
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    virtual ~Referable() { ExpireRefs(); }

    RefId Id() const { return _id; }

protected:
    // Turns every Ref to this object false, ahead of its deletion.
    void ExpireRefs();

private:
    RefId _id;
};

// A class's name as it is written in the code.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// A weak handle: false once its target is destroyed, and never equal to a later object at the same address. Using a
// dead or empty one throws. T may be an interface of the target, or only declared.
template <class T>
class Ref
{
public:
    Ref() = default;

    Ref(std::nullptr_t) {}

    Ref(T* target, RefId id) : _target(target), _id(id) {}

    template <std::derived_from<Referable> U>

    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _id(target ? target->Id() : RefId{}) {}

    template <std::derived_from<Referable> U>

    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>

    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _id(other.Id())
    {}

    explicit operator bool() const { return _id.IsAlive(); }

    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_id.IsAlive())
            ThrowDeadRef(typeid(T*));
        return *_target;
    }

    // Null when dead or empty.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }

    RefId Id() const { return _id; }

    // Empty unless the target is a U.
    template <class U>
    Ref<U> As() const
    {
        U* target = dynamic_cast<U*>(Get());
        return target ? Ref<U>(target, _id) : Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

private:
    T* _target = nullptr;
    RefId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;
