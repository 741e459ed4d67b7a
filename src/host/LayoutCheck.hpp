#pragma once

#include <string>
#include <vector>

namespace host {

class Application;

// What a screen must hold to at any window shape, checked on the live scene: every interactive element
// a finger can reach now (a pointer receiver that takes a tap at its own centre, so nothing covers it)
// lies inside the window and inside the safe area, no two of them overlap (one inside the other,
// as a button inside a panel that takes taps too, is not an overlap), and each is at least
// `Canvas::MIN_TOUCH_DP` on its shorter side at the screen's density (unless the window is too small
// for that, when the interface is scaled down). Scripts ask for it with `expect-layout`; tests call
// it directly. A screen that should fill the window's height (an upright phone's screens) is checked
// by `EmptyBand` too (`expect-filled`).
class LayoutCheck {
public:
    LayoutCheck() = delete;

    static constexpr float MAX_EMPTY_BAND = 0.15f;

    // One line for each fault, naming the objects by path; empty when the screen holds.
    static std::vector<std::string> Problems(const Application& application);
    // The widest band across the window that shows nothing, when it is wider than `MAX_EMPTY_BAND` of
    // the window's height, as one line; empty otherwise. Content is a text, an image that is not
    // `decorative` or a receiver, as far as it does not cover the whole window the way a backdrop or
    // a dimmer does (what a dimmer lies over still shows).
    static std::string EmptyBand(const Application& application);
};

} // namespace host
