#include "engine/App.h"
#include "engine/io/Http.h"
#include "engine/io/Shell.h"

namespace engine {

Http& Network() {
    return App::Current().Outside().http;
}

Shell& Desktop() {
    return App::Current().Outside().shell;
}

}  // namespace engine
