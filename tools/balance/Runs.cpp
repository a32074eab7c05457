/*
 * Plays the planned runs on several threads and writes the outcome into the runs themselves.
 * Workers draw from one queue, each run goes to a single worker, and only the queue's counter and
 * the progress bar are shared between them. A run of towns and a run of an event differ in what an
 * unfinished stay means: for towns it is a failure, for an event it is just the end of the time.
 */
#include "balance/Runs.h"

#include "core/moves/Restarts.h"
#include "rewards/deeds/AchievementsManager.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace balance {
namespace {

using game::AchievementIds;

constexpr double GIVE_UP_AFTER = 30 * DAY;

/// A bar that is redrawn on a terminal, and a line for each tenth in a log.
class Progress {
public:
    explicit Progress(int total) : total(total) {}

    void Advance(int towns) {
        const std::scoped_lock lock(mutex);
        const int before = std::exchange(done, done + towns);
        const int steps = onTerminal ? total : 10;
        // In a log, a line appears only when a tenth is passed: with 600 towns, at every 60th. On
        // a terminal any advance but 0 redraws the bar.
        if (before * steps / total == done * steps / total) return;
        fmt::print(stderr, "{}[{:<{}}] {} of {} towns{}", onTerminal ? "\r" : "",
                   std::string(WIDTH * done / total, '#'), WIDTH, done, total, onTerminal && done < total ? "" : "\n");
    }

private:
    static constexpr int WIDTH = 40;

    const bool onTerminal = isatty(STDERR_FILENO);
    const int total;
    int done = 0;
    std::mutex mutex;
};

std::vector<DeedProgress> readDeeds() {
    std::vector ids{AchievementIds::Businesses_Net_Worth,
                    AchievementIds::Businessman,
                    AchievementIds::Great_Founder,
                    AchievementIds::Great_Leader,
                    AchievementIds::Mayor,
                    AchievementIds::Collateral_Damage_Specialist};
    for (int id = static_cast<int>(game::TycoonAchievement(0)); id < game::ACHIEVEMENT_COUNT; ++id) {
        ids.push_back(static_cast<AchievementIds>(id));
    }
    std::vector<DeedProgress> deeds;
    for (const AchievementIds id : ids) {
        const game::Achievement& deed = game::GetAchievement(id);
        deeds.push_back({deed.GetName(), deed.GetProgress(), deed.GetStageGoal(deed.GetStagesCount() - 1)});
    }
    return deeds;
}

void playTowns(Run& run, Progress& progress) {
    Bot bot(run.habits);
    bot.SkipTo(run.firstTown);
    while (std::ssize(run.stays) < run.townCount && run.failure.empty()) {
        // An unfinished stay is kept too, so its time is still reported. It sets the failure that
        // ends the loop.
        const Stay& stay = run.stays.emplace_back(bot.PlayTown(GIVE_UP_AFTER));
        if (!stay.finished) run.failure = fmt::format("Stuck in town {}", stay.town + 1);
        progress.Advance(1);
    }
    run.sawOutro = bot.HasSeenOutro();
    run.deeds = readDeeds();
}

void playEvent(Run& run) {
    Bot bot(run.habits);
    const double length = bot.JoinEvent(run.event);
    run.milestoneCount = game::MilestoneCount();
    for (bool moved = true; moved && std::ssize(run.stays) + 1 < run.milestoneCount;) {
        // Each stay gets only what is left of the event. The player starts at the first milestone,
        // so 8 milestones allow at most 7 moves.
        const Stay stay = bot.PlayTown(length - run.Seconds());
        moved = stay.finished;
        if (moved) run.stays.push_back(stay);
    }
}

}  // namespace

double Run::Seconds() const {
    double sum = 0;
    for (const Stay& stay : stays) sum += stay.seconds;
    return sum;
}

void Play(std::span<Run* const> runs, int threads) {
    int towns = 0;
    for (const Run* run : runs) towns += run->townCount;
    Progress progress(towns);

    // The longest go first, so that the threads finish together.
    std::vector<Run*> queue(runs.begin(), runs.end());
    std::ranges::stable_sort(queue, std::greater(), &Run::townCount);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < queue.size(); index = next++) {
            Run& run = *queue[index];
            // An exception that left the thread's function would end the whole program, so it
            // becomes the failure of this one run.
            try {
                run.event.empty() ? playTowns(run, progress) : playEvent(run);
            } catch (const std::exception& error) {
                run.failure = error.what();
            }
            // Credits the towns that were not played, so that the bar still fills: a run of 60
            // that got stuck in its 20th adds 40. A completed run adds 0.
            progress.Advance(run.event.empty() ? run.townCount - static_cast<int>(run.stays.size()) : 1);
        }
    };
    // Declared last, so it is destroyed first: the threads are joined while the queue, the counter
    // and the progress still exist.
    std::vector<std::jthread> workers;
    for (int count = 0; count < threads; ++count) workers.emplace_back(work);
}

}  // namespace balance
