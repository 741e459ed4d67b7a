// duplora-synth: renders the game's sounds and their catalogue into an assets
// root, or checks a rendered pack.
//   duplora-synth --out DIR     write Data/AudioDataBase.json and Sounds/*.wav under DIR
//   duplora-synth --check DIR   verify the pack under DIR and list every clip

#include "PackCheck.hpp"
#include "SoundPack.hpp"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: duplora-synth --out DIR | --check DIR\n";
        return 2;
    }
    const std::string_view mode = argv[1];
    const std::filesystem::path root = argv[2];
    if (mode == "--out") {
        return synth::SoundPack::Write(root, std::cout) ? 0 : 1;
    }
    if (mode == "--check") {
        return synth::PackCheck::Run(root, std::cout) ? 0 : 1;
    }
    std::cerr << "usage: duplora-synth --out DIR | --check DIR\n";
    return 2;
}
