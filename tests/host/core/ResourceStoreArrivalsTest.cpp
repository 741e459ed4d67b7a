#include "host/HostLogCapture.hpp"
#include "host/PackArrivals.hpp"
#include "host/ResourceStore.hpp"

#include "TestAssets.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace host {
namespace {

// A pack whose pictures arrive when the test says so, as the web page's downloads do.
class Downloads final : public PackArrivals {
public:
    bool Arrived(std::string_view file) override {
        asked.emplace_back(file);
        return arrived.contains(std::string(file));
    }
    std::set<std::string> arrived;
    std::vector<std::string> asked;
};

class ResourceStoreArrivalsTest : public ::testing::Test {
protected:
    ResourceStoreArrivalsTest() {
        _folder.Write("Sprites/Logo.png", testassets::EncodePng(3, 2));
        const Result<void> written = PackManifest::Write(_folder.Path());
        EXPECT_TRUE(written) << written.Error().message;
        // On its way: the manifest lists it, the folder does not have it yet.
        std::filesystem::remove(_folder.Path() / "Sprites/Logo.png");
        _store.SetArrivals(&_downloads);
    }

    TemporaryFolder _folder;
    ResourceStore _store{_folder.Path()};
    Downloads _downloads;
    HostLogCapture _log;
};

// A picture still on its way is asked for and waited on, neither decoded nor given up; once it is
// there, the same sprite prepares and shows it.
TEST_F(ResourceStoreArrivalsTest, PictureOnItsWayIsWaitedForThenShown) {
    const auto logo = _store.Load<Sprite>("Sprites/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 3);
    EXPECT_FALSE(logo->Prepare());
    EXPECT_EQ(logo->GetTexture(), nullptr);
    EXPECT_FALSE(logo->Prepare());
    EXPECT_EQ(_downloads.asked, std::vector<std::string>(3, "Sprites/Logo.png"));
    EXPECT_TRUE(_log.Lines().empty());

    _folder.Write("Sprites/Logo.png", testassets::EncodePng(3, 2));
    _downloads.arrived.emplace("Sprites/Logo.png");
    EXPECT_TRUE(logo->Prepare());
    const auto shown = logo->GetTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Height(), 2);
    EXPECT_TRUE(_log.Lines().empty());
}

// A download that failed for good leaves the picture missing, said once: the round that waits on it
// goes on without it instead of waiting for ever.
TEST_F(ResourceStoreArrivalsTest, PictureThatNeverArrivesIsMissing) {
    const auto logo = _store.Load<Sprite>("Sprites/Logo");
    ASSERT_NE(logo, nullptr);
    _downloads.arrived.emplace("Sprites/Logo.png");
    EXPECT_TRUE(logo->Prepare());
    EXPECT_EQ(logo->GetTexture(), nullptr);
    EXPECT_TRUE(logo->Prepare());
    EXPECT_EQ(_log.Count("\"Sprites/Logo\" is not available"), 1U);
}

} // namespace
} // namespace host
