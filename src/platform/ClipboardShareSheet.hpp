#pragma once

#include "platform/FrameHook.hpp"
#include "platform/ShareSheet.hpp"

#include <memory>

namespace host {
class Object;
}

namespace platform {

// The desktop share sheet: puts the title and the text on the clipboard, one line apart, and says so
// in a short notice on screen. It never starts another program. The subject has no place on a
// clipboard and is left out.
class ClipboardShareSheet final : public ShareSheet {
public:
    static constexpr const char* NOTICE_TEXT = "Copied to the clipboard";
    // How long the notice stays, in seconds of real time.
    static constexpr double NOTICE_SECONDS = 2.0;

    ClipboardShareSheet() = default;
    ~ClipboardShareSheet() override;
    ClipboardShareSheet(const ClipboardShareSheet&) = delete;
    ClipboardShareSheet& operator=(const ClipboardShareSheet&) = delete;

    void Share(const std::string& title, const std::string& text, const std::string& subject) override;

private:
    void Step();

    std::weak_ptr<host::Object> _hook;
    std::weak_ptr<host::Object> _notice;
    double _noticeLeft = 0.0;
};

} // namespace platform
