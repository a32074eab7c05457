/*
 * Keeps tasks in starting order and steps those that BeginFrame counted. Cancelling only marks a
 * task finished; its entry stays until the end of Step, so indices hold while tasks run.
 */
#include "engine/Scheduler.h"

#include "engine/App.h"

#include <algorithm>

namespace engine {

bool Scheduler::Entry::Is(const Object& object, TaskKind wantedKind, Name wantedName) const {
    // An address may be used again by a later object, but the life check in IsRunning keeps a dead
    // owner's tasks from matching it.
    return owner == &object && kind == wantedKind && (!wantedName || name == *wantedName) && IsRunning();
}

Task& Scheduler::Add(const Object& owner, TaskKind kind, std::string name, std::unique_ptr<Task> task) {
    entries.push_back({&owner, owner.Lifetime(), kind, std::move(name), std::move(task)});
    return *entries.back().task;
}

void Scheduler::Cancel(const Object& owner, TaskKind kind, Name name) {
    for (Entry& entry : entries) {
        if (entry.Is(owner, kind, name)) entry.task->Finish();
    }
}

bool Scheduler::Has(const Object& owner, TaskKind kind, Name name) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.Is(owner, kind, name); });
}

void Scheduler::Step() {
    // By index, because a step may start more tasks.
    for (std::size_t index = 0; index < dueCount; ++index) {
        if (!entries[index].IsRunning()) continue;
        // Refers to the task on the heap, not to its entry, which moves if the step adds tasks.
        Task& task = *entries[index].task;
        if (!App::Current().Attempt([&task] { task.Step(); })) task.Finish();
    }
    dueCount = 0;
    std::erase_if(entries, [](const Entry& entry) { return !entry.IsRunning(); });
}

void Scheduler::Clear() {
    entries.clear();
    dueCount = 0;
}

}  // namespace engine
