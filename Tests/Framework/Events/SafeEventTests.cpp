/*
 * Raises a SafeEvent and compares the order in which its listeners were heard. Listeners append to
 * one shared vector, so a wrong order, a double call or a missed call shows in a single
 * comparison. The tests change the list both between raises and from inside a running one, where
 * additions, removals and nested raises have to leave the running loop intact.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/World/GameObject.h"
#include "Framework/Events/SafeEvent.h"
#include "Tests/Framework/FrameworkFixture.h"

using Qel::SafeEvent;

namespace {
// Shared by all listeners of these tests and outliving each of them, so SetUp empties it.
std::vector<std::string> heard;

struct Listener {
    std::string name;
    bool throws = false;
    void OnRaised(int value)
    {
        // Recorded before the throw, so a failing listener still shows that it was called.
        heard.push_back(name + std::to_string(value));
        if (throws) throw std::runtime_error(name + " broke");
    }
};
}  // namespace

class SafeEventTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        heard.clear();
    }
    SafeEvent<void(int)> raised;
    Listener a{"a"}, b{"b"}, c{"c"};
};

TEST_F(SafeEventTest, AnEqualListenerIsKeptOnceAndNullChangesNothing)
{
    raised += {&a, &Listener::OnRaised};
    // Equality is by object and method together, so this second entry is dropped.
    raised += {&a, &Listener::OnRaised};
    raised += nullptr;
    EXPECT_EQ(raised.Count(), 1u);
    raised.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
    raised -= {&a, &Listener::OnRaised};
    EXPECT_FALSE(raised);
    raised -= {&b, &Listener::OnRaised};  // not listed: nothing happens
    raised.Invoke(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SafeEventTest, AFailingListenerIsLoggedAndDroppedAndTheOthersRun)
{
    b.throws = true;
    raised.Add(&a, &Listener::OnRaised);
    raised.Add(&b, &Listener::OnRaised);
    raised.Add(&c, &Listener::OnRaised);
    raised.Invoke(1);
    raised.Invoke(2);
    // The failure of b stops neither c in the same raise nor the next raise, from which b is gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_TRUE(Logged(Engine::LogLevel::Exception, "SafeEvent runtime_error - b broke"));
    EXPECT_EQ(raised.Count(), 2u);
}

TEST_F(SafeEventTest, ListenersAddedDuringARaiseAreHeardUnlessTheAdderWasLast)
{
    raised += [this](int v) {
        heard.push_back("adder" + std::to_string(v));
        raised += {&c, &Listener::OnRaised};
    };
    raised += {&a, &Listener::OnRaised};
    raised.Invoke(1);
    // c is appended behind a, and the running raise reaches it.
    EXPECT_EQ(heard, (std::vector<std::string>{"adder1", "a1", "c1"}));

    SafeEvent<void(int)> last;
    last += {&a, &Listener::OnRaised};
    // Nothing stands behind this listener when it runs, so the raise ends with it and b waits for
    // the next one.
    last += [&](int) { last += {&b, &Listener::OnRaised}; };
    heard.clear();
    last.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
    last.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST_F(SafeEventTest, RemovalsDuringARaiseNeitherFailNorCallTwice)
{
    // One listener removes itself, another removes the one after it, a third raises again.
    raised += [this](int v) {
        heard.push_back("remover" + std::to_string(v));
        // Takes out b before its turn, so b is not heard even in the first raise.
        raised -= {&b, &Listener::OnRaised};
    };
    raised += {&b, &Listener::OnRaised};
    raised += {&a, &Listener::OnRaised};
    bool nested = false;
    raised += [&](int v) {
        if (nested) return;
        nested = true;
        // Raises with 1 + 10 = 11 while the outer raise is still running; the flag keeps this from
        // going on without end.
        raised.Invoke(v + 10);
    };
    raised.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"remover1", "a1", "remover11", "a11"}));
    EXPECT_EQ(raised.Count(), 3u);
}

TEST_F(SafeEventTest, InvokeAndClearKeepsOnlyWhatWasSubscribedDuringTheCalls)
{
    raised += {&a, &Listener::OnRaised};
    raised += [this](int) { raised += {&b, &Listener::OnRaised}; };
    // The list is cleared of a and the adder, but b, added during the calls, survives and is heard
    // in the next raise.
    raised.InvokeAndClear(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
    auto left = raised.GetInvocationList();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0] == Qel::Delegate<void(int)>(&b, &Listener::OnRaised));
    raised.InvokeAndClear(2);
    EXPECT_EQ(heard.back(), "b2");
    EXPECT_FALSE(raised);
}

TEST_F(SafeEventTest, ListenersOfDestroyedObjectsAreDroppedAndTheRunEndEmptiesEvents)
{
    struct Patient : Engine::Component {
        void OnRaised(int v) { heard.push_back("patient" + std::to_string(v)); }
    };
    static SafeEvent<void(int)> classWide;
    auto& object = Engine::GameObject::Create("Patient");
    auto& patient = object.AddComponent<Patient>();
    classWide += {&patient, &Patient::OnRaised};
    // A lambda has no lifetime of its own to check; naming the object as its owner lets it be
    // dropped with that object.
    classWide += {&object, [](int v) { heard.push_back("owned" + std::to_string(v)); }};
    classWide += {&a, &Listener::OnRaised};
    classWide.Invoke(1);
    // Takes both the component's method and the owned lambda out of the event; a is a plain struct
    // and stays.
    Engine::Destroy(object);
    classWide.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"patient1", "owned1", "a1", "a2"}));
    EXPECT_EQ(classWide.Count(), 1u);

    // The event is static but a belongs to the fixture, so an entry kept past the test would point
    // at a dead listener.
    Engine::World::Shutdown();
    EXPECT_FALSE(classWide);
}
