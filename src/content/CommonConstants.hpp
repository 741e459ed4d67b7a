#pragma once

#include "host/Wait.hpp"

#include <string>

namespace content {

// Shared wait objects, small literals and the share text.
class CommonConstants {
public:
    CommonConstants() = delete;

    // A wait is a plain value, so one shared object serves every polling loop: each `co_await`
    // starts a fresh wait.
    static inline const host::Wait WaitLoopSeconds = host::WaitForSeconds(0.1);
    static inline const host::Wait WaitForEndOfFrame = host::WaitForEndOfFrame();

    static inline const std::string ZERO_STRING = "0";
    static inline const std::string PERCENT_STRING = "%";
    // The integer forms of false and true, as the preference store keeps flags.
    static constexpr int INITEGER_FALSE = 0;
    static constexpr int INITEGER_TRUE = 1;

    static inline const std::string ANDROID_PACKAGE_NAME = "com.vantu.qmzx";
    static inline const std::string SHARE_APPLINK_TITLE = "Duplora";
    // Ends with the store link's query key; the sharing code appends ANDROID_PACKAGE_NAME.
    static inline const std::string SHARE_APPLINK_MSG =
        "Find different points in the two pictures !! \"" + SHARE_APPLINK_TITLE +
        "\" \n\n https://play.google.com/store/apps/details?id=";
};

} // namespace content
