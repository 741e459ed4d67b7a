/*
 * Copies the shared text to the clipboard and, when an application is running, shows a notice that
 * a FrameHook counts down frame by frame. Sharing again replaces the open notice and restarts its
 * time. The destructor releases the hook before it closes the notice, so no later frame can call
 * Step on a dead sheet.
 */
#include "platform/ClipboardShareSheet.hpp"

#include "host/Application.hpp"
#include "host/Time.hpp"
#include "platform/Clipboard.hpp"
#include "platform/OverlayFactory.hpp"

namespace platform {

ClipboardShareSheet::~ClipboardShareSheet() {
    FrameHook::Release(_hook);
    OverlayFactory::Close(_notice);
}

void ClipboardShareSheet::Share(const std::string& title, const std::string& text,
                                const std::string& subject) {
    (void)subject;
    Clipboard::SetText(title.empty() ? text : title + "\n" + text);
    if (!host::Application::HasCurrent()) {
        return;
    }
    OverlayFactory::Close(_notice);
    host::Object* root = OverlayFactory::CreateRoot("ShareNotice", OverlayFactory::SORTING_ORDER + 1);
    OverlayFactory::AddLabel(root, "Message", NOTICE_TEXT, {0.0f, -400.0f}, {900.0f, 90.0f});
    _notice = root->WeakPtr();
    _noticeLeft = NOTICE_SECONDS;
    FrameHook::Ensure(_hook, "ShareSheetDriver", [this] { Step(); });
}

void ClipboardShareSheet::Step() {
    if (!OverlayFactory::IsOpen(_notice)) {
        return;
    }
    _noticeLeft -= host::Time::unscaledDeltaTime();
    // The small tolerance keeps a rounding remainder from holding the notice for an extra frame.
    if (_noticeLeft <= 1e-6) {
        OverlayFactory::Close(_notice);
    }
}

} // namespace platform
