#include "platform/Clipboard.hpp"

namespace platform {

std::mutex& Clipboard::Mutex() {
    static std::mutex mutex;
    return mutex;
}

Clipboard::Hook& Clipboard::CurrentHook() {
    static Hook hook;
    return hook;
}

std::string& Clipboard::CurrentText() {
    static std::string text;
    return text;
}

void Clipboard::SetHook(Hook hook) {
    std::lock_guard lock(Mutex());
    CurrentHook() = std::move(hook);
}

void Clipboard::SetText(const std::string& text) {
    Hook hook;
    {
        std::lock_guard lock(Mutex());
        CurrentText() = text;
        hook = CurrentHook();
    }
    // Outside the lock: the hook talks to the windowing system, which may call back.
    if (hook) {
        hook(text);
    }
}

std::string Clipboard::Text() {
    std::lock_guard lock(Mutex());
    return CurrentText();
}

} // namespace platform
