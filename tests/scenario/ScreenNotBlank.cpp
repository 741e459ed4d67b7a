// Checks that screenshots of a scenario run show a screen: a blank or nearly uniform shot (a missing
// screen, a black frame, a screen under a full-screen sheet) fails.
//
//   screen_not_blank SHOT.png...
//
// A shot passes when no single colour (channels quantised to 16 levels) covers 90 % of it and it
// shows at least 12 of those colours. Exit code 0 when every shot passes, 1 when one does not, 2 for
// bad arguments or an unreadable image.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

namespace {

constexpr int CHANNELS = 3;
constexpr double MAX_SHARE_OF_ONE_COLOUR = 0.9;
constexpr std::size_t MIN_COLOURS = 12;

// 0 for a shot that shows a screen, 1 for a blank one, 2 for one that cannot be read.
int Check(const char* path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
        stbi_load(path, &width, &height, &channels, CHANNELS), &stbi_image_free);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        std::cerr << "screen_not_blank: cannot read " << path << "\n";
        return 2;
    }
    std::map<int, long> counts;
    const long total = static_cast<long>(width) * height;
    for (long i = 0; i < total; ++i) {
        const unsigned char* pixel = pixels.get() + i * CHANNELS;
        ++counts[(pixel[0] >> 4) << 8 | (pixel[1] >> 4) << 4 | (pixel[2] >> 4)];
    }
    long most = 0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, count);
    }
    const double share = static_cast<double>(most) / static_cast<double>(total);
    std::cout << path << ": " << counts.size() << " colours, the commonest on "
              << static_cast<int>(share * 100.0) << " %\n";
    return share <= MAX_SHARE_OF_ONE_COLOUR && counts.size() >= MIN_COLOURS ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: screen_not_blank SHOT.png...\n";
        return 2;
    }
    int result = 0;
    for (int i = 1; i < argc; ++i) {
        result = std::max(result, Check(argv[i]));
    }
    return result;
}
