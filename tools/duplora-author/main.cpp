// duplora-author: turns a picture and its modified copy into a puzzle record of the content pack,
// writes theme and catalogue records, and checks a finished pack.
//
//   duplora-author picture --original A.png --modified B.png --id ID --theme NAME --pack DIR [--verbose]
//   duplora-author theme --name NAME --sort N --cover C.png --pack DIR
//   duplora-author catalogue --modes modes.json --pack DIR ID...
//   duplora-author contact-sheet --pack DIR --out FILE.png
//   duplora-author --check DIR [--modified-dir DIR] [--verbose]
//
// Exit status 0 when all went well, 2 when the input or the pack is refused (the message names the file).

#include "ContactSheet.hpp"
#include "Image.hpp"
#include "PackChecker.hpp"
#include "PackWriter.hpp"
#include "PartAuthor.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Shared by the refusals of every command below; parse errors caught by CLI11 leave with that
// library's own codes instead.
constexpr int REFUSED = 2;

// Returns the status as well as printing, so a caller can report and leave in one return
// statement. The message goes to stderr, which keeps stdout for results.
int Refuse(const std::string& message) {
    std::cerr << "duplora-author: " << message << '\n';
    return REFUSED;
}

// Loads both pictures, cuts the parts, writes the record and only then reports. Each step returns
// at its first failure, so the writer runs only after a cut that gave at least one part.
int AuthorPicture(const std::string& originalPath, const std::string& modifiedPath, const std::string& id,
                  const std::string& theme, const std::string& pack, bool verbose) {
    const auto original = author::PartAuthor::LoadPicture(originalPath);
    if (!original) {
        return Refuse(original.Error().message);
    }
    // Both files pass the same size check in LoadPicture, so the cut below gets two pictures of
    // equal dimensions.
    const auto modified = author::PartAuthor::LoadPicture(modifiedPath);
    if (!modified) {
        return Refuse(modified.Error().message);
    }
    // The modified copy's path serves as the name in refusals, since that is the file an artist
    // would have to change. The density tells the cut that 1024 pixels stand for 512 units.
    const host::Result<author::AuthoredPicture> cut =
        author::PartAuthor::Cut(*original, *modified, modifiedPath, author::PartAuthor::PIXEL_DENSITY);
    if (!cut) {
        return Refuse(cut.Error().message);
    }
    const author::AuthoredPicture& authored = *cut;
    const auto& parts = authored.parts;
    // Two pictures without a counted difference can come back as a successful cut with no parts.
    // That is refused here, before a record with nothing to find reaches the pack.
    if (parts.empty()) {
        return Refuse(modifiedPath + ": no difference from " + originalPath);
    }
    if (const host::Result<void> written =
            author::PackWriter(pack).WritePicture(id, theme, originalPath, authored);
        !written) {
        return Refuse(written.Error().message);
    }
    // Indexed by the numeric value of the difficulty, so this relies on the enum running from 0 to
    // 2 in the order easy, normal, hard that the summary line prints. A new or reordered grade
    // needs a change here too.
    int counts[3] = {0, 0, 0};
    for (const auto& part : parts) {
        ++counts[static_cast<int>(part.difficulty)];
        if (verbose) {
            // The printed line mixes scales: the patch width is in pixels, while the position,
            // across and pixels are in units of the picture. At density 2 a change 80 pixels wide
            // prints as across 40, and 400 changed pixels print as 100.
            const author::PartMeasure& m = part.measure;
            std::cout << id << " part at (" << part.x << ", " << part.y << ") patch " << part.sprite.Width()
                      << " across " << m.Across() << " pixels " << m.ChangedPixels() << " dE " << m.DeltaE()
                      << " dL " << m.Lightness() << " detail " << m.PictureDetail() << "/" << m.PatchDetail()
                      << (part.flipped ? " flipped" : "") << " -> " << content::NameOf(part.difficulty)
                      << '\n';
        }
    }
    // Printed with or without the verbose flag, and only once the record has been written.
    std::cout << id << ": " << parts.size() << " parts (" << counts[0] << " easy, " << counts[1]
              << " normal, " << counts[2] << " hard)\n";
    return 0;
}

// Decodes the cover before the pack writer is created, so an unreadable image leaves the pack
// alone. The cover goes through Image::Load and not LoadPicture, so the fixed size and opacity
// asked of pictures are not demanded here.
int AuthorTheme(const std::string& name, int sortNumber, const std::string& coverPath,
                const std::string& pack) {
    const auto loaded = author::Image::Load(coverPath);
    if (!loaded) {
        return Refuse(coverPath + ": cannot be decoded (" + loaded.Error().message + ")");
    }
    const author::Image& cover = loaded.Value();
    if (const host::Result<void> written = author::PackWriter(pack).WriteTheme(name, sortNumber, cover);
        !written) {
        return Refuse(written.Error().message);
    }
    return 0;
}

