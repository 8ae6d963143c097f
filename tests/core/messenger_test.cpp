/*
 * Pins down who receives a message and in what order, also when listeners join, leave, throw or
 * die. Each Listener subscribes in its constructor and adds its letter to a shared string, so the
 * order of the fixture's members is the order of delivery. Send returns the letters of one
 * message.
 */
#include "core/messenger.hpp"

#include "support/game_test.hpp"

namespace
{
struct Ping
{};

class MessengerTest : public GameTest
{
protected:
    struct Listener : Referable
    {
        Listener(std::string& log, char letter) : heard(log), name(letter) { Messenger::Subscribe<Ping>(*this); }

        void OnMessage(const Ping&)
        {
            heard += name;
            if (then)
                std::exchange(then, nullptr)();
        }

        std::string& heard;
        char name;
        std::function<void()> then;
    };

    // Who heard it, in order.
    std::string Send()
    {
        Messenger::Send<Ping>();
        return std::exchange(heard, "");
    }

    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};
} // namespace

TEST_F(MessengerTest, DeliversOldestFirstOncePerSubscription)
{
    Messenger::Subscribe<Ping>(a);
    EXPECT_EQ(Send(), "abca");
    Messenger::Unsubscribe<Ping>(a);
    // Unsubscribing drops the later of the two entries; dropping the first would give bca.
    EXPECT_EQ(Send(), "abc");
}

TEST_F(MessengerTest, AListenerMayLeaveFromInsideItsHandler)
{
    b.then = [this] { Messenger::Unsubscribe<Ping>(b); };
    EXPECT_EQ(Send(), "abc");
    EXPECT_EQ(Send(), "ac");
}

TEST_F(MessengerTest, OneThatJoinsDuringADeliveryTakesTheTurnOfTheNext)
{
    std::optional<Listener> late;
    a.then = [&] { late.emplace(heard, 'd'); };
    // While d joins, b loses its turn for this message; the next one reaches all four.
    EXPECT_EQ(Send(), "acd");
    EXPECT_EQ(Send(), "abcd");
}

TEST_F(MessengerTest, AHandlerThatThrowsEndsThatDeliveryOnly)
{
    expectedExceptions = 1;
    b.then = [] { throw std::runtime_error("on purpose"); };
    // The letter is added before the throw, so b still shows, while c misses this message.
    EXPECT_EQ(Send(), "ab");
    EXPECT_EQ(Send(), "abc");
}

TEST_F(MessengerTest, ADeadListenerIsNotMistakenForItsSuccessor)
{
    std::optional<Listener> slot(std::in_place, heard, 'x');
    slot.reset();
    EXPECT_EQ(Send(), "abc");
    slot.emplace(heard, 'y');
    // The successor lives at the dead listener's address, and an entry matched by address alone
    // would make it answer twice.
    EXPECT_EQ(Send(), "abcy");
    EXPECT_EQ(Messenger::Count(), 4);
}
