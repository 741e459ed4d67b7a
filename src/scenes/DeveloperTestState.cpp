/*
 * Lays out a test screen from fixed positions around the centre and reports results on its status
 * line. `Build` must come first, as it sets the name and the status label that `SetStatus` uses;
 * `AddRow` then returns the frame that `AddButton` fills.
 */
#include "scenes/DeveloperTestState.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ui/ScreenPieces.hpp"

namespace {
constexpr float FIRST_ROW_Y = 330.0f;
constexpr float CAPTION_X = -700.0f;
constexpr float FIRST_COLUMN_X = -330.0f;
} // namespace

DeveloperTestState* DeveloperTestState::Build(host::Object* canvas, const std::string& name,
                                              const std::string& title) {
    host::Object* root = host::Object::Create(name, canvas);
    root->Stretch();
    auto* state = root->AddComponent<DeveloperTestState>();
    state->_name = name;
    ScreenPieces::Backdrop(root);
    ScreenPieces::Title(root, "Title", {0.0f, 460.0f}, {1200.0f, 110.0f}, title);
    state->_status =
        ScreenPieces::Label(root, "Status", {0.0f, -470.0f}, {1800.0f, 90.0f}, "", 40, Palette::TEXT_LIGHT);
    return state;
}

host::Object* DeveloperTestState::AddRow(int row, const std::string& name, const std::string& caption) {
    // Rows go down from the first: row 3 sits at 330 - 3 * 130 = -60. With buttons 120 high, 10
    // units stay free between rows.
    const float y = FIRST_ROW_Y - ROW_HEIGHT * static_cast<float>(row);
    ScreenPieces::Label(gameObject(), name + "Caption", {CAPTION_X, y}, {420.0f, BUTTON_HEIGHT}, caption, 30,
                        Palette::TEXT_LIGHT);
    return ScreenPieces::Node(gameObject(), name, {0.0f, y}, {1920.0f, BUTTON_HEIGHT});
}

void DeveloperTestState::AddButton(host::Object* row, int column, const std::string& name,
                                   const std::string& label, std::function<void()> onClick) {
    // Columns are 300 + 20 = 320 apart, so columns 0 to 3 lie at -330, -10, 310 and 630.
    const float x = FIRST_COLUMN_X + (BUTTON_WIDTH + 20.0f) * static_cast<float>(column);
    ScreenPieces::SecondaryButton(row, name, {x, 0.0f}, {BUTTON_WIDTH, BUTTON_HEIGHT}, label, "",
                                  std::move(onClick));
}

void DeveloperTestState::SetStatus(const std::string& text) {
    _status->SetText(text);
    // Logged under the screen's name too, so the answers can be followed without seeing the
    // screen.
    host::Debug::Log(_name + ": " + text);
}