int AuthorCatalogue(const std::string& modesPath, const std::vector<std::string>& ids,
                    const std::string& pack) {
    std::ifstream in(modesPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, so
    // the test below covers it.
    const nlohmann::json modes = nlohmann::json::parse(text.str(), nullptr, false);
    // A file that cannot be opened leaves the stream failed, and an empty one gives empty text
    // that parses as discarded; both end in this refusal. The shape of the JSON is not looked at
    // here but left to WriteCatalogue, whose errors get the path put in front.
    if (!in || modes.is_discarded()) {
        return Refuse(modesPath + ": not a readable JSON file");
    }
    if (const host::Result<void> written = author::PackWriter(pack).WriteCatalogue(modes, ids); !written) {
        return Refuse(modesPath + ": " + written.Error().message);
    }
    return 0;
}

// Lists every problem the checker returns, not just the first, so that a pack can be mended in one
// pass. A count follows the list, and one problem is enough for the refused status.
int CheckPack(const std::string& pack, const std::string& modifiedDir, bool verbose) {
    // An option that was not given leaves an empty string, which is turned into nullopt so that
    // the checker can tell no folder from a folder.
    author::PackChecker checker(
        pack, modifiedDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(modifiedDir));
    const auto problems = checker.Check();
    for (const std::string& problem : problems) {
        std::cerr << "duplora-author: " << problem << '\n';
    }
    if (!problems.empty()) {
        std::cerr << "duplora-author: " << pack << ": " << problems.size() << " problem(s)\n";
        return REFUSED;
    }
    // A build says nothing while the pack is sound.
    if (verbose) {
        std::cout << "duplora-author: " << pack << " is sound\n";
    }
    return 0;
}

} // namespace

// Binds every option to a local variable, lets CLI11 fill them in, then runs the one command that
// was asked for and returns its status.
int main(int argc, char** argv) {
    CLI::App app{"Authors the puzzle pictures of the content pack and checks the pack."};
    // At most one subcommand, and none is allowed because --check is an option of the program
    // itself and stands without one.
    app.require_subcommand(0, 1);
    std::string checkDir;
    std::string modifiedDir;
    app.add_option("--check", checkDir, "Verify the pack in this folder");
    app.add_option("--modified-dir", modifiedDir, "With --check: the modified copies (<id>.modified.png)");
    // Kept apart from the picture command's flag of the same name: which one is set depends on
    // whether --verbose stands before or after the subcommand.
    bool checkVerbose = false;
    app.add_flag("--verbose", checkVerbose, "With --check: say so when the pack is sound");

    // The subcommands share the pack variable, which works because no more than one of them is
    // parsed in a run.
    std::string original, modified, id, theme, pack, name, cover, modes;
    int sortNumber = 0;
    bool verbose = false;
    std::vector<std::string> ids;

    CLI::App* picture = app.add_subcommand("picture", "Cut the differences of one picture into its record");
    picture->add_option("--original", original, "The picture (PNG, 1024 x 1024)")->required();
    picture->add_option("--modified", modified, "Its modified copy (PNG, 1024 x 1024)")->required();
    picture->add_option("--id", id, "The picture's id, unique in the pack")->required();
    picture->add_option("--theme", theme, "The name of the picture's theme")->required();
    picture->add_option("--pack", pack, "The pack folder")->required();
    picture->add_flag("--verbose", verbose, "Print the measurements of every part");

    CLI::App* themeCommand = app.add_subcommand("theme", "Write a theme record with its cover");
    themeCommand->add_option("--name", name, "The theme's name")->required();
    themeCommand->add_option("--sort", sortNumber, "Themes are listed by ascending number")->required();
    themeCommand->add_option("--cover", cover, "The cover image (PNG)")->required();
    themeCommand->add_option("--pack", pack, "The pack folder")->required();

    CLI::App* catalogue = app.add_subcommand("catalogue", "Write the catalogue root");
    catalogue->add_option("--modes", modes, "JSON file with the three mode records")->required();
    catalogue->add_option("--pack", pack, "The pack folder")->required();
    // A positional list: the arguments left over after the named options are collected in the
    // order typed, and that order is passed on to the catalogue writer.
    catalogue->add_option("ids", ids, "The picture ids in authored order")->required();

    std::string sheet;
    CLI::App* contactSheet = app.add_subcommand(
        "contact-sheet", "Draw every picture of a pack, both copies, differences outlined");
    contactSheet->add_option("--pack", pack, "The pack folder")->required();
    contactSheet->add_option("--out", sheet, "The PNG to write")->required();

    // Returns from main on a parse error or a request for help, so below this line the required
    // options of the chosen subcommand are present.
    CLI11_PARSE(app, argc, argv);

    // Subcommands are tested before --check, so a subcommand takes precedence when both are given.
    if (picture->parsed()) {
        return AuthorPicture(original, modified, id, theme, pack, verbose);
    }
    if (themeCommand->parsed()) {
        return AuthorTheme(name, sortNumber, cover, pack);
    }
    if (catalogue->parsed()) {
        return AuthorCatalogue(modes, ids, pack);
    }
    if (contactSheet->parsed()) {
        const host::Result<void> written = author::ContactSheet::Write(pack, sheet);
        return written ? 0 : Refuse(written.Error().message);
    }
    if (!checkDir.empty()) {
        return CheckPack(checkDir, modifiedDir, checkVerbose);
    }
    // Reached with neither a subcommand nor --check. The help goes to stderr with a failing
    // status, so a script that lost its arguments does not take the run for a success.
    std::cerr << app.help();
    return REFUSED;
}
