// Compares two screenshots of a scenario run: counts the pixels that show a colour in the second shot
// and did not in the first, in the left and the right half of the screen, and passes when each half
// gained at least the asked number. A found difference rings on both boards, so a ring in the found
// colour shows up in both halves.
//
//   colour_gain BEFORE.png AFTER.png R G B TOLERANCE MIN_PER_HALF
//
// Exit code 0 when both halves gained enough, 1 when not, 2 for bad arguments or unreadable images.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

constexpr int CHANNELS = 3;

struct Image {
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};
    int width = 0;
    int height = 0;
};

bool Load(const char* path, Image& image) {
    int channels = 0;
    image.pixels.reset(stbi_load(path, &image.width, &image.height, &channels, CHANNELS));
    if (image.pixels == nullptr) {
        std::cerr << "colour_gain: cannot read " << path << ": " << stbi_failure_reason() << "\n";
        return false;
    }
    return true;
}

bool ParseInt(std::string_view text, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

bool Near(const unsigned char* pixel, const std::array<int, 3>& colour, int tolerance) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (std::abs(pixel[channel] - colour[static_cast<std::size_t>(channel)]) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::array<int, 3> colour{};
    int tolerance = 0;
    int minimum = 0;
    if (argc != 8 || !ParseInt(argv[3], 0, 255, colour[0]) || !ParseInt(argv[4], 0, 255, colour[1]) ||
        !ParseInt(argv[5], 0, 255, colour[2]) || !ParseInt(argv[6], 0, 255, tolerance) ||
        !ParseInt(argv[7], 1, 1 << 30, minimum)) {
        std::cerr << "usage: colour_gain BEFORE.png AFTER.png R G B TOLERANCE MIN_PER_HALF\n";
        return 2;
    }
    Image before;
    Image after;
    if (!Load(argv[1], before) || !Load(argv[2], after)) {
        return 2;
    }
    if (before.width != after.width || before.height != after.height) {
        std::cerr << "colour_gain: the shots differ in size\n";
        return 2;
    }

    std::array<long, 2> gained{};
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const std::size_t offset = (static_cast<std::size_t>(y) * after.width + x) * CHANNELS;
            if (Near(after.pixels.get() + offset, colour, tolerance) &&
                !Near(before.pixels.get() + offset, colour, tolerance)) {
                ++gained[x < after.width / 2 ? 0 : 1];
            }
        }
    }
    std::cout << "colour_gain: " << gained[0] << " pixels gained on the left, " << gained[1]
              << " on the right\n";
    return gained[0] >= minimum && gained[1] >= minimum ? 0 : 1;
}
