#pragma once

#include "engine/console.hpp"
#include "engine/scene/ref.hpp"

#include <functional>
#include <vector>

// Listeners, called in the order they were added. Each belongs to an owner and is forgotten when that dies.
// They may be added and removed while the event is being raised; that counts from the next time.
template <class... Args>
class Event
{
public:
    void Add(const Referable& owner, std::function<void(Args...)> listener)
    {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        _entries.push_back({owner.Id(), std::move(listener)});
    }

    void Remove(const Referable& owner)
    {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == owner.Id(); });
    }

    void Clear() { _entries.clear(); }

    void Raise(Args... args) const
    {
        for (const Entry& entry : std::vector(_entries))
            if (entry.owner.IsAlive())
                Guarded("an event's listener", [&] { entry.listener(args...); });
    }

private:
    struct Entry
    {
        RefId owner;
        std::function<void(Args...)> listener;
    };

    std::vector<Entry> _entries;
};
