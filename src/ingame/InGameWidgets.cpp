/*
 * Puts the in-game widgets together in code from plain nodes, panels and labels. Node creates and
 * places an object, Panel and Label put an image or a text on one, and the Build functions combine
 * these into a board, curtain, timer or splash and hand the parts to its component. Creation order
 * matters, because later siblings are drawn over earlier ones. Parts that must follow their
 * parent's size are stretched or anchored after they are made, which is why many start with a size
 * of zero.
 */
#include "ingame/InGameWidgets.hpp"

#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/RectClip.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/Curtain.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameArtwork.hpp"
#include "ingame/InGameTimer.hpp"
#include "ingame/Splash.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"

#include <vector>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

constexpr Color DEBUG_MARKER_TINT{1.0f, 0.0f, 1.0f, 0.35f};
constexpr Color INCREASE_TINT{1.0f, 1.0f, 1.0f, 0.85f};
// Half the gauge's height of 44, which makes each end of a bar a half circle.
constexpr float GAUGE_RADIUS = 22.0f;

// The key is both the object's name and the text it shows. Splash registers messages by
// lower-cased name, so two keys must differ in more than case.
struct MessageStyle {
    const char* key;
    Color color;
};

// Big lettering with a drop shadow, readable over the band and over the pictures.
constexpr MessageStyle MESSAGE_STYLES[] = {
    {"Ready", Palette::GOLD},      {"Go", Palette::FOUND},         {"Clear", Palette::TEXT_LIGHT},
    {"Bonus Time", Palette::GOLD}, {"Game Over", Palette::ACCENT}, {"Hurry Up", Palette::WARNING},
};
// Font sizes, message box and shadow offset hold for scale 1 and are multiplied by a splash's
// scale; the band and the close caption keep their size at any scale.
constexpr int MESSAGE_FONT_SIZE = 150;
constexpr int MESSAGE_MIN_FONT_SIZE = 60;
constexpr Vector2 MESSAGE_SIZE{1400.0f, 220.0f};
constexpr Vector2 SHADOW_OFFSET{7.0f, -7.0f};
constexpr float BAND_HEIGHT = 260.0f;
constexpr Vector2 CLOSE_CAPTION_SIZE{360.0f, 76.0f};
// How far beyond the edge a message waits, so that none of it shows.
constexpr float OFF_EDGE = MESSAGE_SIZE.x * 0.5f + 100.0f;

// A message's lettering: the display face, shrinking to fit its box (the message's box at `scale`).
host::Text* Lettering(const char* name, Object* parent, Vector2 position, const std::string& text,
                      int fontSize, Color color, float scale) {
    host::Text* label =
        InGameWidgets::Label(name, parent, position, MESSAGE_SIZE * scale, text, fontSize, color);
    label->SetFont(host::FontFace::DISPLAY);
    // Multiplying before dividing matters in whole numbers: a font size of 75 gives 60 * 75 / 150
    // = 30, while 75 / 150 on its own would be 0.
    label->SetBestFit(MESSAGE_MIN_FONT_SIZE * fontSize / MESSAGE_FONT_SIZE);
    return label;
}

// Both texts hang on one node, so they move as one. The shadow is made first, which puts the
// coloured label over it.
Object* Message(const MessageStyle& style, Object* parent, float scale) {
    Object* message = InGameWidgets::Node(style.key, parent, {0.0f, 0.0f}, MESSAGE_SIZE * scale);
    const int fontSize = static_cast<int>(static_cast<float>(MESSAGE_FONT_SIZE) * scale);
    Lettering("Shadow", message, SHADOW_OFFSET * scale, style.key, fontSize, Palette::SHADOW.WithAlpha(0.8f),
              scale);
    Lettering("Label", message, {0.0f, 0.0f}, style.key, fontSize, style.color, scale);
    return message;
}

// A gauge bar with rounded ends, covering the gauge; its fill shows the left part.
host::Image* Bar(const char* name, Object* parent, Color color) {
    host::Image* bar = InGameWidgets::Panel(name, parent, {0.0f, 0.0f}, InGameWidgets::GAUGE_SIZE, color);
    bar->SetSprite(ScreenArtwork::RoundedRect(InGameWidgets::GAUGE_SIZE, GAUGE_RADIUS));
    bar->gameObject()->Stretch();
    return bar;
}

} // namespace

Object* InGameWidgets::Node(const char* name, Object* parent, Vector2 position, Vector2 size) {
    Object* object = Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(size);
    return object;
}

