/*
 * Drives a Splash widget, which slides queued messages through the centre on a band, by running a
 * small scene frame by frame. A test queues messages, the first accepted call starts a run, and
 * nowProgress() stays true until the band has closed again. Watch() ticks such a run to its end
 * and reports what stood at the centre and how often the band moved, so most expectations rest on
 * what is visible. Messages and free texts wait in separate queues, and several tests pin what
 * happens to both when a run is released or already closing.
 */
#include "ingame/Splash.hpp"
#include "InGameTestScene.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ingame/InGameWidgets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using host::Object;

// googletest makes a new fixture object for each test, so scene and splash are built afresh and no
// queue carries over from one test to the next. The raw pointers reach into the tree below the
// scene's canvas and hold only as long as scene does.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        splash = InGameWidgets::BuildSplash(scene.canvas(), "Splash", {0.0f, 0.0f}, true);
        splash->Initialize();
        root = splash->gameObject()->Find("Line/Root");
        background = splash->gameObject()->Find("Line/Background");
        blockScreen = splash->gameObject()->Find("BlockScreen");
    }

    Object* MessageObject(const std::string& name) const { return root->Find(name); }

    // Runs frames until the run is over, noting for every frame which message is at the centre (the
    // text of the text element for free texts) and how often the band opened and closed.
    struct Run {
        int frames = 0;
        std::vector<std::string> centred;
        int bandOpenings = 0;
        int bandClosings = 0;
    };
    // Samples the scene after each tick, so the messages must be queued before the call; with no
    // run in progress it returns an empty Run. The limit of 1000 frames lets a run that never
    // finishes fail the expectations instead of hanging the test.
    Run Watch() {
        Run run;
        bool bandOpen = false;
        while (splash->nowProgress() && run.frames < 1000) {
            scene.world.Tick();
            ++run.frames;
            // A switched-off background counts as height 0, so a band that is hidden rather than
            // scaled down still counts as closed. The two thresholds lie far apart to keep
            // half-open heights from counting: for 0.5, 1.0, 0.5, 0.0 the opening is noted at 1.0
            // and the closing at 0.0.
            const float band = background->activeInHierarchy() ? background->localScale().y : 0.0f;
            if (!bandOpen && band > 0.99f) {
                bandOpen = true;
                ++run.bandOpenings;
            } else if (bandOpen && band < 0.01f) {
                bandOpen = false;
                ++run.bandClosings;
            }
            for (std::size_t i = 0; i < root->ChildCount(); ++i) {
                const Object* message = root->GetChild(i);
                if (message->activeSelf() && std::abs(message->localPosition().x) < 1.0f) {
                    // Free texts are shown through one shared object, so its name could not tell
                    // two of them apart; the text it carries can.
                    const host::Text* text = message->GetComponent<host::Text>();
                    const std::string seen = text != nullptr ? text->text() : message->name();
                    // A message can stay at the centre for several frames, so it is noted only
                    // when it differs from the last entry. The same message twice in a row
                    // therefore leaves a single entry.
                    if (run.centred.empty() || run.centred.back() != seen) {
                        run.centred.push_back(seen);
                    }
                }
            }
        }
        return run;
    }

    test::InGameTestScene scene;
    Splash* splash = nullptr;
    Object* root = nullptr;
    Object* background = nullptr;
    Object* blockScreen = nullptr;
};

TEST_F(SplashTest, ReadyAndGoTakeTwoPointEightSecondsInsideOneBandOpening) {
    EXPECT_FALSE(root->activeSelf());
    ASSERT_TRUE(splash->ShowMessage("Ready", true));
    ASSERT_TRUE(splash->ShowMessage("Go", true));
    EXPECT_TRUE(splash->nowProgress());
    EXPECT_TRUE(blockScreen->activeSelf());

    const Run run = Watch();
    // At 60 frames per second, 168 frames are 2.8 s, counted from the first tick to the end of the
    // band's closing.
    EXPECT_EQ(run.frames, 168);
    EXPECT_EQ(run.centred, (std::vector<std::string>{"Ready", "Go"}));
    // Go was queued before the run began, so the band stays open between the two messages instead
    // of closing and opening again.
    EXPECT_EQ(run.bandOpenings, 1);
    EXPECT_EQ(run.bandClosings, 1);
    EXPECT_FALSE(splash->nowProgress());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(blockScreen->activeSelf());
    EXPECT_EQ(splash->QueuedCount(), 0u);
}

TEST_F(SplashTest, KeysAreFoundWhateverTheirCase) {
    for (const char* key : {"BONUS TIME", "bonus time", "Bonus Time"}) {
        EXPECT_TRUE(splash->ShowMessage(key, false)) << key;
    }
    // The three keys queue the same message three times, which Watch() merges into one entry. What
    // it reports is the name of the message object, not the key as it was typed.
    EXPECT_EQ(Watch().centred, (std::vector<std::string>{"Bonus Time"}));
}

