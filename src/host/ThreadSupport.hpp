#pragma once

namespace host {

// Whether this build may start threads of its own. The web build runs on one thread (a browser shares
// memory between threads only on a page isolated from every other origin, which a phone's home-screen
// copy of the game cannot count on), so the work the desktop hands to a thread of its own runs on the
// main loop there: pictures are decoded in the frame that needs them, queued notifications are
// delivered when the main loop flushes them.
struct ThreadSupport {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool AVAILABLE = false;
#else
    static constexpr bool AVAILABLE = true;
#endif
};

} // namespace host
