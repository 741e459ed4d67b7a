// duplora-scenes: draws the puzzle pictures of every theme as SVG, each with a modified copy, plus the
// theme covers and a manifest that the pack build reads.
//
//   duplora-scenes OUTDIR
//
// Writes OUTDIR/<id>.svg, OUTDIR/<id>.modified.svg, OUTDIR/<theme>.cover.svg and OUTDIR/manifest.json.
// The output depends on nothing but this program, so every build draws the same pack.

#include "ChangePlanner.hpp"
#include "GardenTheme.hpp"
#include "KitchenTheme.hpp"
#include "ReefTheme.hpp"
#include "SceneLayout.hpp"
#include "SpaceTheme.hpp"
#include "StreetTheme.hpp"
#include "ToyshopTheme.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>

namespace {

constexpr int PICTURES_PER_THEME = 16;
constexpr int CHALLENGE_PICTURES = 24;
const char* const CHALLENGE_THEME = "Challenge";
constexpr int CHALLENGE_SORT_NUMBER = 100;
// Enough changes that every mode finds the parts it admits, with room for the tool's measurements.
constexpr std::size_t MIN_CHANGES = 10;
constexpr std::uint64_t MAX_LAYOUT_ATTEMPTS = 4096;
// Covers show the middle of a scene of their own, laid out like the theme's first picture, a little closer.
constexpr double COVER_FRAME = 352.0;
constexpr std::uint64_t COVER_SEED_OFFSET = 1000;

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "duplora-scenes: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

std::string TierName(scenes::Tier tier) {
    switch (tier) {
    case scenes::Tier::EASY:
        return "easy";
    case scenes::Tier::NORMAL:
        return "normal";
    case scenes::Tier::HARD:
        return "hard";
    }
    return "unknown";
}

std::uint64_t SeedOf(const std::string& id) {
    // FNV-1a: a seed per picture id that stays the same when pictures are added elsewhere.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : id) {
        hash = (hash ^ c) * 0x100000001b3ULL;
    }
    return hash;
}

// A picture drawn with a theme's painters, by where its main objects stand.
struct DrawnLayout {
    std::string id;
    scenes::SceneLayout layout;
};