TEST_F(SplashTest, TextMessagesAreShownWithTheirOwnTextsInOrder) {
    ASSERT_TRUE(splash->ShowMessageText("Theme <color=#FF0000>locked</color>", false));
    ASSERT_TRUE(splash->ShowMessageText("Sign in first", false));
    const Run run = Watch();
    EXPECT_EQ(run.centred,
              (std::vector<std::string>{"Theme <color=#FF0000>locked</color>", "Sign in first"}));
}

// The slide-out of a message may still have a frame to go when the same message is placed again; it
// must come in from the begin anchor (beyond the right edge) every time, not from the end anchor.
TEST_F(SplashTest, AMessageShownRightAfterItselfComesInFromTheBeginAgain) {
    // `watched` names the object that is placed twice. For the two texts this is the shared
    // MessageText object, so different texts meet the same situation as one key queued twice.
    struct Case {
        const char* name;
        std::function<void()> queue;
        const char* watched;
    };
    const Case cases[] = {
        {"one key queued twice",
         [this] {
             splash->ShowMessage("Ready", false);
             splash->ShowMessage("Ready", false);
         },
         "Ready"},
        {"two texts back to back",
         [this] {
             splash->ShowMessageText("Theme locked", false);
             splash->ShowMessageText("Sign in first", false);
         },
         "MessageText"},
    };
    // The inner loop runs until the splash is idle, so the second case starts a run of its own.
    // Watch() is no help here, since it would merge two arrivals of the same key into one.
    for (const Case& c : cases) {
        c.queue();
        const Object* message = MessageObject(c.watched);
        int arrivals = 0;
        bool fromTheRight = false;
        bool centred = false;
        while (splash->nowProgress()) {
            scene.world.Tick();
            if (!message->activeInHierarchy()) {
                continue;
            }
            const float x = message->localPosition().x;
            // Remembers that the message was seen far to the right since its last arrival.
            // Positions such as 900, 400, 0 pass; a second arrival coming from the left would find
            // the flag still false, because it is cleared at each arrival.
            fromTheRight = fromTheRight || x > 500.0f;
            if (std::abs(x) < 1.0f && !centred) {
                EXPECT_TRUE(fromTheRight) << c.name << ": arrival " << arrivals;
                ++arrivals;
                fromTheRight = false;
            }
            // Kept from frame to frame so that an arrival is counted on entering the centre, not
            // again for each frame spent there.
            centred = std::abs(x) < 1.0f;
        }
        EXPECT_EQ(arrivals, 2) << c.name;
    }
}

// Flushing (and releasing) drops the queued messages; the queue of texts is left as it is, so the next
// text run shows the oldest text still waiting.
TEST_F(SplashTest, ReleasingLeavesTheTextQueueAsItIs) {
    ASSERT_TRUE(splash->ShowMessageText("First", false));
    ASSERT_TRUE(splash->ShowMessageText("Second", false));
    splash->Release();
    EXPECT_EQ(splash->QueuedCount(), 0u);
    // The text queue now holds First, Second, Third, but only one message is queued to show a
    // text. The run therefore takes First and ends, leaving the other two waiting.
    ASSERT_TRUE(splash->ShowMessageText("Third", false));
    EXPECT_EQ(Watch().centred, (std::vector<std::string>{"First"}));
}

TEST_F(SplashTest, AMessageQueuedWhileTheBandClosesWaitsForTheNextRun) {
    ASSERT_TRUE(splash->ShowMessage("Clear", true));
    // The band closes from 1.4 s on (84 frames).
    scene.world.TickFrames(90);
    ASSERT_TRUE(splash->nowProgress());
    // The call is accepted although the band is already closing, yet it does not reopen it: the
    // rest of this run shows nothing and the message stays counted in QueuedCount().
    ASSERT_TRUE(splash->ShowMessage("Game Over", true));
    const Run closing = Watch();
    EXPECT_TRUE(closing.centred.empty());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(splash->QueuedCount(), 1u);

    // A new call is what starts the next run. Game Over was queued earlier, so it comes first.
    ASSERT_TRUE(splash->ShowMessage("Hurry Up", false));
    EXPECT_EQ(Watch().centred, (std::vector<std::string>{"Game Over", "Hurry Up"}));
}

TEST_F(SplashTest, TheCallThatStartsARunDecidesTheBlockingLayer) {
    // The first call starts the run without the blocking layer; the `true` of the second only
    // joins that run and must not switch the layer on.
    ASSERT_TRUE(splash->ShowMessage("Hurry Up", false));
    ASSERT_TRUE(splash->ShowMessage("Clear", true));
    bool blocked = false;
    while (splash->nowProgress()) {
        scene.world.Tick();
        blocked = blocked || blockScreen->activeSelf();
    }
    EXPECT_FALSE(blocked);
}

