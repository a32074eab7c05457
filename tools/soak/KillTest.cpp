/*
 * Kills a process in the middle of play, again and again, and checks that the next one on the same
 * folder finds what was done. Killer forks each child and strikes after a random delay; Spender,
 * in the child, first checks what it has loaded and then buys until it dies. The two meet in a
 * Witness in shared memory, which outlives the child and tells the next one what must still be
 * there. An end other than the parent's own SIGKILL is a failure.
 */
#include "soak/KillTest.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/moves/Restarts.h"
#include "core/moves/TownMoves.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Strings.h"
#include "script/Playground.h"
#include "soak/Inspection.h"
#include "store/GoldBoosters.h"
#include "store/IAPManager.h"
#include "store/ShopCatalogue.h"
#include "store/ShopManager.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace soak {
namespace {

constexpr const char* GOLD_PACK = "normal.pack.1";

/// What the children have seen done, in memory that they share with the parent. Each figure only
/// grows, and is written after the purchase that it stands for has returned.
struct Witness {
    /// The town, and below that the first business's level.
    std::atomic<std::int64_t> progress;
    std::atomic<int> goldSpent;
    // Raised before the payment, and ordersPaid after it. A child killed between the two leaves
    // this one ahead, and then either outcome is accepted.
    std::atomic<int> ordersBegun;
    std::atomic<int> ordersPaid;
    std::atomic<bool> hasLoaded;
};

void demand(bool holds, const std::string& complaint) {
    if (!holds) throw script::Failure(complaint);
}

/// The child. It works the controls directly, since it does not care what has opened over them.
class Spender {
public:
    // The launch's number seeds the dice and moves the clock, so each launch makes its own run of
    // purchases, with one hour more added than the last.
    Spender(const std::filesystem::path& folder, int life, Witness& witness)
        : folder(folder), play(folder), random(life), witness(witness) {
        play.Clock().Advance(life * engine::TICKS_PER_HOUR);
    }

    void CheckWhatWasKept() {
        play.Wait(0);
        InspectRecord();
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = file.path().filename();
            demand(!engine::Contains(name, "unreadable") && !engine::Contains(name, "damaged"),
                   name + " was put aside");
        }
        // At least, and not exactly: a child can die after a purchase was kept and before the
        // witness heard of it.
        demand(progress() >= witness.progress,
               fmt::format("Progress fell from {} to {}", witness.progress.load(), progress()));
        demand(wallet().TotalSpentGold() >= witness.goldSpent, "A purchase for gold was undone");
        checkGold();
        demand(!play.IsShown("Game/Cloud/Sync"), "The server's copy is ahead of the device's");
    }

    void BuySomething() {
        const int roll = random.Range(0, 100);
        if (roll < 2) {
            moveWest();
        } else if (roll < 15) {
            buyGold();
        } else if (roll < 30) {
            buyBooster();
        } else {
            buyLevel();
        }
        witness.progress = progress();
        witness.goldSpent = wallet().TotalSpentGold();
    }

private:
    static game::ShopManager& wallet() { return game::ShopManager::Instance(); }

    // A move west raises this even if the level falls: town 2 at level 30 gives 2,000,030, above
    // town 1 at level 900 with 1,000,900. That holds while levels stay under a million.
    static std::int64_t progress() {
        return game::CurrentTown() * 1'000'000LL + game::BusinessesManager::Instance().GetBusinessesPaidLevels().at(0);
    }

    // Finds the number of granted orders by dividing the gold bought by what one pack gives, which
    // works because Spender buys no other pack. With 5 begun and 4 paid, either 4 or 5 may have
    // been granted.
    void checkGold() {
        // Orders that were paid for and not yet granted come back, one a second.
        const int perOrder = game::ShopCatalogue::Instance().FindProduct(GOLD_PACK)->gold;
        for (int second = 0; second < 3; ++second) play.Skip(1.1);
        const int orders = wallet().TotalBoughtGold() / perOrder;
        demand(orders >= witness.ordersPaid && orders <= witness.ordersBegun,
               fmt::format("{} orders were paid for, and {} granted", witness.ordersPaid.load(), orders));
        // Both figures start level again, so an order that was begun and never granted does not
        // widen the range for later launches.
        witness.ordersBegun = witness.ordersPaid = orders;

        const int gained = game::GameManager::Instance().progressData.goldGainedFromAllSources;
        demand(wallet().CurrentGold() == gained - wallet().TotalSpentGold(), "The gold does not add up");
    }

    void click(std::string_view path) { dynamic_cast<engine::Control&>(play.Shown(path)).Click(); }

    void buyLevel() {
        game::MoneyHandler::Instance().SetCash(1e100);
        play.Wait(0);
        click("Businesses/Rows/0/Open/Buy");
    }

