/*
 * Builds the object tree of the theme list and hands its pieces to the components that run it.
 * Build lays a full-screen backdrop and a tap blocker, then a safe-area layer with the header and
 * the card strip, and last an inactive holder with one card template. CardStrip gets the content
 * object and the arrows; SelectThemeState gets the root, the template and that same content
 * object, so the cards placed there are the ones the strip arranges.
 */
#include "scenes/SelectThemeScreen.hpp"

#include "host/CanvasGroup.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "screens/CardStrip.hpp"
#include "screens/SelectThemeState.hpp"
#include "screens/ThemeCard.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"
#include "util/GlowPulse.hpp"

#include <string>

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;
using Art = ScreenArtwork;

constexpr float SCREEN_MARGIN = 24.0f;
constexpr float HEADER_BUTTON_SIDE = 130.0f;
constexpr float ARROW_SIDE = 120.0f;
// Must stay wider than an arrow's reach: an arrow is centred 24 + 60 + 10 = 94 from the edge and
// ends at 154, which leaves 16 units before the cards' room begins.
constexpr float STRIP_SIDE_ROOM = 170.0f;
constexpr float COVER_SIDE = 348.0f;
constexpr float COVER_Y = 100.0f;
// The progress icon, its text and the three medals share this centre line near the card's lower
// edge, which is at -300.
constexpr float FOOT_Y = -232.0f;
constexpr float MEDAL_SIDE = 62.0f;
// Upright, the cards stand in a grid of two columns under the title, as large as the screen allows.
constexpr int UPRIGHT_COLUMNS = 2;
// 640 units: the card's height plus the same 40-unit gap that CARD_STEP leaves between columns
// (440 - 400).
constexpr float UPRIGHT_ROW_STEP = SelectThemeScreen::CARD_HEIGHT + 40.0f;
constexpr float UPRIGHT_SIDE_ROOM = 40.0f;

// A level title: a coloured pill with the level's name, over the cover's top-left corner.
Object* LevelTitle(Object* parent, const char* name, const char* text, host::Color color) {
    constexpr Vector2 SIZE{200.0f, 62.0f};
    // The centre lies at y = 100 + 174 - 16 = 258, so the 62-high pill runs from 227 to 289:
    // across the cover's top edge at 274, yet inside the card's at 300. Its left end, -80 - 100 =
    // -180, is level with the cover frame's.
    host::Image* pill =
        Pieces::Panel(parent, name, {-80.0f, COVER_Y + COVER_SIDE * 0.5f - 16.0f}, SIZE, color, false);
    pill->SetSprite(Art::RoundedRect(SIZE, SIZE.y * 0.5f));
    pill->SetRaycastTarget(false);
    Pieces::Label(pill->gameObject(), "Label", {0.0f, 0.0f}, SIZE, text, 32, Palette::TEXT_LIGHT,
                  Pieces::Face::DISPLAY);
    return pill->gameObject();
}

// The whole card is one button without a caption or a click handler of its own. The visible pieces
// hang under the button's face, while the ThemeCard component sits on the button's object and is
// given each piece it has to change.
Object* BuildCardTemplate(Object* parent) {
    ScreenButton* button = Pieces::SecondaryButton(
        parent, "ThemeCard", {0.0f, 0.0f}, {SelectThemeScreen::CARD_WIDTH, SelectThemeScreen::CARD_HEIGHT},
        "", "", nullptr);
    Object* card = button->gameObject();
    Object* face = button->face()->gameObject();

    // 12 units larger than the cover, which shows as a 6-unit border. It is created before the
    // cover so that it lies behind it.
    host::Image* frame = Pieces::Panel(face, "CoverFrame", {0.0f, COVER_Y},
                                       {COVER_SIDE + 12.0f, COVER_SIDE + 12.0f}, Palette::PANEL, false);
    frame->SetRaycastTarget(false);
    auto* cover =
        Pieces::Node(face, "Cover", {0.0f, COVER_Y}, {COVER_SIDE, COVER_SIDE})->AddComponent<host::Image>();
    cover->SetRaycastTarget(false);
    Object* basicTitle = LevelTitle(face, "BasicTitle", "BASIC", Palette::LEVEL_BASIC_INK);
    Object* masterTitle = LevelTitle(face, "MasterTitle", "MASTER", Palette::LEVEL_MASTER_INK);
    host::Text* name = Pieces::Label(face, "Name", {0.0f, -140.0f}, {360.0f, 70.0f}, "", 46, Palette::INK,
                                     Pieces::Face::DISPLAY);

    Pieces::Icon(face, "RateIcon", {-152.0f, FOOT_Y}, 54.0f, Art::ICON_FOUND, Palette::INK_SOFT);
    host::Text* rate = Pieces::Label(face, "Rate", {-50.0f, FOOT_Y}, {140.0f, 60.0f}, "0 / 0", 38,
                                     Palette::INK, Pieces::Face::DISPLAY);
    // The medals stand 56 apart but are 62 wide, so their squares overlap by 6. The last one ends
    // at 160 + 31 = 191, just inside the card's half width of 200.
    host::Image* basicMark =
        Pieces::Icon(face, "BasicMedal", {48.0f, FOOT_Y}, MEDAL_SIDE, Art::MEDAL_BASIC, host::Color::white);
    host::Image* masterMark = Pieces::Icon(face, "MasterMedal", {104.0f, FOOT_Y}, MEDAL_SIDE,
                                           Art::MEDAL_MASTER, host::Color::white);
    host::Image* completeMark = Pieces::Icon(face, "CompleteMedal", {160.0f, FOOT_Y}, MEDAL_SIDE,
                                             Art::MEDAL_COMPLETE, host::Color::white);
    // The medal of a theme done in full shines.
    GlowPulse::Add(completeMark->gameObject(), Palette::GOLD, 0.3f, 1.5f);

    auto* themeCard = card->AddComponent<ThemeCard>();
    // The parts are matched by position, and neighbours such as the two titles or the three medals
    // share a type, so a swapped pair would still compile.
    themeCard->SetParts(ThemeCard::Parts{button, cover, name, basicTitle, masterTitle, basicMark, masterMark,
                                         completeMark, rate, button->face()});
    themeCard->SetBackgroundColors(Palette::LEVEL_BASIC, Palette::LEVEL_MASTER, Palette::LEVEL_COMPLETE);
    return card;
}

} // namespace

