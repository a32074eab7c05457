#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// What would otherwise be global: the one instance of each class that has one, kept for each App.
class Instances {
public:
    /// The running App's.
    static Instances& Current();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }

    void* Get(std::size_t slot) const { return slot < bySlot.size() ? bySlot[slot] : nullptr; }
    void Set(std::size_t slot, void* instance);
    void Own(std::size_t slot, std::shared_ptr<void> instance);
    /// Destroys what it owns, newest first.
    void Clear();

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    static std::size_t newSlot();

    std::vector<void*> bySlot;
    std::vector<std::shared_ptr<void>> owned;
};

/// For a class of which a scene holds one. It is the instance from its construction to its destruction.
template <class T>
class Singleton {
public:
    /// Nothing when the current scene has none.
    static T* TryInstance() {
        return static_cast<T*>(static_cast<Singleton*>(Instances::Current().Get(Instances::SlotOf<T>())));
    }

    /// Throws when the current scene has none.
    static T& Instance() {
        T* instance = TryInstance();
        if (!instance) Instances::ThrowMissing(typeid(T));
        return *instance;
    }

protected:
    Singleton() { Instances::Current().Set(Instances::SlotOf<T>(), this); }
    ~Singleton() {
        Instances& instances = Instances::Current();
        if (instances.Get(Instances::SlotOf<T>()) == this) instances.Set(Instances::SlotOf<T>(), nullptr);
    }
};

/// For a class that is made on first use and lives as long as the App, across scenes. This is also
/// the home of any state that belongs to a class and not to an object: nothing is kept in a static.
template <class T>
class Service {
public:
    static T& Instance() {
        Instances& instances = Instances::Current();
        const std::size_t slot = Instances::SlotOf<T>();
        if (!instances.Get(slot)) instances.Own(slot, std::make_shared<T>());
        return *static_cast<T*>(instances.Get(slot));
    }
};

}  // namespace engine
