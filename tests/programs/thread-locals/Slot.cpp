// A library with one thread-local, so that each thread that touches it gets a block of its own from the
// dynamic linker when the library is loaded at run time.
namespace {
thread_local void* slot = nullptr;
}

extern "C" void** ThreadSlot() {
    return &slot;
}
