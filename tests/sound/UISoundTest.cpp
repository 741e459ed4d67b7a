/*
 * Checks two components that tie buttons to sound: one plays a clip when its button is clicked,
 * the other switches all sound on or off and shows the matching button. The tests build small
 * object trees, click or call the component, and read the result from the temporary sound object,
 * the buttons' active state, the manager's volumes and the stored setting. The toggle tests start
 * the record and the manager before they build the panel, because the panel shows the stored
 * setting as soon as it is built.
 */
#include "SoundWorld.hpp"

#include "host/Button.hpp"
#include "host/ConstructionScope.hpp"
#include "sound/UISoundController.hpp"
#include "sound/UISoundEvent.hpp"

namespace {

using UISoundTest = SoundWorld;

TEST_F(UISoundTest, ClickingAButtonPlaysItsSoundOnATemporaryObject) {
    StartSound();
    host::Object* object = host::Object::Create("Button");
    // Kept inactive until the clip name is set, since the event starts listening to its button
    // when it becomes active. No button is given, so it has to use the one on its own object.
    object->SetActive(false);
    auto* button = object->AddComponent<host::Button>();
    object->AddComponent<UISoundEvent>()->SetClipName("fx");
    object->SetActive(true);

    ASSERT_TRUE(button->Click());
    host::Object* sound = host::Object::FindInScene("tone");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(PlayingChannels(sound), 1);
}

TEST_F(UISoundTest, ACopiedButtonPlaysTheSoundOnceThroughItsOwnButton) {
    StartSound();
    // A template stays inactive, so that only copies listen.
    host::Object* original = host::Object::Create("Card");
    original->SetActive(false);
    host::Object* face = host::Object::Create("Face", original);
    auto* faceButton = face->AddComponent<host::Button>();
    auto* event = original->AddComponent<UISoundEvent>();
    // The button is on a child, so it is named explicitly. In the copy this reference must lead to
    // the copy's own child, which the listener counts check.
    event->SetButton(faceButton);
    event->SetClipName("fx");

    host::Object* copy = host::Object::Instantiate(*original);
    copy->SetActive(true);
    auto* copiedButton = copy->GetChild(0)->GetComponent<host::Button>();
    ASSERT_NE(copiedButton, faceButton);
    EXPECT_EQ(copiedButton->ListenerCount(), 1U);
    EXPECT_EQ(faceButton->ListenerCount(), 0U);
    ASSERT_TRUE(copiedButton->Click());
    EXPECT_NE(host::Object::FindInScene("tone"), nullptr);
}

class SoundToggle : public UISoundTest {
protected:
    void Build() {
        host::ConstructionScope scope;
        host::Object* panel = host::Object::Create("Sound");
        on = host::Object::Create("On", panel)->AddComponent<host::Button>();
        off = host::Object::Create("Off", panel)->AddComponent<host::Button>();
        toggle = panel->AddComponent<UISoundController>();
        toggle->SetButtons(on, off);
    }

    host::Button* on = nullptr;
    host::Button* off = nullptr;
    UISoundController* toggle = nullptr;
};

TEST_F(SoundToggle, OpenedWithSoundOffShowsOnlyTheOffButtonAndSoundOffDoesNothing) {
    StartRecord(false);
    SoundManager* manager = StartSound();
    Build();
    // The visible button stands for the present state, so Off is the one shown while sound is off.
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());

    toggle->SoundOff();
    // No sound has played yet, so the stored setting has not reached the volumes and they are
    // still 1.0. A SoundOff that took effect would have changed them.
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::FX), 1.0f);
    EXPECT_EQ(StoredSound(), 0);

    toggle->SoundOn();
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_EQ(StoredSound(), 1);
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::BGM), 1.0f);
}

TEST_F(SoundToggle, SoundOffTurnsEverythingOffAndIsShownWhenReopened) {
    StartRecord(true);
    SoundManager* manager = StartSound();
    Build();
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_FALSE(off->gameObject()->activeSelf());

    toggle->SoundOn();
    EXPECT_EQ(manager->GetVolume(AudioType::FX), 1.0f);
    toggle->SoundOff();
    EXPECT_TRUE(manager->GetIsMute(AudioType::BGM));
    EXPECT_TRUE(manager->GetIsMute(AudioType::FX));
    EXPECT_EQ(StoredSound(), 0);

    toggle->gameObject()->SetActive(false);
    // The wrong button is made active while the panel is closed, so the checks pass only if
    // reopening sets both buttons anew from the setting.
    on->gameObject()->SetActive(true);
    toggle->gameObject()->SetActive(true);
    EXPECT_FALSE(on->gameObject()->activeSelf());
    EXPECT_TRUE(off->gameObject()->activeSelf());
}

} // namespace