// Draws one picture and its modified copy; the manifest entry describes the planned changes. `drawn`
// holds the layouts of the pictures drawn with the theme's painters so far, and receives this one's;
// the picture takes the theme's arrangements in turn.
bool DrawPicture(const scenes::Theme& theme, const std::string& id, const std::string& themeName,
                 const std::filesystem::path& out, nlohmann::json& pictures,
                 std::vector<DrawnLayout>& drawn) {
    // A crowded layout leaves too little room for separate changes, and one whose main objects stand
    // where an earlier picture's do would be that picture again; such a layout is drawn anew, and where
    // no layout gives enough changes, the new one that comes nearest is kept.
    scenes::Scene original;
    scenes::Scene modified;
    std::vector<scenes::PlannedChange> changes;
    std::map<std::string, int> alike;
    double best = -std::numeric_limits<double>::infinity();
    // Where every try of the picture's own arrangement stands as an earlier picture's, the theme's next
    // arrangement is tried, and so on.
    const int arrangements = theme.Arrangements();
    const std::size_t own = drawn.size() % static_cast<std::size_t>(arrangements);
    for (int shift = 0; shift < arrangements && original.items.empty(); ++shift) {
        const int arrangement = static_cast<int>((own + static_cast<std::size_t>(shift)) %
                                                 static_cast<std::size_t>(arrangements));
        for (std::uint64_t attempt = 0;
             attempt < MAX_LAYOUT_ATTEMPTS && !scenes::ChangePlanner::Enough(changes, MIN_CHANGES);
             ++attempt) {
            scenes::SceneRandom random(SeedOf(id) + attempt);
            scenes::Scene composed = theme.Compose(random, arrangement);
            const scenes::SceneLayout layout(theme, composed);
            const auto earlier = std::find_if(drawn.begin(), drawn.end(), [&layout](const DrawnLayout& one) {
                return layout.Alike(one.layout);
            });
            if (earlier != drawn.end()) {
                ++alike[earlier->id];
                continue;
            }
            scenes::Scene changed;
            scenes::ChangePlanner planner(theme, random);
            std::vector<scenes::PlannedChange> planned = planner.Plan(composed, changed);
            const double score = scenes::ChangePlanner::Score(planned);
            if (score > best) {
                best = score;
                original = std::move(composed);
                modified = std::move(changed);
                changes = std::move(planned);
            }
        }
    }

    if (original.items.empty()) {
        const auto most = std::max_element(alike.begin(), alike.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        std::cerr << "duplora-scenes: " << id << ": every layout tried stands as an earlier picture's ("
                  << (most == alike.end() ? std::string("none drawn")
                                          : most->first + "'s in " + std::to_string(most->second) + " of " +
                                                std::to_string(MAX_LAYOUT_ATTEMPTS * arrangements))
                  << "): give the theme another arrangement\n";
        return false;
    }
    drawn.push_back(DrawnLayout{id, scenes::SceneLayout(theme, original)});

    nlohmann::json planned = nlohmann::json::array();
    for (const auto& change : changes) {
        planned.push_back({{"kind", scenes::ChangePlanner::KindName(change.kind)},
                           {"tier", TierName(change.tier)},
                           {"x", change.region.CentreX()},
                           {"y", change.region.CentreY()}});
    }
    pictures.push_back({{"id", id}, {"theme", themeName}, {"changes", planned}});
    return WriteFile(out / (id + ".svg"), theme.Render(original)) &&
           WriteFile(out / (id + ".modified.svg"), theme.Render(modified));
}

bool DrawCover(const scenes::Theme& theme, const std::string& pictureId, const std::string& themeName,
               const std::filesystem::path& out) {
    scenes::SceneRandom random(SeedOf(pictureId) + COVER_SEED_OFFSET);
    const std::string document = theme.Render(theme.Compose(random, 0));
    const double offset = (scenes::PICTURE_SIZE - COVER_FRAME) * 0.5;
    return WriteFile(out / (themeName + ".cover.svg"),
                     scenes::SvgWriter::Reframe(document, offset, offset, COVER_FRAME));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: duplora-scenes OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "duplora-scenes: cannot create " << out.string() << ": " << error.message() << '\n';
        return 1;
    }

    std::vector<std::unique_ptr<scenes::Theme>> themes;
    themes.push_back(std::make_unique<scenes::StreetTheme>());
    themes.push_back(std::make_unique<scenes::KitchenTheme>());
    themes.push_back(std::make_unique<scenes::ReefTheme>());
    themes.push_back(std::make_unique<scenes::GardenTheme>());
    themes.push_back(std::make_unique<scenes::SpaceTheme>());
    themes.push_back(std::make_unique<scenes::ToyshopTheme>());

    nlohmann::json manifest = {{"themes", nlohmann::json::array()}, {"pictures", nlohmann::json::array()}};
    // The layouts drawn with each theme's painters, the challenge pictures' included.
    std::vector<std::vector<DrawnLayout>> layouts(themes.size());
    bool ok = true;
    int sortNumber = 1;
    for (std::size_t t = 0; t < themes.size(); ++t) {
        const auto& theme = themes[t];
        const std::string first = theme->IdPrefix() + "_01";
        manifest["themes"].push_back({{"name", theme->Name()}, {"sortNumber", sortNumber++}});
        ok = ok && DrawCover(*theme, first, theme->Name(), out);
        for (int i = 1; i <= PICTURES_PER_THEME; ++i) {
            char id[64];
            std::snprintf(id, sizeof id, "%s_%02d", theme->IdPrefix().c_str(), i);
            ok = ok && DrawPicture(*theme, id, theme->Name(), out, manifest["pictures"], layouts[t]);
        }
    }
    manifest["themes"].push_back({{"name", CHALLENGE_THEME}, {"sortNumber", CHALLENGE_SORT_NUMBER}});
    for (int i = 1; i <= CHALLENGE_PICTURES; ++i) {
        const std::size_t t = static_cast<std::size_t>(i - 1) % themes.size();
        char id[64];
        std::snprintf(id, sizeof id, "challenge_%02d", i);
        // The challenge pictures reuse the theme painters; their own ids give them their own seeds.
        ok = ok && DrawPicture(*themes[t], id, CHALLENGE_THEME, out, manifest["pictures"], layouts[t]);
    }
    ok = ok && DrawCover(*themes[0], "challenge_01", CHALLENGE_THEME, out);
    ok = ok && WriteFile(out / "manifest.json", manifest.dump(2) + "\n");
    return ok ? 0 : 1;
}
