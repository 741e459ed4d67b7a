/*
 * Builds the difference review's view over the in-game screen and wires it to the review
 * component. The pieces are made first, mostly without a place, and the orientation handler then
 * positions the bar's contents for an upright or a wide window. The finished view, the summary
 * text, the game state and the curtains are handed to the review at the end.
 */
#include "scenes/DifferenceReviewScreen.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "ingame/DifferenceReview.hpp"
#include "ingame/InGameArtwork.hpp"
#include "ingame/InGameWidgets.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;

constexpr float LEGEND_BAR_HEIGHT = InGameWidgets::TOP_BAR_HEIGHT;
constexpr float MARGIN = InGameWidgets::EDGE_MARGIN;
// The legend starts right of the in-game banner's corner (320 units), as the round's gauge does.
constexpr float LEGEND_LEFT = 360.0f;
constexpr float RING_SIDE = 64.0f;
constexpr Vector2 LEGEND_LABEL{170.0f, 60.0f};
constexpr Vector2 CLOSE_SIZE{260.0f, ScreenPieces::MIN_TOUCH_SIDE};

// Ring, a gap of 12 and the word: 64 + 12 + 170 = 246 units. The next entry starts 24 further on,
// a step of 270.
constexpr float LEGEND_ENTRY_WIDTH = RING_SIDE + 12.0f + LEGEND_LABEL.x;
constexpr float LEGEND_STEP = LEGEND_ENTRY_WIDTH + 24.0f;

// A ring of the legend and its word.
Object* LegendEntry(Object* bar, const char* name, std::shared_ptr<const host::Sprite> ring, host::Color tint,
                    const char* word) {
    Object* entry = Pieces::Node(bar, name, Vector2::zero(), {LEGEND_ENTRY_WIDTH, LEGEND_BAR_HEIGHT});
    auto* image = Object::Create("Ring", entry)->AddComponent<host::Image>();
    image->SetSprite(std::move(ring));
    image->SetColor(tint);
    // The ring is decoration and takes no touches.
    image->SetRaycastTarget(false);
    image->gameObject()->SetSize({RING_SIDE, RING_SIDE});
    // Puts the ring against the entry's left edge: (64 - 246) / 2 = -91 from its centre. The label
    // goes against the right edge in the same way, at (246 - 170) / 2 = 38.
    image->gameObject()->SetLocalPosition({(RING_SIDE - entry->size().x) * 0.5f, 0.0f});
    host::Text* label = Pieces::Label(entry, "Label", {(entry->size().x - LEGEND_LABEL.x) * 0.5f, 0.0f},
                                      LEGEND_LABEL, word, 40, Palette::TEXT_LIGHT, Pieces::Face::DISPLAY);
    label->SetAlignment(host::Text::Alignment::MiddleLeft);
    return entry;
}

} // namespace

DifferenceReview* DifferenceReviewScreen::Build(Object* screen, InGameState* state,
                                                const InGameState::Parts& parts) {
    Object* view = Object::Create("Review", screen);
    view->Stretch();
    auto* sheet = Object::Create("Sheet", view)->AddComponent<host::Image>();
    // Fully transparent, so the boards stay visible; the image remains a touch target, which is
    // how it keeps touches from the game below.
    sheet->SetColor(host::Color(0.0f, 0.0f, 0.0f, 0.0f));
    sheet->gameObject()->Stretch();

    Object* safe = Object::Create("SafeArea", view);
    safe->SetInsideSafeArea(true);
    safe->Stretch();
    // Made opaque so that the top bar underneath does not show through. Its zero position is
    // replaced when the bar is arranged.
    Object* bar =
        Pieces::Panel(safe, "Bar", Vector2::zero(), {InGameWidgets::BOARDS_SIZE.x, LEGEND_BAR_HEIGHT},
                      Palette::PANEL_DARK.WithAlpha(1.0f), false)
            ->gameObject();

    Object* found =
        LegendEntry(bar, "FoundLegend", InGameArtwork::CheckMark(), InGameWidgets::CHECK_MARK_TINT, "Found");
    Object* missed = LegendEntry(bar, "MissedLegend", InGameArtwork::MissedMark(), Palette::MISSED, "Missed");

    // Added before the close button, whose handler captures it. It sits on `screen` rather than on
    // `view`, which it receives as one of its parts.
    auto* review = screen->AddComponent<DifferenceReview>();
    ScreenButton* close = Pieces::SecondaryButton(bar, "CloseButton", Vector2::zero(), CLOSE_SIZE, "Close",
                                                  ScreenArtwork::ICON_CLOSE, [review] { review->Close(); });
    host::Text* summary = Pieces::Label(bar, "Summary", Vector2::zero(), Vector2::zero(), "", 46,
                                        Palette::TEXT_LIGHT, Pieces::Face::DISPLAY);
    // On one line the count fills the room between the legend and the close button; upright, the bar
    // covers both rows of the top bar, the count and the button above and the legend below.
    Object* summaryObject = summary->gameObject();
    Object* closeObject = close->gameObject();
    // Captures by value, because the handler runs after `Build` has returned and its local
    // pointers are gone.
    view->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2) {
        const float height = upright ? InGameWidgets::UPRIGHT_TOP_BAR_HEIGHT : LEGEND_BAR_HEIGHT;
        // Stretches the bar across the safe area, `MARGIN` in from both sides and from the top,
        // with its lower edge `height` further down.
        bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {MARGIN, -MARGIN - height}, {-MARGIN, -MARGIN});
        // The legend is pinned from the bar's lower left corner: in the middle of the single row,
        // or in the lower row when upright.
        const float legendY = upright ? LEGEND_BAR_HEIGHT * 0.5f : height * 0.5f;
        const float legendLeft = upright ? MARGIN : LEGEND_LEFT;
        found->Pin({0.0f, 0.0f}, {legendLeft + LEGEND_ENTRY_WIDTH * 0.5f, legendY});
        missed->Pin({0.0f, 0.0f}, {legendLeft + LEGEND_STEP + LEGEND_ENTRY_WIDTH * 0.5f, legendY});
        closeObject->Pin({1.0f, 1.0f}, {-CLOSE_SIZE.x * 0.5f - 12.0f, -LEGEND_BAR_HEIGHT * 0.5f});
        // On one line the count starts after both legend entries, at 360 + 2 * 270 = 900. Upright,
        // the legend is in the row below, so the count can start at 360.
        const float summaryLeft = upright ? LEGEND_LEFT : LEGEND_LEFT + 2.0f * LEGEND_STEP;
        // Keeps the count in the top row. Its right end stops 260 + 36 = 296 from the bar's edge;
        // the close button takes up 260 + 12 = 272 there, which leaves 24 between them.
        summaryObject->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {summaryLeft, -LEGEND_BAR_HEIGHT},
                                  {-CLOSE_SIZE.x - 36.0f, 0.0f});
    });

    // Comes last, when the view and the summary exist. The values are matched by position, so
    // their order must follow that of the parts structure.
    review->SetParts({state, parts.leftCurtain, parts.rightCurtain, view, summary});
    return review;
}
