/*
 * Keeps an event's list of subscriptions. Ending one drops its life but leaves the entry in place,
 * so a raise that is walking the list stays on valid ground and skips it; add sweeps ended entries
 * out later.
 */
#include "engine/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Unsubscribe(const Object& owner) {
    if (!subscriptions) return;
    for (const auto& subscription : *subscriptions) {
        if (subscription->owner == &owner) subscription->life.reset();
    }
}

void EventBase::Unsubscribe(const Object& owner, std::string_view name) {
    if (!subscriptions) return;
    for (const auto& subscription : *subscriptions) {
        if (subscription->owner == &owner && subscription->name == name) subscription->life.reset();
    }
}

void EventBase::Clear() {
    if (!subscriptions) return;
    // Lives end before the list is let go, because a raise may still hold that list.
    for (const auto& subscription : *subscriptions) subscription->life.reset();
    subscriptions.reset();
}

bool EventBase::HasSubscribers() const {
    return subscriptions && std::ranges::any_of(*subscriptions, &Subscription::IsLive);
}

void EventBase::add(const Object& owner, std::string name, std::shared_ptr<Subscription> subscription) {
    *subscription = {&owner, owner.Lifetime(), std::move(name)};
    if (!subscriptions) {
        subscriptions = std::make_shared<Subscriptions>();
    } else if (subscriptions.use_count() > 1) {
        // The copy shares the Subscription objects, so ending one afterwards also silences it for
        // a raise still on the older list.
        subscriptions = std::make_shared<Subscriptions>(*subscriptions);
    }
    // Sweeping only when the list would grow keeps thousands of subscriptions cheap.
    if (subscriptions->size() == subscriptions->capacity()) {
        std::erase_if(*subscriptions, [](const auto& old) { return !old->IsLive(); });
    }
    subscriptions->push_back(std::move(subscription));
}

}  // namespace engine
