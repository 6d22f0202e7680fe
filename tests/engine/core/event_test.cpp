/*
 * Exercises events, callbacks and refs where lifetimes and order matter: handlers that subscribe,
 * unsubscribe, raise again or destroy things in the middle of a raise. Handlers are tied to an
 * Owner, whose end silences them, and Listener records what reached it so that the order can be
 * compared.
 */
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener final : Owner {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

using EventTest = EngineTest;

TEST_F(EventTest, DuplicatesRunTwiceAndLeaveOneAtATime) {
    Event<int> event;
    Listener listener;
    // Removing a handler that was never added does nothing.
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(1);
    event.Unsubscribe(&listener, &Listener::Hear);
    event.Raise(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));
}

TEST_F(EventTest, ARaiseRunsOverASnapshotAndMayNest) {
    Event<int> event;
    Listener first, leaver, joiner;
    event.Subscribe(&first, [&](int value) {
        // Lets the nested raise of 2 pass, which would otherwise raise again without end.
        if (value != 1) return;
        event.Unsubscribe(&leaver, &Listener::Hear);
        event.Subscribe(&joiner, &Listener::Hear);
        event.Raise(2);
    });
    event.Subscribe(&leaver, &Listener::Hear);
    event.Raise(1);
    // The outer raise still reaches the leaver, which was there when it began, but not the joiner.
    // The nested raise takes a new snapshot, with the joiner and without the leaver.
    EXPECT_THAT(leaver.heard, ElementsAre(1));
    EXPECT_THAT(joiner.heard, ElementsAre(2));
}

TEST_F(EventTest, AHandlerMayDestroyItsOwnerAndTheEvent) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    event->Subscribe(doomed.get(), [&] {
        // The handler destroys its own owner and then still uses its captures, so the raise must
        // keep the running handler alive. The owner's second handler is skipped, while the
        // survivor is reached although the event is gone.
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [] { FAIL() << "its owner is gone"; });
    event->Subscribe(&survivor, &Listener::Hear);
    event->Raise(7);
    EXPECT_THAT(survivor.heard, ElementsAre(7));
}

TEST_F(EventTest, AnEmptyRefCostsOneHandlerAndNamesTheObject) {
    const auto door = Spawn("{name: House, children: [{name: Door}]}")->GetTransform()->Find("Door");
    Event<int> event;
    Listener listener;
    // Using an empty ref fails inside this handler alone: the error carries the path of the
    // handler's owner, and the next handler still runs.
    event.Subscribe(door, [] { Ref<Transform>()->SetActive(false); });
    event.Subscribe(&listener, &Listener::Hear);
    event.Raise(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("House/Door")));
    EXPECT_THAT(listener.heard, ElementsAre(3));
}

TEST_F(EventTest, RefsAndCallbacksDoNotFollowAReusedSlot) {
    auto old = std::make_unique<Listener>();
    const Ref<Listener> ref = old.get();
    const Callback<int> callback{old.get(), &Listener::Hear};
    old.reset();
    // Made right after the old listener is destroyed, so that it can take over the freed slot. The
    // old ref and callback must not take it for their target.
    const auto successor = std::make_unique<Listener>();
    callback(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(successor->heard.empty());
}

}  // namespace
}  // namespace duskline
