// duplora-manifest: writes the pack manifest, every picture of the pack with its size, once the pack's
// pictures are all written. Quiet when all is well; the file is left alone when it already holds the
// pack's pictures, so that a build that changed no picture changes nothing.
//   duplora-manifest DIR
// Exit status 0 when written or already up to date, 2 when a picture is refused (the message names it).

#include "host/PackManifest.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: duplora-manifest DIR\n";
        return 2;
    }
    const host::Result<void> written = host::PackManifest::Write(argv[1]);
    if (!written) {
        std::cerr << "duplora-manifest: " << written.Error().message << "\n";
        return 2;
    }
    return 0;
}