    void buyGold() {
        game::IAPManager::Instance().InitPurchaseStore(GOLD_PACK);
        ++witness.ordersBegun;
        click("Store/Till/Sheet/Yes");
        ++witness.ordersPaid;
        play.Skip(1.1);
        play.Wait(0);
    }

    void buyBooster() {
        constexpr int PRICE = 100;
        if (wallet().CurrentGold() < PRICE) return;
        game::GoldBoosters::Instance().onBuyBooster(*game::ShopCatalogue::Instance().FindBooster("MakeItRain"), PRICE);
    }

    void moveWest() {
        game::MoneyHandler::Instance().AddCash(2 * game::PioneersManager::Instance().currentData.TargetCash.Amount());
        play.Skip(1.1);
        game::TownMoves::Instance().RequestFreeReset();
        play.Wait(0.2);
    }

    std::filesystem::path folder;
    script::Playground play;
    engine::Random random;
    Witness& witness;
};

[[noreturn]] void live(const std::filesystem::path& folder, int life, Witness& witness) {
    try {
        Spender spender(folder, life, witness);
        spender.CheckWhatWasKept();
        witness.hasLoaded = true;
        // When the parent dies, the child is handed to another process and getppid changes, so the
        // loop ends instead of playing on for ever.
        for (const pid_t parent = getppid(); getppid() == parent;) spender.BuySomething();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Leaves without running exit handlers or flushing output buffers that were copied from the
    // parent by the fork. The parent sees an ordinary exit, which KillOne and waitForLoad both
    // count as a failure.
    _exit(1);
}

/// The parent.
class Killer {
public:
    Killer() {
        // A shared mapping stays common to both sides of a fork, where ordinary memory would part
        // into two copies.
        void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        demand(shared != MAP_FAILED, "There is no memory to share");
        witness = new (shared) Witness();
        // A child that is killed cannot remove its temporary folder, so that goes inside ours.
        setenv("TMPDIR", scratch.Path().c_str(), 1);
    }
    Killer(const Killer&) = delete;
    Killer& operator=(const Killer&) = delete;
    ~Killer() { munmap(witness, sizeof(Witness)); }

    /// Moments are measured in launches, so that they spread as well on a slow machine as on a fast one.
    void KillOne(bool whileLoading) {
        const auto start = Clock::now();
        const pid_t child = launch();
        if (!whileLoading) {
            waitForLoad(child);
            // This time includes the child's checks, and sets the longest delay for later blows as
            // well: after a launch of 400 ms, the blow falls up to 400 ms later. While loading,
            // that delay runs from the fork instead of from the end of the load.
            launchTime = Clock::now() - start;
        }
        std::this_thread::sleep_for(launchTime * std::uniform_real_distribution(0.0, 1.0)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        demand(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, fmt::format("Launch {} failed", lives));
    }

    const Witness& Seen() const { return *witness; }

private:
    using Clock = std::chrono::steady_clock;

    pid_t launch() {
        // Must come before the fork, or the parent could take the last child's flag for this
        // one's.
        witness->hasLoaded = false;
        ++lives;
        const pid_t child = fork();
        demand(child >= 0, "Cannot start a child process");
        if (child == 0) live(scratch.Path() / "game", lives, *witness);
        return child;
    }

    void waitForLoad(pid_t child) const {
        while (!witness->hasLoaded) {
            // With WNOHANG, waitpid gives 0 while the child still runs. A child that failed its
            // checks thus ends the wait, which would otherwise never finish.
            demand(waitpid(child, nullptr, WNOHANG) == 0, fmt::format("Launch {} failed", lives));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    script::ScratchFolder scratch;
    Witness* witness = nullptr;
    std::mt19937 random{std::random_device()()};
    Clock::duration launchTime = std::chrono::milliseconds(100);
    int lives = 0;
};

}  // namespace

void RunKillTest(int kills) {
    constexpr int ONE_IN_SO_MANY_WHILE_LOADING = 5;
    Killer killer;
    // Kills 0, 5, 10 and so on strike during loading. The first goes by the default launch time of
    // 100 ms, since none has been measured yet.
    for (int done = 0; done < kills; ++done) killer.KillOne(done % ONE_IN_SO_MANY_WHILE_LOADING == 0);
    // Only its launch is wanted, to look at what the last one left.
    killer.KillOne(false);

    const Witness& seen = killer.Seen();
    fmt::print("{} kills, and nothing lost of {} moves west, {} orders and {} gold spent\n", kills,
               seen.progress / 1'000'000, seen.ordersPaid.load(), seen.goldSpent.load());
}

}  // namespace soak
