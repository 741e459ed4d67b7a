/*
 * Checks that sharing copies title and text to the clipboard, joined by one newline, and shows a
 * notice that removes itself after about 120 frames.
 */
#include "platform/ClipboardShareSheet.hpp"

#include "host/Object.hpp"
#include "host/Text.hpp"
#include "platform/Clipboard.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ClipboardShareSheetTest, CopiesTitleAndTextAndSaysSoBriefly) {
    test::TestWorld world;
    std::vector<std::string> hooked;
    Clipboard::SetHook([&hooked](const std::string& text) { hooked.push_back(text); });
    {
        ClipboardShareSheet sheet;
        sheet.Share("Duplora", "Find them \"all\" \n\n link", "ignored subject");
        // Quotes and the blank line pass unchanged, and the subject appears nowhere in the copy.
        EXPECT_EQ(Clipboard::Text(), "Duplora\nFind them \"all\" \n\n link");
        EXPECT_EQ(hooked, std::vector<std::string>{Clipboard::Text()});

        host::Object* message = host::Object::FindInScene("ShareNotice/Message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponent<host::Text>()->text(), ClipboardShareSheet::NOTICE_TEXT);
        world.TickFrames(119);
        EXPECT_NE(host::Object::FindInScene("ShareNotice"), nullptr);
        // 119 frames are already done, so the notice must go at frame 120 or 121.
        world.TickFrames(2);
        EXPECT_EQ(host::Object::FindInScene("ShareNotice"), nullptr);
    }
    // The hook refers to the local vector, so it must not outlive this test.
    Clipboard::SetHook(nullptr);
}

} // namespace
} // namespace platform
