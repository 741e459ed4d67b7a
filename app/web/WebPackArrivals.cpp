#include "WebPackArrivals.hpp"

#include <emscripten.h>

#include <string>

// The page answers at once from what it knows; a download it starts writes the file between frames.
EM_JS(int, duplora_pack_arrived, (const char* file),
      { return Module.packArrived(UTF8ToString(file)) ? 1 : 0; });

namespace app {

bool WebPackArrivals::Arrived(std::string_view file) {
    return duplora_pack_arrived(std::string(file).c_str()) != 0;
}

} // namespace app
