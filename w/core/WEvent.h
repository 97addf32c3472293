#pragma once

#include <memory>
#include <vector>

#include "w/core/WObject.h"

// One event of one object, with the handlers attached to it.
//
// Dispatch rules:
//  - Handlers run newest first: the one attached last runs first.
//  - Dispatch stops at the first handler that returns true; Fire returns whether one did.
//  - A handler may attach or detach handlers of this event, itself included, while the
//    event is being dispatched. A handler detached during dispatch does not run later in
//    that dispatch; a handler attached during dispatch runs from the next dispatch on.
//  - The source object may be deleted by a handler: Fire touches nothing of the event
//    after the handler that deleted it has returned, except its own local copy.
//
// A handler is a member function bool T::f(WObject* source, Data* data) of a receiver,
// attached with Attach(receiver, &T::f) and detached with the same pair.
template <class Data = WEventData>
class WEvent {
  public:
    WEvent() = default;
    WEvent(const WEvent&) = delete;
    WEvent& operator=(const WEvent&) = delete;
    ~WEvent() {
        for (auto& entry : handlers_)
            entry->alive = false;
    }

    template <class T>
    void Attach(T* receiver, bool (T::*handler)(WObject*, Data*)) {
        handlers_.push_back(std::make_shared<Member<T>>(receiver, handler));
    }

    template <class T>
    void Detach(T* receiver, bool (T::*handler)(WObject*, Data*)) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            auto* member = dynamic_cast<Member<T>*>(it->get());
            if (member && member->receiver == receiver && member->handler == handler) {
                (*it)->alive = false;
                handlers_.erase(it);
                return;
            }
        }
    }

    bool Fire(WObject* source, Data* data) {
        const std::vector<std::shared_ptr<Entry>> snapshot = handlers_;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->alive && (*it)->Call(source, data))
                return true;
        }
        return false;
    }

    bool IsEmpty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

  private:
    struct Entry {
        bool alive = true;
        virtual ~Entry() = default;
        virtual bool Call(WObject* source, Data* data) = 0;
    };
    template <class T>
    struct Member final : Entry {
        Member(T* r, bool (T::*h)(WObject*, Data*)) : receiver(r), handler(h) {}
        bool Call(WObject* source, Data* data) override {
            return (receiver->*handler)(source, data);
        }
        T* receiver;
        bool (T::*handler)(WObject*, Data*);
    };

    std::vector<std::shared_ptr<Entry>> handlers_;
};
