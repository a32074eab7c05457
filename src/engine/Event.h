#pragma once

#include "engine/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends all of the owner's subscriptions, or only those made under that name.
    void Unsubscribe(const Object& owner);
    void Unsubscribe(const Object& owner, std::string_view name);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Subscription {
        const Object* owner = nullptr;
        Life life;
        std::string name;

        bool IsLive() const { return !life.expired(); }
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    void add(const Object& owner, std::string name, std::shared_ptr<Subscription> subscription);

    /// A raise holds on to this list, and a subscription made meanwhile goes into a copy.
    std::shared_ptr<Subscriptions> subscriptions;
};

/// Calls its handlers at once, in the order in which they subscribed. A handler may raise it again,
/// subscribe (and is called from the next raise on) or leave (and is not called any more).
template <class... Arguments>
class Event : public EventBase {
public:
    using Handler = std::function<void(Arguments...)>;

    /// The subscription lasts as long as the owner. A name lets it be ended apart from the owner's others.
    void Subscribe(const Object& owner, Handler handler, std::string name = "") {
        auto subscription = std::make_shared<Typed>();
        subscription->handler = std::move(handler);
        add(owner, std::move(name), std::move(subscription));
    }

    template <class Owner, class Class, class... Parameters>
    void Subscribe(Owner& owner, void (Class::*method)(Parameters...), std::string name = "") {
        Subscribe(
            owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); }, std::move(name));
    }

    void Raise(Arguments... arguments) const {
        const auto held = subscriptions;
        if (!held) return;
        for (const auto& subscription : *held) {
            if (subscription->IsLive()) static_cast<Typed&>(*subscription).handler(arguments...);
        }
    }

private:
    struct Typed : Subscription {
        Handler handler;
    };
};

}  // namespace engine
