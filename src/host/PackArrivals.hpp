#pragma once

#include <string_view>

namespace host {

// Tells the resource store whether a picture of the pack is there to be read yet. On the desktop the
// whole pack is on disk before the game starts and there is none of these; the web build downloads the
// rounds' pictures while the game runs, and its page answers. A picture that has not arrived is asked
// for at once, ahead of the rest, and its load waits: Sprite::Prepare stays false and an image shows
// nothing until it is there; the frames go on meanwhile.
//
// Lifecycle: set on the store at start-up, before anything is loaded, and outlives it. Main loop only.
class PackArrivals {
public:
    virtual ~PackArrivals() = default;

    // Whether the file at `file` (its path in the pack, with the extension) can be read now, or never
    // will be: a download that failed for good counts as arrived, and reading then finds no file.
    // False while it is on its way, having asked for it first if it was not asked for yet.
    virtual bool Arrived(std::string_view file) = 0;
};

} // namespace host
