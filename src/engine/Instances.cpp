/*
 * Keeps a table of instance pointers. Slot numbers are shared by the whole process, while each
 * table grows as its own slots are set.
 */
#include "engine/Instances.h"

#include "engine/App.h"

#include <atomic>
#include <stdexcept>

namespace engine {

Instances& Instances::Current() {
    return App::Current().Registry();
}

void Instances::Set(std::size_t slot, void* instance) {
    if (slot >= bySlot.size()) bySlot.resize(slot + 1);
    bySlot[slot] = instance;
}

void Instances::Own(std::size_t slot, std::shared_ptr<void> instance) {
    Set(slot, instance.get());
    owned.push_back(std::move(instance));
}

void Instances::Clear() {
    while (!owned.empty()) {
        const std::shared_ptr<void> last = std::move(owned.back());
        owned.pop_back();
        // The slot empties before the object dies at the end of this pass, so its destructor still
        // finds older services. Whatever it adds falls to a later pass.
        std::ranges::replace(bySlot, last.get(), nullptr);
    }
}

void Instances::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("This scene has no ") + type.name());
}

std::size_t Instances::newSlot() {
    static std::atomic<std::size_t> count;
    return count++;
}

}  // namespace engine
