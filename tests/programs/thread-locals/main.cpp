// Loads a library at run time and leaves threads running at exit, each holding memory only through that
// library's thread-local. The sanitize build's leak check at exit must not crash on their blocks, nor report
// what they hold: the program then ends with 0. The Qt and media libraries that the game loads keep threads
// like these alive as the game exits.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <latch>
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

    // Each thread's block starts just past an allocator header at the start of a page, where the checker once
    // went wrong; a few threads make it sure. The latch outlives main, as the threads do.
    constexpr int THREADS = 8;
    static std::latch holding(THREADS);
    for (int i = 0; i < THREADS; ++i) {
        std::thread([threadSlot] {
            *threadSlot() = new char[100];
            holding.count_down();
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
    }
    holding.wait();
    return 0;
}
