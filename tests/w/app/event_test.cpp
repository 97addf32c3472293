/*
 * Pins down how an event calls its handlers: newest first, ending at the first that returns true,
 * and allowing for changes made while it runs. Recorders write their names to a shared log, so the
 * entries tell which handlers ran and in what order. Some handlers detach, attach or delete in the
 * middle of a dispatch, and what follows shows whether the change took hold.
 */
#include "w/core/WEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Attached by address, so a recorder has to stay in place while the event may call it. The
// handlers that change the event return false: the dispatch goes on, and a call that should not
// happen shows up in the log.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    bool result = false;
    WEvent<>* event = nullptr;
    Recorder* victim = nullptr;

    bool Handle(WObject*, WEventData*) {
        log->push_back(name);
        return result;
    }
    bool DetachSelf(WObject*, WEventData*) {
        log->push_back(name);
        event->Detach(this, &Recorder::DetachSelf);
        return false;
    }
    bool DetachVictim(WObject*, WEventData*) {
        log->push_back(name);
        event->Detach(victim, &Recorder::Handle);
        return false;
    }
    bool AttachVictim(WObject*, WEventData*) {
        log->push_back(name);
        event->Attach(victim, &Recorder::Handle);
        return false;
    }
};

struct EventTest : ::testing::Test {
    std::vector<std::string> log;
    WEvent<> event;
    WObject source;
    WEventData data;
    Recorder Make(const std::string& name, bool result = false) {
        return Recorder{&log, name, result, &event, nullptr};
    }
};

TEST_F(EventTest, RunsNewestFirstAndStopsAtTheFirstThatHandles) {
    Recorder first = Make("first");
    Recorder second = Make("second", true);
    Recorder third = Make("third");
    event.Attach(&first, &Recorder::Handle);
    event.Attach(&second, &Recorder::Handle);
    event.Attach(&third, &Recorder::Handle);

    EXPECT_TRUE(event.Fire(&source, &data));
    // "first" is missing because "second" returned true before its turn came.
    EXPECT_EQ(log, (std::vector<std::string>{"third", "second"}));
}

TEST_F(EventTest, ReportsUnhandledWhenEveryHandlerDeclines) {
    Recorder a = Make("a");
    event.Attach(&a, &Recorder::Handle);
    EXPECT_FALSE(event.Fire(&source, &data));
    // An event with no handlers at all counts as unhandled too.
    EXPECT_FALSE(WEvent<>().Fire(&source, &data));
}

TEST_F(EventTest, DetachRemovesOnlyTheNamedPair) {
    Recorder a = Make("a");
    Recorder b = Make("b");
    event.Attach(&a, &Recorder::Handle);
    event.Attach(&b, &Recorder::Handle);
    // The same object a second time with another method. Detaching by object alone would leave the
    // log empty, and failing to detach this pair would log "a" twice.
    event.Attach(&a, &Recorder::DetachSelf);
    event.Detach(&a, &Recorder::DetachSelf);
    event.Detach(&b, &Recorder::Handle);
    event.Fire(&source, &data);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventTest, AHandlerMayDetachItselfDuringDispatch) {
    Recorder older = Make("older");
    Recorder self = Make("self");
    event.Attach(&older, &Recorder::Handle);
    event.Attach(&self, &Recorder::DetachSelf);
    event.Fire(&source, &data);
    // The first round logs "self" and "older"; this one finds only "older" left.
    event.Fire(&source, &data);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "older", "older"}));
}

TEST_F(EventTest, AHandlerDetachedDuringDispatchDoesNotRunLater) {
    Recorder victim = Make("victim");
    Recorder killer = Make("killer");
    killer.victim = &victim;
    event.Attach(&victim, &Recorder::Handle);
    // Attached last so that it runs first, while the victim is still ahead in the same round.
    event.Attach(&killer, &Recorder::DetachVictim);
    event.Fire(&source, &data);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
}

TEST_F(EventTest, AHandlerAttachedDuringDispatchRunsFromTheNextDispatchOn) {
    Recorder added = Make("added");
    Recorder adder = Make("adder");
    adder.victim = &added;
    event.Attach(&adder, &Recorder::AttachVictim);
    event.Fire(&source, &data);
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    log.clear();
    // Without this the second round would log "adder" again and attach the recorder once more.
    event.Detach(&adder, &Recorder::AttachVictim);
    event.Fire(&source, &data);
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

struct SelfDeleting : WObject {
    WEvent<> Event;
    bool* ranAfter;
    explicit SelfDeleting(bool* flag) : ranAfter(flag) {}
};

struct Deleter {
    SelfDeleting* victim;
    bool Delete(WObject*, WEventData*) {
        delete victim;
        // False on purpose: the dispatch would go on to the older handler if the event did not
        // notice its own end.
        return false;
    }
};

struct Later {
    bool* ran;
    bool Run(WObject*, WEventData*) {
        *ran = true;
        return false;
    }
};

// The event is a member of the object, so the delete destroys it while its own Fire is still
// running. The flag and both handlers live outside the object and can be used afterwards.
TEST(EventDeletionTest, TheSourceMayBeDeletedByAHandler) {
    bool laterRan = false;
    auto* object = new SelfDeleting(&laterRan);
    Later later{&laterRan};
    Deleter deleter{object};
    object->Event.Attach(&later, &Later::Run);
    object->Event.Attach(&deleter, &Deleter::Delete);
    WEventData data;
    object->Event.Fire(object, &data);
    // The older handler belonged to the deleted event and must not run.
    EXPECT_FALSE(laterRan);
}

}  // namespace
