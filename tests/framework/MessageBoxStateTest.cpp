/*
 * Drives the message box through its static show calls, its buttons and the back key, on the
 * started manager of the popup fixture. Showing and closing are state transitions that take many
 * frames, so the tests call `Settle` before they read the stack or the texts. One box serves all
 * showings, which is why several tests check that nothing of one request leaks into another.
 */
#include "PopupFixture.hpp"

#include "host/Button.hpp"
#include "host/Text.hpp"

namespace test {
namespace {

class MessageBoxStateTest : public PopupFixture {
protected:
    // Looks the part up by its scene path, which also works while the box is hidden. A name
    // without an object gives null, and `TextOf` and `Click` use the result unchecked, so they
    // need existing part names.
    static host::Object* Part(const std::string& name) {
        return host::Object::FindInScene(std::string("Canvas/Message Box/Popup/") + name);
    }
    static std::string TextOf(const char* name) { return Part(name)->GetComponent<host::Text>()->text(); }
    static bool Click(const char* name) { return Part(name)->GetComponent<host::Button>()->Click(); }
};

TEST_F(MessageBoxStateTest, BuiltBoxHasItsNamedPartsAndStartsHidden) {
    EXPECT_EQ(box->stateName(), "Message Box");
    EXPECT_EQ(box->gameObject()->name(), "Message Box");
    EXPECT_FALSE(box->gameObject()->activeSelf());
    for (const char* name : {MessageBoxState::TITLE_NAME, MessageBoxState::MESSAGE_NAME,
                             MessageBoxState::OK_BUTTON_NAME, MessageBoxState::CANCEL_BUTTON_NAME}) {
        // The loop repeats one expectation, so the trace tells which part a failure is about.
        SCOPED_TRACE(name);
        EXPECT_NE(Part(name), nullptr);
    }
    EXPECT_EQ(box->popup(), host::Object::FindInScene("Canvas/Message Box/Popup"));
}

TEST_F(MessageBoxStateTest, WorkingOnMessageShowsTheNoticeWithTheOkButtonOnly) {
    MessageBoxState::ShowWorkingOnMessage();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Message Box"}));
    EXPECT_EQ(TextOf(MessageBoxState::TITLE_NAME), "Notice");
    EXPECT_EQ(TextOf(MessageBoxState::MESSAGE_NAME), "Sorry. We will work hard and add features soon.");
    EXPECT_TRUE(Part(MessageBoxState::OK_BUTTON_NAME)->activeSelf());
    EXPECT_FALSE(Part(MessageBoxState::CANCEL_BUTTON_NAME)->activeSelf());
    // Height 1 means that the pop-in has run to its end.
    EXPECT_NEAR(Height(box), 1.0f, 1e-5f);

    ASSERT_TRUE(Click(MessageBoxState::OK_BUTTON_NAME));
    // Looked up before `Settle`, because the sound exists only as a temporary object.
    EXPECT_TRUE(Sounding(MessageBoxState::FX_BUTTON_CLICK));
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(MessageBoxStateTest, TwoBoxesAskedForInOneFrameShowOnlyTheFirst) {
    std::vector<std::string> calls;
    MessageBoxState::ShowMessageBox(
        "First", "one", [&] { calls.push_back("first ok"); }, nullptr);
    // Asked for while the first box is still on its way in. It has to leave the first one's texts
    // and callbacks alone.
    MessageBoxState::ShowMessageBox(
        "Second", "two", [&] { calls.push_back("second ok"); }, [&] { calls.push_back("second cancel"); });
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Message Box"}));
    EXPECT_EQ(TextOf(MessageBoxState::TITLE_NAME), "First");
    // The second request has a cancel callback and the first has none, so a visible Cancel button
    // would mean the second one got through.
    EXPECT_FALSE(Part(MessageBoxState::CANCEL_BUTTON_NAME)->activeSelf());

    box->OnOK();
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"first ok"});
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(MessageBoxStateTest, OkWhoseCallbackOpensAScreenLeavesWithThatChange) {
    ASSERT_TRUE(manager->PushState("Select Theme"));
    Settle();
    bool opened = false;
    // The callback keeps the manager's answer, since the manager refuses requests during a
    // transition.
    MessageBoxState::ShowMessageBox(
        "Data Error", "no pictures", [&] { opened = manager->OpenState("Home"); }, nullptr);
    Settle();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "Message Box"}));
    capture.Clear();

    ASSERT_TRUE(Click(MessageBoxState::OK_BUTTON_NAME));
    // True right after the click, with no frame in between: the callback ran while the manager was
    // still idle. Had the box started its own pop first, this open would have been refused.
    EXPECT_TRUE(opened);
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_FALSE(box->gameObject()->activeSelf());
    // Removed by the open, without its exit step.
    EXPECT_EQ(capture.Count("state Message Box: Exited"), 0U);
    EXPECT_EQ(capture.Count("state Message Box: Unloaded"), 1U);
}

TEST_F(MessageBoxStateTest, CancelRunsOnlyItsOwnCallbackAndCloses) {
    std::vector<std::string> calls;
    MessageBoxState::ShowMessageBox(
        "Leave?", "", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Settle();
    // A cancel callback was given, so the button shows; with a null one it stays hidden.
    EXPECT_TRUE(Part(MessageBoxState::CANCEL_BUTTON_NAME)->activeSelf());
    EXPECT_EQ(TextOf(MessageBoxState::MESSAGE_NAME), "");

    ASSERT_TRUE(Click(MessageBoxState::CANCEL_BUTTON_NAME));
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(MessageBoxStateTest, BackClosesWithoutCallbacksAndTheNextShowingForgetsThem) {
    int calls = 0;
    MessageBoxState::ShowMessageBox(
        "Notice", "first", [&] { ++calls; }, [&] { ++calls; });
    Settle();
    // The back key closes the box without counting as OK or Cancel.
    Back();
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_EQ(calls, 0);

    // Null callbacks have to replace the ones from the first showing. If the old OK callback were
    // still held, the click below would raise `calls` to 1.
    MessageBoxState::ShowMessageBox("Notice", "second", nullptr, nullptr);
    Settle();
    ASSERT_TRUE(Click(MessageBoxState::OK_BUTTON_NAME));
    Settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

} // namespace
} // namespace test
