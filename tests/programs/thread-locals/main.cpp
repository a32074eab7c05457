// Loads a library at run time and leaves many threads running at exit, each holding memory only through
// that library's thread-local. The sanitize build's leak check at exit must neither crash on their blocks
// nor report what they hold: the program then ends with 0. The Qt and media libraries that the game loads
// keep threads like these alive as the game exits.
#include <dlfcn.h>

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Slot = void** (*)();
    const auto threadSlot = reinterpret_cast<Slot>(dlsym(library, "ThreadSlot"));
    if (!threadSlot) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }

    // Enough threads that some thread's block lands at the start of a page, where the checker once went wrong.
    constexpr int THREADS = 300;
    std::mutex lock;
    std::condition_variable changed;
    int holding = 0;
    for (int i = 0; i < THREADS; ++i) {
        std::thread([&] {
            *threadSlot() = new char[100];
            {
                const std::lock_guard guard(lock);
                ++holding;
            }
            changed.notify_one();
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
    }
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return holding == THREADS; });
    return 0;
}