host::Image* InGameWidgets::Panel(const char* name, Object* parent, Vector2 position, Vector2 size,
                                  Color color, bool raycastTarget) {
    auto* image = Node(name, parent, position, size)->AddComponent<host::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

host::Text* InGameWidgets::Label(const char* name, Object* parent, Vector2 position, Vector2 size,
                                 const std::string& text, int fontSize, Color color) {
    auto* label = Node(name, parent, position, size)->AddComponent<host::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The backdrop belongs to the screen, not to the safe area, so it also fills the margins outside.
// Bar and boards get their real layout from the closing ArrangeFrame call.
InGameWidgets::Frame InGameWidgets::BuildFrame(Object* screen, Color backdrop) {
    screen->Stretch();
    Panel("Background", screen, {0.0f, 0.0f}, {0.0f, 0.0f}, backdrop)->gameObject()->Stretch();
    Frame frame;
    frame.safeArea = Node("SafeArea", screen, {0.0f, 0.0f}, {0.0f, 0.0f});
    frame.safeArea->SetInsideSafeArea(true);
    frame.safeArea->Stretch();
    frame.topBar = Node("TopBar", frame.safeArea, {0.0f, 0.0f}, {0.0f, 0.0f});
    frame.boards = Node("Boards", frame.safeArea, {0.0f, 0.0f}, BOARDS_SIZE);
    frame.boards->SetKeepAspect(true);
    ArrangeFrame(frame, false);
    return frame;
}

// Works everything out from `upright` alone and overwrites the earlier anchors, so it can be
// called again at each change of orientation.
void InGameWidgets::ArrangeFrame(const Frame& frame, bool upright) {
    const float bar = upright ? UPRIGHT_TOP_BAR_HEIGHT : TOP_BAR_HEIGHT;
    // Offsets count down from the top edge: in landscape the bar runs from 24 to 24 + 130 = 154
    // units below it, upright from 24 to 344.
    frame.topBar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {EDGE_MARGIN, -EDGE_MARGIN - bar},
                             {-EDGE_MARGIN, -EDGE_MARGIN});
    // The boards' own size sets their aspect; the anchors give the room they fit into.
    frame.boards->SetSize(upright ? UPRIGHT_BOARDS_SIZE : BOARDS_SIZE);
    // Leaves one margin above the bar and one below it: 2 * 24 + 130 = 178 units in landscape, 368
    // upright. Both anchor calls must use the same bar height, or the boards would run into the
    // bar.
    frame.boards->SetAnchors(Vector2::zero(), Vector2::one(), {EDGE_MARGIN, EDGE_MARGIN},
                             {-EDGE_MARGIN, -2.0f * EDGE_MARGIN - bar});
}

Board* InGameWidgets::BuildBoard(Object* parent, const std::string& name, Vector2 position) {
    Object* root = Node("Board", parent, position, {BOARD_SIDE, BOARD_SIDE});
    root->SetName(name);
    auto* board = root->AddComponent<Board>();

    // Made before the check marks, so that they are drawn over it. It is the only part built here
    // that takes touches.
    host::Image* picture = Panel("Picture", root, {0.0f, 0.0f}, {BOARD_SIDE, BOARD_SIDE}, Color::white, true);
    Object* checkMarks = Node("CheckMarks", root, {0.0f, 0.0f}, {BOARD_SIDE, BOARD_SIDE});
    // A zoomed picture and its marks stay inside the board; the curtain may slide beyond it.
    for (Object* layer : {picture->gameObject(), checkMarks}) {
        // The frame is the board's root, not the layer itself, so the visible window stays put
        // while a layer is zoomed or moved.
        layer->AddComponent<host::RectClip>()->SetFrame(root);
    }

    Object* templates = Node("Templates", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    templates->SetActive(false);
    Object* part = Node("ImagePart", templates, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* token = part->AddComponent<DifferenceImageToken>();
    host::Image* patch = Panel("Patch", part, {0.0f, 0.0f}, {0.0f, 0.0f}, Color::white);
    host::Image* checkMark =
        Panel("CheckMark", part, {0.0f, 0.0f},
              {DifferenceImageToken::CHECK_MARK_MIN_SIZE, DifferenceImageToken::CHECK_MARK_MIN_SIZE},
              CHECK_MARK_TINT);
    checkMark->SetSprite(InGameArtwork::CheckMark());
    token->SetParts(patch, checkMark);
    token->SetHintLook(InGameArtwork::HintMark(), Palette::HINT);
    // Markers are activated one by one under the picture; the template's own copy stays hidden.
    Object* marker =
        Panel("DebugMarker", templates, {0.0f, 0.0f}, {0.0f, 0.0f}, DEBUG_MARKER_TINT)->gameObject();
    marker->SetActive(true);

    board->SetParts(part, picture, checkMarks, marker);
    return board;
}

// The component sits on the holder, but the root it is given is the cover. The title is a child of
// the cover and so goes wherever the cover goes.
Curtain* InGameWidgets::BuildCurtain(Board& board) {
    Object* holder = Node("Curtain", board.gameObject(), {0.0f, 0.0f}, {BOARD_SIDE, BOARD_SIDE});
    auto* curtain = holder->AddComponent<Curtain>();
    host::Image* cover = Panel("Cover", holder, {0.0f, 0.0f}, {BOARD_SIDE, BOARD_SIDE}, Color::white, true);
    cover->SetSprite(InGameArtwork::CurtainCloth());
    Label("Title", cover->gameObject(), {0.0f, -260.0f}, {BOARD_SIDE, 200.0f}, "Duplora", 120, Palette::GOLD)
        ->SetFont(host::FontFace::DISPLAY);
    curtain->SetRoot(cover->gameObject());
    curtain->Show();
    return curtain;
}

InGameTimer* InGameWidgets::BuildTimer(Object* parent, Vector2 position) {
    Object* root = Node("TimeGauge", parent, position, GAUGE_SIZE);
    auto* timer = root->AddComponent<InGameTimer>();
    constexpr Vector2 FRAME_MARGIN{6.0f, 6.0f};
    host::Image* frame =
        Panel("Frame", root, {0.0f, 0.0f}, GAUGE_SIZE + FRAME_MARGIN * 2.0f, Palette::PANEL_DARK);
    // Six more units on each side give 1412 by 56 with a radius of 28, again half the height, so
    // the rim is even around the bars' ends.
    frame->SetSprite(
        ScreenArtwork::RoundedRect(GAUGE_SIZE + FRAME_MARGIN * 2.0f, GAUGE_RADIUS + FRAME_MARGIN.y));
    frame->gameObject()->Stretch(-FRAME_MARGIN, FRAME_MARGIN);
    // The shadows lie behind the main bar, so each shows only where it reaches beyond it.
    host::Image* increase = Bar("IncreaseGauge", root, INCREASE_TINT);
    host::Image* decrease = Bar("DecreaseGauge", root, Palette::WRONG);
    host::Image* main = Bar("MainGauge", root, InGameTimer::DEFAULT_GAUGE_COLOR);
    // The order here is main, refill, loss, unlike the drawing order above. All three share a
    // type, so a mix-up would still compile.
    timer->SetGauges(main, increase, decrease);
    return timer;
}

// Without the band, the background and the blocking layer stay null, which Splash accepts, and no
// close caption is made. Messages start under the holder; Splash::Initialize moves them under the
// root.
Splash* InGameWidgets::BuildSplash(Object* parent, const std::string& name, Vector2 position, bool withBand,
                                   float scale) {
    Object* holder = Node("Splash", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    holder->SetName(name);
    holder->Stretch();
    auto* splash = holder->AddComponent<Splash>();

    Object* blockScreen = nullptr;
    if (withBand) {
        blockScreen =
            Panel("BlockScreen", holder, {0.0f, 0.0f}, {0.0f, 0.0f}, Color(0.0f, 0.0f, 0.0f, 0.25f), true)
                ->gameObject();
        blockScreen->Stretch();
    }
    // The messages' line across the whole width; messages slide to its centre, the root's origin.
    Object* line = Node("Line", holder, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Both offsets are the same point, so the line has no height and spans the full width.
    line->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}, position, position);
    Object* background = nullptr;
    if (withBand) {
        background = Panel("Background", line, {0.0f, 0.0f}, {0.0f, 0.0f}, Palette::PANEL_DARK)->gameObject();
        background->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -BAND_HEIGHT * 0.5f},
                               {0.0f, BAND_HEIGHT * 0.5f});
    }
    Object* root = Node("Root", line, {0.0f, 0.0f}, {0.0f, 0.0f});
    root->Stretch();
    Object* anchorBegin = Node("AnchorBegin", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Pinned to the edge, so the distance holds at any width. At scale 1 half a message is 700
    // units and the anchor lies 800 out, which leaves 100 to spare.
    anchorBegin->Pin({1.0f, 0.5f}, {OFF_EDGE * scale, 0.0f});
    Object* anchorEnd = Node("AnchorEnd", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    anchorEnd->Pin({0.0f, 0.5f}, {-OFF_EDGE * scale, 0.0f});

    std::vector<Object*> messages;
    for (const MessageStyle& style : MESSAGE_STYLES) {
        messages.push_back(Message(style, holder, scale));
    }
    // Half of this box's width is 800 units, exactly the anchors' distance beyond the edge at the
    // same scale; a wider box would reach back into view while it waits.
    host::Text* text = Label("MessageText", holder, {0.0f, 0.0f}, Vector2{1600.0f, 220.0f} * scale, "",
                             static_cast<int>(72.0f * scale), Color::white);
    text->SetFont(host::FontFace::DISPLAY);
    text->SetBestFit(static_cast<int>(36.0f * scale));
    splash->SetParts(root, anchorBegin, anchorEnd, background, blockScreen, text, std::move(messages));
    // The pill's centre lies 130 + 60 = 190 units below the line. Half its height is 38, so its
    // top is at 152, 22 units clear of the band.
    if (withBand) {
        // On a pill of its own below the band: says that a tap closes a message that stands in the way.
        host::Image* pill = Panel("CloseCaption", line, {0.0f, -BAND_HEIGHT * 0.5f - 60.0f},
                                  CLOSE_CAPTION_SIZE, Palette::PANEL_DARK, false);
        pill->SetSprite(ScreenArtwork::RoundedRect(CLOSE_CAPTION_SIZE, CLOSE_CAPTION_SIZE.y * 0.5f));
        Object* caption = pill->gameObject();
        Label("Text", caption, {0.0f, 0.0f}, CLOSE_CAPTION_SIZE, "Tap to close", 38, Palette::TEXT_LIGHT);
        splash->SetCloseCaption(caption);
    }
    return splash;
}
