// duplora-synth: renders the game's sounds and their catalogue into an assets
// root, or checks a rendered pack. Quiet when all is well, so that a build says nothing;
// --verbose prints the table of clips either way, and a failure prints it with the reason.
//   duplora-synth --out DIR [--verbose]     write Data/AudioDataBase.json and Sounds/*.ogg under DIR
//   duplora-synth --check DIR [--verbose]   verify the pack under DIR and list every clip

#include "PackCheck.hpp"
#include "SoundPack.hpp"

#include <iostream>
#include <sstream>
#include <string_view>

int main(int argc, char** argv) {
    const bool verbose = argc == 4 && std::string_view(argv[3]) == "--verbose";
    const std::string_view mode = argc >= 3 ? argv[1] : "";
    if ((argc != 3 && !verbose) || (mode != "--out" && mode != "--check")) {
        std::cerr << "usage: duplora-synth --out DIR | --check DIR [--verbose]\n";
        return 2;
    }
    const std::filesystem::path root = argv[2];
    std::ostringstream report;
    const bool done =
        mode == "--out" ? synth::SoundPack::Write(root, report) : synth::PackCheck::Run(root, report);
    if (!done || verbose) {
        (done ? std::cout : std::cerr) << report.str();
    }
    return done ? 0 : 1;
}
