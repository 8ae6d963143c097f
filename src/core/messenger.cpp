/*
 * Keeps one list of subscriptions per message type and calls them when a message is dispatched.
 * Listeners are held as an id plus a raw pointer, and the id is checked right before the pointer
 * is used. Lists stay put in the map while other types are added, so a handler may touch other
 * types during delivery.
 */
#include "core/messenger.hpp"

#include "engine/console.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
using Subscription = Messenger::Subscription;

std::map<std::type_index, std::vector<Subscription>> listeners; // each list newest first
int deliveries = 0;                                             // in progress

bool IsAlive(const Subscription& subscription)
{
    return subscription.id.IsAlive();
}
} // namespace

void Messenger::Add(std::type_index type, Subscription subscription)
{
    std::vector<Subscription>& list = listeners[type];
    // Pruning the dead shifts the indexes that a running delivery walks by, so it waits for an Add
    // outside any delivery.
    if (deliveries == 0)
        std::erase_if(list, std::not_fn(IsAlive));
    list.insert(list.begin(), subscription);
}

void Messenger::Remove(std::type_index type, RefId listener)
{
    std::vector<Subscription>& list = listeners[type];
    // Takes out one entry, the newest, if the listener subscribed twice.
    if (const auto found = std::ranges::find(list, listener, &Subscription::id); found != list.end())
        list.erase(found);
}

void Messenger::Dispatch(std::type_index type, const void* message)
{
    // The walk is over the live list, from its end, so a listener may unsubscribe itself on the way.
    const std::vector<Subscription>& list = listeners[type];
    ++deliveries;
    // Each subscription is copied before the call, because the handler may erase its own entry.
    Guarded("a message's delivery", [&] {
        for (std::size_t i = list.size(); i-- > 0;)
            if (const Subscription subscription = list.at(i); IsAlive(subscription))
                subscription.deliver(subscription.listener, message);
    });
    --deliveries;
}

void Messenger::Clear()
{
    for (auto& entry : listeners)
        entry.second.clear();
}

int Messenger::Count()
{
    int count = 0;
    for (const auto& entry : listeners)
        count += static_cast<int>(std::ranges::count_if(entry.second, IsAlive));
    return count;
}
