#pragma once

#include "host/PackArrivals.hpp"

namespace app {

// The page's downloads of the pack: start-up's files are in the file system before the game starts,
// the rounds' pictures arrive while it runs (page.js, `Module.packArrived`), and a picture the game
// asks for first goes ahead of the ones downloading in the background.
class WebPackArrivals final : public host::PackArrivals {
public:
    bool Arrived(std::string_view file) override;
};

} // namespace app
