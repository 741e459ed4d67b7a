#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace platform {

// The system clipboard as the stand-ins see it: the text is always kept here, and also handed to a
// hook when one is set (the SDL build sets one that calls SDL_SetClipboardText). Headless runs and
// tests keep it in memory only.
class Clipboard {
public:
    using Hook = std::function<void(const std::string& text)>;

    static void SetHook(Hook hook);
    static void SetText(const std::string& text);
    static std::string Text();

private:
    static std::mutex& Mutex();
    static Hook& CurrentHook();
    static std::string& CurrentText();
};

} // namespace platform
