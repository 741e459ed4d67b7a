/*
 * Runs the loading curtain by hand, without a state manager, and checks where its parts stand,
 * which sounds it asks for and which log lines it writes. `OnShow` and `OnHide` only start the
 * movement; the frames that `Run` ticks carry it out. A new show cancels whatever show or hide is
 * still under way, and the restart tests look for leftovers of the cancelled one.
 */
#include "framework/LoadingScreen.hpp"
#include "host/Debug.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        host::Debug::logLevel = host::LogLevel::DEBUG;
        host::Object* object = host::Object::Create("LoadingScreen");
        screen = host::Object::Create("Screen", object);
        title = host::Object::Create("Title", object);
        host::Object* begin = host::Object::Create("Begin", object);
        host::Object* center = host::Object::Create("Center", object);
        host::Object* end = host::Object::Create("End", object);
        // The markers set the path along x: parts start at -2000, rest at the centre marker's
        // default 0 and leave towards 2000.
        begin->SetLocalPosition({-2000.0f, 0.0f});
        end->SetLocalPosition({2000.0f, 0.0f});
        curtain = object->AddComponent<LoadingScreen>();
        curtain->SetParts(screen, title, begin, center, end);
        curtain->OnInitialize();
        // The player is static and the lambda captures this fixture, so the destructor has to
        // clear it before `sounds` is gone.
        LoadingScreen::SetUISoundPlayer([this](const std::string& key) { sounds.push_back(key); });
    }
    ~LoadingScreenTest() override { LoadingScreen::SetUISoundPlayer(nullptr); }

    // Runs whole frames for `seconds` at 60 Hz.
    void Run(double seconds) { world.TickFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Keeps the order of the captured lines and drops those without "Loading", so other log output
    // can't upset the comparisons.
    std::vector<std::string> CurtainLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : capture.Lines()) {
            if (line.find("Loading") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    TestWorld world;
    host::HostLogCapture capture;
    LoadingScreen* curtain = nullptr;
    host::Object* screen = nullptr;
    host::Object* title = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(LoadingScreenTest, HideWhileNotShownDoesNothing) {
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    curtain->OnHide(1.0f, 0.0f);
    // Twice as long as the requested hide, so a late effect would show as well.
    Run(2.0);
    EXPECT_TRUE(CurtainLines().empty());
    EXPECT_EQ(screen->localPosition(), host::Vector3());
}

TEST_F(LoadingScreenTest, ShowCoversWithinItsTimeAndHideUncoversWithinItsTime) {
    curtain->OnShow(1.0f, 0.1f);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    // The jump to the begin marker happens inside the call, before a frame has run.
    EXPECT_EQ(screen->localPosition().x, -2000.0f);
    // Both arguments added together: 1.0 + 0.1 s, which `Run` turns into 66 frames.
    Run(1.1);
    EXPECT_EQ(sounds, std::vector<std::string>{"eff_curtain_close"});
    EXPECT_EQ(screen->localPosition(), host::Vector3());
    EXPECT_EQ(title->localPosition(), host::Vector3());

    curtain->OnHide(1.0f, 0.0f);
    Run(1.0);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(screen->localPosition().x, 2000.0f);
    // The match is exact, down to the lower-case last digit in the title's hide line. The title
    // leaves before the screen does.
    EXPECT_EQ(CurtainLines(), (std::vector<std::string>{
                                  "<color=#00FFFF>Show Loading Screen</color>",
                                  "<color=#00FFFF>Show Loading Title</color>",
                                  "<color=#00FFFf>Hide Loading Title</color>",
                                  "<color=#00FFFF>Hide Loading Screen</color>",
                              }));
}

TEST_F(LoadingScreenTest, ShowDuringHideStartsAgainFromTheBeginning) {
    curtain->OnShow(1.0f, 0.1f);
    Run(1.1);
    curtain->OnHide(1.0f, 0.0f);
    // Half of the hide's one second, so the new show interrupts it midway.
    Run(0.5);
    capture.Clear();

    curtain->OnShow(1.0f, 0.1f);
    EXPECT_EQ(screen->localPosition().x, -2000.0f);
    EXPECT_EQ(title->localPosition().x, -2000.0f);
    // Longer than the 1.1 s show plus the half second the hide had left, so a surviving hide step
    // would have run by now.
    Run(2.0);
    // The hide's remaining steps never ran: the curtain stays up, covering the screen.
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(screen->localPosition(), host::Vector3());
    EXPECT_EQ(CurtainLines(), (std::vector<std::string>{
                                  "<color=#00FFFF>Show Loading Screen</color>",
                                  "<color=#00FFFF>Show Loading Title</color>",
                              }));
}

TEST_F(LoadingScreenTest, ShowDuringShowStartsAgainFromTheBeginningAndRunsOnce) {
    curtain->OnShow(1.0f, 0.1f);
    Run(0.6);
    // Proves that the first show had already moved the screen; without that, the return to -2000
    // below would prove nothing.
    ASSERT_GT(screen->localPosition().x, -2000.0f);
    capture.Clear();
    // Drops a sound the first show has already asked for, so that the single sound expected below
    // belongs to the restart.
    sounds.clear();

    curtain->OnShow(1.0f, 0.1f);
    EXPECT_EQ(screen->localPosition().x, -2000.0f);
    EXPECT_EQ(title->localPosition().x, -2000.0f);
    Run(2.0);
    EXPECT_EQ(screen->localPosition(), host::Vector3());
    EXPECT_EQ(title->localPosition(), host::Vector3());
    // The first show's remaining steps never ran: one sound, one line of each.
    EXPECT_EQ(sounds, std::vector<std::string>{"eff_curtain_close"});
    EXPECT_EQ(CurtainLines(), (std::vector<std::string>{
                                  "<color=#00FFFF>Show Loading Screen</color>",
                                  "<color=#00FFFF>Show Loading Title</color>",
                              }));
}

} // namespace
} // namespace test
