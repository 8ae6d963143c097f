#pragma once

#include "engine/scene/ref.hpp"

#include <typeindex>

// The message bus. A message is any record; a listener has one public OnMessage overload for each that it takes:
//
//     Messenger::Subscribe<UserLevelMessage, FailLevelMessage>(*this);
//
// Delivery happens inside Send, oldest subscription first. A listener that has died is passed over and forgotten.
class Messenger
{
public:
    template <class... Messages, class Listener>
    static void Subscribe(Listener& listener)
    {
        (Add(typeid(Messages), {listener.Id(), &listener, &Deliver<Messages, Listener>}), ...);
    }

    template <class... Messages>
    static void Unsubscribe(const Referable& listener)
    {
        (Remove(typeid(Messages), listener.Id()), ...);
    }

    // A handler that throws is logged, and the listeners after it miss this message.
    template <class Message>
    static void Send(const Message& message)
    {
        Dispatch(typeid(Message), &message);
    }

    // Sends the one default record of its type.
    template <class Message>
    static void Send()
    {
        static const Message cached{};
        Send(cached);
    }

    static void Clear();
    static int Count(); // subscriptions

    struct Subscription
    {
        RefId id;
        void* listener;
        void (*deliver)(void* listener, const void* message);
    };

private:
    template <class Message, class Listener>
    static void Deliver(void* listener, const void* message)
    {
        static_cast<Listener*>(listener)->OnMessage(*static_cast<const Message*>(message));
    }

    static void Add(std::type_index type, Subscription subscription);
    static void Remove(std::type_index type, RefId listener);
    static void Dispatch(std::type_index type, const void* message);
};
