#pragma once

#include "engine/Object.h"
#include "engine/Task.h"

#include <optional>
#include <vector>

namespace engine {

enum class TaskKind { Call, Routine, Tween };

/// Steps the App's tasks once a frame, in the order in which they were started, for as long as
/// their owners live.
class Scheduler {
public:
    using Name = std::optional<std::string_view>;

    Task& Add(const Object& owner, TaskKind kind, std::string name, std::unique_ptr<Task> task);
    /// With no name, these mean any of the owner's tasks of that kind.
    void Cancel(const Object& owner, TaskKind kind, Name name = std::nullopt);
    bool Has(const Object& owner, TaskKind kind, Name name = std::nullopt) const;

    /// Tasks started after this call get their first step in the next frame.
    void BeginFrame() { dueCount = entries.size(); }
    void Step();
    void Clear();

private:
    struct Entry {
        const Object* owner;
        Life life;
        TaskKind kind;
        std::string name;
        std::unique_ptr<Task> task;

        bool IsRunning() const { return !task->IsFinished() && !life.expired(); }
        bool Is(const Object& object, TaskKind wantedKind, Name wantedName) const;
    };

    std::vector<Entry> entries;
    std::size_t dueCount = 0;
};

}  // namespace engine
