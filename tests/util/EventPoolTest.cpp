/*
 * Checks the order, the counting and the cleanup of subscriptions in the event pool. Listeners
 * write their tags into one shared list of calls, so its content shows who was called and in which
 * order. The pool is static and keeps both the bus that Send runs over and a list per object id;
 * the tests look at both after removals and destruction.
 */
#include "util/EventPool.hpp"
#include "util/BaseObject.hpp"

#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {
namespace {

// A listener that records each call with its own tag, so that call order across listeners shows.
class Listener : public BaseObject {
public:
    Listener(std::vector<std::string>* calls, std::string tag) : _calls(calls), _tag(std::move(tag)) {}

    void OnVolume(const ActionParams::Args& args) {
        // any_cast needs a real float in the first argument and throws for an int or a double.
        // to_string prints six decimals, so 0.5 sent to listener a is recorded as "a:0.500000".
        _calls->push_back(_tag +
                          (args.empty() ? "" : ":" + std::to_string(std::any_cast<float>(args.at(0)))));
    }
    void OnOther(const ActionParams::Args&) { _calls->push_back(_tag + ".other"); }

    ActionParams Volume() { return ActionParams::Of<&Listener::OnVolume>(this); }
    ActionParams Other() { return ActionParams::Of<&Listener::OnOther>(this); }

    bool disposed = false;

protected:
    void Dispose() override { disposed = true; }

private:
    std::vector<std::string>* _calls;
    std::string _tag;
};

class EventPoolTest : public ::testing::Test {
protected:
    Listener* Make(const std::string& tag) {
        return host::Object::Create(tag)->AddComponent<Listener>(&calls, tag);
    }
    void Send() { EventPool::Send(EventNames::ON_AUDIO_VOLUME_CTRL, {}); }

    TestWorld world;
    std::vector<std::string> calls;
};

// Volume() builds a new callback on each call, so equality has to come from target and method;
// Remove counts on it to find a subscription.
TEST_F(EventPoolTest, CallbacksAreEqualForTheSameMethodOnTheSameTarget) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EXPECT_EQ(a->Volume(), a->Volume());
    EXPECT_NE(a->Volume(), b->Volume());
    EXPECT_NE(a->Volume(), a->Other());
}

TEST_F(EventPoolTest, SendingAnEventNobodyListensToDoesNothing) {
    EventPool::Send(EventNames::ON_GAMEOVER, {std::any(1)});
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventPoolTest, EachSubscriptionRunsOnceAndDestructionLeavesTheBus) {
    Listener* a = Make("a");
    for (int i = 0; i < 3; ++i) {
        // The same callback three times is three subscriptions; nothing is merged.
        EventPool::Listen(a->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    }
    EventPool::Send(EventNames::ON_AUDIO_VOLUME_CTRL, {std::any(0.5f)});
    EXPECT_EQ(calls, (std::vector<std::string>(3, "a:0.500000")));

    // Read before the destruction, since the listener must not be used after it.
    const int id = a->GetInstanceID();
    host::Object::Destroy(a->gameObject());
    world.Tick();
    calls.clear();
    Send();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(EventPool::EventInfoDic().count(id), 0u);
}

TEST_F(EventPoolTest, RemoveTakesOutTheLastOccurrenceOnly) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    const int id = a->GetInstanceID();
    EventPool::Listen(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    EventPool::Listen(b->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, b->Volume());
    EventPool::Listen(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    EventPool::Listen(b->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, b->Other());

    // The bus holds a, b, a, b.other. Taking the last a leaves a, b, b.other; taking the first
    // would leave b, a, b.other.
    EventPool::Remove(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b.other"}));
    // The object's list keeps the subscription that is still on the bus.
    EXPECT_EQ(EventPool::EventInfoDic().at(id).size(), 1u);

    // A callback that was never subscribed changes nothing.
    calls.clear();
    EventPool::Remove(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Other());
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b.other"}));

    // Destroying the object takes its remaining call off the bus, so nothing calls a destroyed object.
    host::Object::Destroy(a->gameObject());
    world.Tick();
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b.other"}));
}

TEST_F(EventPoolTest, RemoveAfterRemoveAllStillTakesOneOccurrenceFromTheBus) {
    Listener* a = Make("a");
    const int id = a->GetInstanceID();
    EventPool::Listen(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    EventPool::Listen(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    // One more occurrence on the bus that the object's list does not know of.
    EventPool::Listen(id + 1000000, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());

    // Takes the two subscriptions of this id and leaves the one listed under the other id.
    EventPool::RemoveAll(id);
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // The id has no list any more, yet the bus is still searched, so the third occurrence goes and
    // no new list is made for the id.
    EventPool::Remove(id, EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    calls.clear();
    Send();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(EventPool::EventInfoDic().count(id), 0u);
    // No object has this made-up id, so no destruction would clear its list from the static pool.
    EventPool::RemoveAll(id + 1000000);
}

TEST_F(EventPoolTest, ListenersJoiningDuringASendHearTheNextOne) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    struct Joiner : BaseObject {
        Listener* late = nullptr;
        void OnSend(const ActionParams::Args&) {
            // Adds to the bus while Send is running; that send mustn't reach the new entry.
            EventPool::Listen(late->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, late->Volume());
        }
        void Dispose() override {}
    };
    auto* joiner = host::Object::Create("joiner")->AddComponent<Joiner>();
    joiner->late = b;
    EventPool::Listen(joiner->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL,
                      ActionParams::Of<&Joiner::OnSend>(joiner));
    EventPool::Listen(a->GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, a->Volume());
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // Without this the joiner would subscribe b once more during the second send.
    EventPool::RemoveAll(joiner->GetInstanceID());
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace test