TEST_F(SplashTest, RefusalsQueueNothing) {
    host::HostLogCapture log;
    EXPECT_FALSE(splash->ShowMessage("Nothing Here", true));
    // The log line carries the key in lower case, the form in which it was looked up.
    EXPECT_EQ(log.Count("Not registered nothing here Message Key"), 1u);
    EXPECT_FALSE(splash->ShowMessage(std::string(), true));
    EXPECT_FALSE(splash->ShowMessage(static_cast<Object*>(nullptr), true));
    EXPECT_FALSE(splash->ShowMessageText("", true));
    EXPECT_FALSE(splash->nowProgress());
    EXPECT_EQ(splash->QueuedCount(), 0u);

    // This splash gets only its root and anchors, with null for the other parts, so there is no
    // element to put a text in. The call must report false and start no run.
    Splash* bare = InGameWidgets::BuildSplash(scene.canvas(), "Bare", {0.0f, 0.0f}, false);
    bare->SetParts(bare->gameObject()->Find("Line/Root"), bare->gameObject()->Find("Line/Root/AnchorBegin"),
                   bare->gameObject()->Find("Line/Root/AnchorEnd"), nullptr, nullptr, nullptr, {});
    bare->Initialize();
    EXPECT_FALSE(bare->ShowMessageText("No text element", false));
    EXPECT_FALSE(bare->nowProgress());
}

TEST_F(SplashTest, AnyObjectCanBeShownAsAMessage) {
    Object* medal = Object::Create("Medal", scene.canvas());
    // A scale other than one makes the reset visible: being shown moves the object under the
    // splash's root and sets its scale to one.
    medal->SetLocalScale({3.0f, 3.0f});
    ASSERT_TRUE(splash->ShowMessage(medal, false));
    EXPECT_EQ(medal->parent(), root);
    EXPECT_EQ(medal->localScale(), host::Vector2::one());
    EXPECT_EQ(Watch().centred, (std::vector<std::string>{"Medal"}));
}

TEST_F(SplashTest, ReleaseStopsEverythingAtOnceAndTheNextRunStartsAfresh) {
    ASSERT_TRUE(splash->ShowMessage("Ready", true));
    ASSERT_TRUE(splash->ShowMessageText("left behind", true));
    // Stops in the middle of Ready, while a text message is still queued behind it, so that
    // Release() has both a moving and a waiting message to drop.
    scene.world.TickFrames(40);
    splash->Release();
    EXPECT_FALSE(splash->nowProgress());
    EXPECT_EQ(splash->QueuedCount(), 0u);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(blockScreen->activeSelf());
    EXPECT_FALSE(MessageObject("Ready")->activeSelf());

    // The next run starts afresh, with the text that was still waiting (see the test above).
    ASSERT_TRUE(splash->ShowMessage("Go", true));
    // The text left in its queue adds no message by itself, so Go is the only one shown.
    EXPECT_EQ(Watch().centred, (std::vector<std::string>{"Go"}));
}

// A message in the way says that a tap closes it, and a tap does, from the run's second frame on; a
// run that is not closable takes taps as it always did, and the caption stays away.
TEST_F(SplashTest, AClosableMessageSaysSoAndATapEndsItsRun) {
    Object* caption = splash->gameObject()->Find("Line/CloseCaption");
    ASSERT_NE(caption, nullptr);
    // Press and release are posted together and handled in the one tick that follows, so the
    // effect of a tap can be checked right after the call.
    const auto tap = [&] {
        scene.world.app().PostEvent(host::PlatformEvent::Down({960.0f, 540.0f}));
        scene.world.app().PostEvent(host::PlatformEvent::Up({960.0f, 540.0f}));
        scene.world.Tick();
    };
    ASSERT_TRUE(splash->ShowMessageText("Street\nMaster OPEN!!", true));
    EXPECT_FALSE(caption->activeSelf());
    tap();
    scene.world.TickFrames(10);
    EXPECT_TRUE(splash->nowProgress());
    // Lets the first run finish; otherwise the closable message would join it instead of starting
    // a run of its own.
    Watch();

    ASSERT_TRUE(splash->ShowClosableMessageText("Street\nMaster OPEN!!"));
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_TRUE(blockScreen->activeSelf());
    // Waits well past the first frame, in which a tap does not count yet, and shows that the run
    // does not end without one.
    scene.world.TickFrames(20);
    EXPECT_TRUE(splash->nowProgress());
    tap();
    EXPECT_FALSE(splash->nowProgress());
    EXPECT_FALSE(caption->activeSelf());
    EXPECT_FALSE(blockScreen->activeSelf());
}

} // namespace
