#pragma once

#include <string>
#include <vector>

namespace host {

class Application;

// What a screen must hold to at any window shape, checked on the live scene: every interactive element
// a finger can reach now (a pointer receiver that takes a tap at its own centre, so nothing covers it)
// lies inside the window and inside the safe area, and no two of them overlap (one inside the other,
// as a button inside a panel that takes taps too, is not an overlap). Scripts ask for it with
// `expect-layout`; tests call it directly.
class LayoutCheck {
public:
    LayoutCheck() = delete;

    // One line for each fault, naming the objects by path; empty when the screen holds.
    static std::vector<std::string> Problems(const Application& application);
};

} // namespace host
