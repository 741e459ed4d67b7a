#pragma once

#include "host/Component.hpp"

#include <string>

// The layer number and tag of a scene object, for the toolkit's recursive layer and tag operations.
// An object without this component is on layer 0 with the tag "Untagged".
class LayerTag : public host::Component {
public:
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr const char* UNTAGGED = "Untagged";

    int layer = DEFAULT_LAYER;
    std::string tag = UNTAGGED;
};
