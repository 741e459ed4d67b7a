#pragma once

#include <string>

namespace platform {

// The system share sheet.
//
// Lifecycle: called on the main loop; the outcome is not reported back, and the sheet keeps no
// reference to its arguments after the call.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const std::string& title, const std::string& text, const std::string& subject) = 0;
};

} // namespace platform
