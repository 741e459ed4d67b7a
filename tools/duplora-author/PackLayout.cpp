/*
 * Puts a picture's parts in its own sprite folder: index 3 gives `part_03`.
 */
#include "PackLayout.hpp"

#include <cstdio>

namespace author {

std::string PackLayout::PartSprite(const std::string& id, std::size_t part) {
    char name[32];
    std::snprintf(name, sizeof name, "/part_%02zu", part);
    return PictureSprite(id) + name;
}

} // namespace author
