/*
 * Runs the export and show commands on throwaway folders and checks their exit codes, output and
 * error text. A good preferences file is exported to a binary record, which is then shown as JSON;
 * bad inputs must give the bad-input code and leave the player's files untouched. Both tests share
 * the fixture's output folder and error stream.
 */
#include "SaveFileCommands.hpp"

#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

namespace fs = std::filesystem;

class SaveFileCommandsTest : public testing::Test {
protected:
    // Both stores are single objects for the whole process, so they are reset here to keep one
    // test's preferences and asset root from reaching the next.
    void TearDown() override {
        host::PreferenceStore::Instance() = host::PreferenceStore();
        host::ResourceStore::Instance().SetRoot({});
    }

    int Export(const fs::path& dataDirectory, const fs::path& assets = DUPLORA_TEST_ASSETS_DIR) {
        return SaveFileCommands::Export(dataDirectory, assets, _folder.Path() / "out.bin", _err);
    }

    // Kept apart from the data folders, so the output never counts among the player's files.
    TemporaryFolder _folder;
    std::ostringstream _err;
};

TEST_F(SaveFileCommandsTest, ExportedProgressShowsAsTheGameReadsIt) {
    TemporaryFolder data;
    const std::string preferences = R"({"IsOnSound": 2, "Score": 55, "ItemCount": 3})";
    TemporaryFolder::WriteFile(data.Path() / "prefs.json", preferences);
    ASSERT_EQ(Export(data.Path()), SaveFileCommands::EXIT_OK) << _err.str();
    EXPECT_EQ(TemporaryFolder::ReadFile(data.Path() / "prefs.json"), preferences);

    std::ostringstream out;
    ASSERT_EQ(SaveFileCommands::Show(_folder.Path() / "out.bin", out, _err), SaveFileCommands::EXIT_OK)
        << _err.str();
    // With exceptions turned off, bad JSON gives a discarded value, and the next line can print
    // the text.
    const auto json = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << out.str();
    // The stored 2 reads as sound off.
    EXPECT_EQ(json.at("_isOnSound"), false);
    EXPECT_EQ(json.at("_score"), 55);
    EXPECT_EQ(json.at("_isSync"), false);
    EXPECT_EQ(json.at("_itemCount"), 3);
    ASSERT_TRUE(json.at("_completePuzzleDic").is_object());
    // Filled even though the preferences name no puzzle.
    EXPECT_FALSE(json.at("_completePuzzleDic").empty());
    // Exactly the five keys checked above, so a new field has to be added here too.
    EXPECT_EQ(json.size(), 5U);
}

TEST_F(SaveFileCommandsTest, BadInputIsRefusedWithExitTwoAndLeftAsItWas) {
    TemporaryFolder damaged;
    TemporaryFolder::WriteFile(damaged.Path() / "prefs.json", "{\"Score\": ");
    TemporaryFolder empty;
    EXPECT_EQ(Export(damaged.Path()), SaveFileCommands::EXIT_BAD_INPUT);
    // The player's damaged file stays where it is; only the store's private copy is moved aside.
    EXPECT_EQ(TemporaryFolder::ReadFile(damaged.Path() / "prefs.json"), "{\"Score\": ");
    // A single entry means no backup or renamed copy was left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(damaged.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(Export(empty.Path()), SaveFileCommands::EXIT_BAD_INPUT);
    EXPECT_EQ(Export(_folder.Path() / "missing"), SaveFileCommands::EXIT_BAD_INPUT);
    // The preferences are now valid, so the folder without assets is what causes the next refusal.
    TemporaryFolder::WriteFile(empty.Path() / "prefs.json", "{}");
    EXPECT_EQ(Export(empty.Path(), empty.Path()), SaveFileCommands::EXIT_BAD_INPUT);
    EXPECT_FALSE(fs::exists(_folder.Path() / "out.bin"));

    std::ostringstream out;
    TemporaryFolder::WriteFile(_folder.Path() / "garbage.bin", std::string(100, '\x07'));
    EXPECT_EQ(SaveFileCommands::Show(_folder.Path() / "garbage.bin", out, _err),
              SaveFileCommands::EXIT_BAD_INPUT);
    EXPECT_EQ(SaveFileCommands::Show(_folder.Path() / "none.bin", out, _err),
              SaveFileCommands::EXIT_BAD_INPUT);
    // A folder given as the record is refused like a missing file.
    EXPECT_EQ(SaveFileCommands::Show(_folder.Path(), out, _err), SaveFileCommands::EXIT_BAD_INPUT);
    EXPECT_TRUE(out.str().empty());
    // The stream holds the errors of all the calls above, hence a search and not a comparison.
    EXPECT_NE(_err.str().find("garbage.bin is not a saved progress record"), std::string::npos) << _err.str();
}

} // namespace