SelectThemeState* SelectThemeScreen::Build(Object* canvas) {
    host::ConstructionScope scope;
    Object* root = Object::Create(SelectThemeState::STATE_NAME, canvas);
    root->Stretch();
    root->AddComponent<host::CanvasGroup>();
    auto* state = root->AddComponent<SelectThemeState>();
    Pieces::Backdrop(root);
    // The home screen stays active under the list: a tap between the cards must not reach its buttons.
    Object* blocker = Pieces::Node(root, "Blocker", {}, Pieces::FULL_SCREEN);
    blocker->Stretch();
    // Fully transparent, but still a raycast target, which is what makes it take the taps. It
    // comes after the backdrop and before the safe layer, so the buttons and cards stay above it.
    blocker->AddComponent<host::Image>()->SetColor(host::Color(0.0f, 0.0f, 0.0f, 0.0f));

    // Only the header and the strip keep inside the safe area; the backdrop and the blocker hang
    // on the root and reach the screen's edges.
    Object* safe = Object::Create("Safe", root);
    safe->SetInsideSafeArea(true);
    safe->Stretch();
    Pieces::IconButton(safe, "BackButton", {}, HEADER_BUTTON_SIDE, Art::ICON_BACK,
                       [state] { state->OnBack(); })
        ->gameObject()
        ->Pin({0.0f, 1.0f}, {SCREEN_MARGIN + HEADER_BUTTON_SIDE * 0.5f + 16.0f,
                             -SCREEN_MARGIN - HEADER_BUTTON_SIDE * 0.5f - 16.0f});
    Pieces::Title(safe, "Title", {}, {800.0f, 120.0f}, "Themes")
        ->gameObject()
        ->Pin({0.5f, 1.0f}, {0.0f, -110.0f});

    Object* strip = Object::Create("Strip", safe);
    // A point without size at the strip's centre: CardStrip positions the cards around it and
    // moves or scales it to bring them into view.
    Object* content = Pieces::Node(strip, "Content", {0.0f, 0.0f}, {0.0f, 0.0f});
    // The arrows get no handler here, because CardStrip::SetParts adds the listeners that scroll.
    ScreenButton* previous =
        Pieces::IconButton(safe, "PreviousButton", {}, ARROW_SIDE, Art::ICON_BACK, nullptr);
    // -55 is the middle of the scrolling strip, which is inset 90 at the bottom and 200 at the
    // top: (90 - 200) / 2.
    previous->gameObject()->Pin({0.0f, 0.5f}, {SCREEN_MARGIN + ARROW_SIDE * 0.5f + 10.0f, -55.0f});
    ScreenButton* next = Pieces::IconButton(safe, "NextButton", {}, ARROW_SIDE, Art::ICON_BACK, nullptr);
    next->gameObject()->Pin({1.0f, 0.5f}, {-SCREEN_MARGIN - ARROW_SIDE * 0.5f - 10.0f, -55.0f});
    // The back arrow turned round.
    next->icon()->gameObject()->SetLocalScale({-1.0f, 1.0f});
    auto* cards = strip->AddComponent<CardStrip>();
    cards->SetParts(content, previous, next, CARD_STEP);
    // Both arrangements leave 200 units at the top for the header, whose button and title end 170
    // below the edge. SetGrid only stores the choice; the strip's next Update sees the new size or
    // column count and moves the cards. Zero columns brings the scrolling row back.
    strip->AddComponent<host::OrientationSwitch>()->SetArrange([strip, cards](bool upright, Vector2) {
        if (upright) {
            strip->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {UPRIGHT_SIDE_ROOM, SCREEN_MARGIN * 2.0f},
                              {-UPRIGHT_SIDE_ROOM, -200.0f});
            cards->SetGrid(UPRIGHT_COLUMNS, UPRIGHT_ROW_STEP);
        } else {
            strip->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {STRIP_SIDE_ROOM, 90.0f},
                              {-STRIP_SIDE_ROOM, -200.0f});
            cards->SetGrid(0, 0.0f);
        }
    });

    Object* templates = Object::Create("Templates", root);
    // Keeps the template itself from showing or taking taps; it exists only to be copied.
    templates->SetActive(false);
    Object* card = BuildCardTemplate(templates);

    state->SetParts(root, card, content);
    root->SetActive(false);
    return state;
}
