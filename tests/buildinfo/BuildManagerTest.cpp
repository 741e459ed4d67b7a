/*
 * Checks how the build manager turns the build information asset into a version, a build phase and
 * a log level, and how the version label shows them. Each test points the process-wide resource
 * store at an assets root or places objects in the world; those that need the asset then run the
 * manager's start-up coroutine for one tick before reading results. The root has to be set before
 * the start-up runs. The fixture puts back the root and the log level, as both are shared with
 * later tests.
 */
#include "buildinfo/BuildManager.hpp"
#include "framework/DisplayVersion.hpp"
#include "host/Application.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/Text.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace test {
namespace {

class BuildManagerTest : public ::testing::Test {
protected:
    // Starts from a known level, so an ERROR level seen later was set by the start-up.
    BuildManagerTest() { host::Debug::logLevel = host::LogLevel::DEBUG; }
    ~BuildManagerTest() override {
        host::ResourceStore::Instance().SetRoot({});
        host::Debug::logLevel = host::LogLevel::DEBUG;
    }

    // Writes `json` as the build information under a fresh assets root.
    void Author(const std::string& json) {
        // The running test's name is part of the path, so tests of this fixture do not read each
        // other's asset.
        const std::filesystem::path root = std::filesystem::path(DUPLORA_TEST_BINARY_DIR) /
                                           "framework-build-info" /
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "Data");
        std::ofstream(root / "Data" / "BuildInfoData.json") << json;
        host::ResourceStore::Instance().SetRoot(root);
    }

    void Init() {
        BuildManager* build = BuildManager::Instance();
        build->StartCoroutine(build->Init());
        world.Tick();
    }

    TestWorld world;
};

TEST_F(BuildManagerTest, TheGeneratedAssetCarriesTheProjectVersion) {
    host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    Init();
    ASSERT_TRUE(BuildManager::Instance()->buildInfoData().has_value());
    EXPECT_FALSE(BuildManager::Instance()->GetVersion().empty());
}

// The host's own flag decides first; the content's flag counts only in a release build of the host.
TEST_F(BuildManagerTest, PhaseLogLevelAndLabelFollowTheHostAndTheContent) {
    for (const bool contentDev : {false, true}) {
        Author(std::string(R"({"_version": "1.2.3", "_isDevBuild": )") + (contentDev ? "true" : "false") +
               "}");
        Init();
        // With a development host both passes expect DEV. With a release host the first pass
        // expects REAL and ERROR, the second DEV and DEBUG.
        const bool dev = host::Application::isDevelopmentBuild() || contentDev;
        BuildManager* build = BuildManager::Instance();
        EXPECT_EQ(build->GetBuildPhase(), dev ? BUILD_PHASE::DEV : BUILD_PHASE::REAL) << contentDev;
        EXPECT_EQ(host::Debug::logLevel.load(), dev ? host::LogLevel::DEBUG : host::LogLevel::ERROR);

        host::Object* label = host::Object::Create("Version");
        host::Text* text = label->AddComponent<host::Text>();
        label->AddComponent<DisplayVersion>();
        world.Tick();
        EXPECT_EQ(text->text(), dev ? "Version 1.2.3_DEV" : "Version 1.2.3");
        host::Object::Destroy(label);
    }
}

TEST_F(BuildManagerTest, MalformedAssetIsAbsentAndTheVersionEmpty) {
    Author(R"({"_version": 3})");
    Init();
    EXPECT_FALSE(BuildManager::Instance()->buildInfoData().has_value());
    EXPECT_EQ(BuildManager::Instance()->GetVersion(), "");
}

TEST_F(BuildManagerTest, InstanceTakesTheOnePlacedInTheScene) {
    // The component is there before the first call to `Instance`, which must adopt it instead of
    // making another.
    auto* placed = host::Object::Create("Placed")->AddComponent<BuildManager>();
    EXPECT_EQ(BuildManager::Instance(), placed);
    EXPECT_EQ(BuildManager::Instance(), placed);
}

} // namespace
} // namespace test
