/*
 * Builds a small interactive scene entirely in code, down to the pixels of its picture. Build
 * creates the objects and connects the buttons to the component, which keeps pointers to the parts
 * that change later. The blocker can be switched by its button or by a console action, and both
 * end in ToggleBlocker. The order in which the objects are made matters, because the later ones
 * lie over the earlier ones.
 */
#include "scenes/DemoScene.hpp"

#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/Console.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "host/Texture.hpp"
#include "host/Tween.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

constexpr int PICTURE_SIDE = 256;

// A picture made in code, so that the demo needs no content pack: a sky-to-grass gradient with a sun.
std::shared_ptr<const host::Sprite> MakePicture() {
    // Four bytes per pixel in the order red, green, blue, alpha, stored row by row.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(PICTURE_SIDE * PICTURE_SIDE * 4));
    for (int y = 0; y < PICTURE_SIDE; ++y) {
        for (int x = 0; x < PICTURE_SIDE; ++x) {
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * PICTURE_SIDE + x) * 4)];
            // 256 * 2 / 3 is 170 in integers, so the grass begins at row 171.
            const bool grass = y > PICTURE_SIDE * 2 / 3;
            const float dx = static_cast<float>(x - 180);
            const float dy = static_cast<float>(y - 70);
            // The sun is a disc of radius 35 around (180, 70). Squared distances are compared,
            // which spares a square root for each pixel.
            const bool sun = dx * dx + dy * dy < 35.0f * 35.0f;
            // The sun is tested first and so covers the sky. The sky's red and green grow by y /
            // 4, from 90 and 150 in row 0 to 132 and 192 in row 170, which stays within a byte.
            // The grass is one flat colour.
            pixel[0] = sun ? 255 : static_cast<std::uint8_t>(grass ? 40 : 90 + y / 4);
            pixel[1] = sun ? 220 : static_cast<std::uint8_t>(grass ? 170 : 150 + y / 4);
            pixel[2] = sun ? 40 : static_cast<std::uint8_t>(grass ? 60 : 230);
            pixel[3] = 255;
        }
    }
    auto texture =
        std::make_shared<host::Texture>(PICTURE_SIDE, PICTURE_SIDE, std::move(pixels), "demo:picture");
    return std::make_shared<host::Sprite>(texture, "Picture");
}

Object* Panel(const char* name, Object* parent, Vector2 position, Vector2 size, Color color) {
    Object* object = Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(size);
    object->AddComponent<host::Image>()->SetColor(color);
    return object;
}

host::Text* Label(const char* name, Object* parent, Vector2 position, Vector2 size, std::string text,
                  int fontSize) {
    Object* object = Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(size);
    auto* label = object->AddComponent<host::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    // Labels lie on top of buttons here, so they must let the pointer through or they would take
    // the press meant for the button below.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

void DemoScene::Build() {
    Object* root = Object::Create("Demo");
    root->AddComponent<host::Canvas>();
    auto* demo = root->AddComponent<DemoScene>();

    Panel("Background", root, {0.0f, 0.0f}, {1920.0f, 1080.0f}, Color(0.08f, 0.10f, 0.18f))
        ->GetComponent<host::Image>()
        ->SetRaycastTarget(false);

    Object* picture = Panel("Picture", root, {-520.0f, 60.0f}, {512.0f, 512.0f}, Color::white);
    picture->GetComponent<host::Image>()->SetSprite(MakePicture());
    picture->GetComponent<host::Image>()->SetRaycastTarget(false);

    Label("Title", root, {0.0f, 420.0f}, {1600.0f, 180.0f},
          "Spot the <color=#FFD200>differences</color>\n<color=#8FD3FF>Duplora</color> demo", 64);

    Object* gauge = Panel("Gauge", root, {420.0f, -140.0f}, {640.0f, 48.0f}, Color(0.25f, 0.85f, 0.35f));
    gauge->GetComponent<host::Image>()->SetFillAmount(0.3f);
    gauge->GetComponent<host::Image>()->SetRaycastTarget(false);

    Object* button = Panel("Button", root, {420.0f, 80.0f}, {380.0f, 130.0f}, Color(0.95f, 0.55f, 0.15f));
    // The listener keeps a plain pointer to the component, which sits on the root above this
    // button.
    button->AddComponent<host::Button>()->AddListener([demo] { demo->CountClick(); });
    Label("Label", button, {0.0f, 0.0f}, {380.0f, 130.0f}, "Press", 56);
    host::Tween::Scale(button, {1.06f, 1.06f}, 0.6f).SetEase(host::Ease::InOutSine).SetLoopPingPong();

    demo->_counter = Label("Counter", root, {420.0f, 240.0f}, {640.0f, 80.0f}, "Clicks: 0", 48);

    // A half-dark sheet over everything above, catching every pointer event while it is on.
    demo->_blocker = Panel("Blocker", root, {0.0f, 0.0f}, {1920.0f, 1080.0f}, Color(0.0f, 0.0f, 0.0f, 0.5f));
    // It starts switched off to match the toggle's first text, "Blocker: off".
    demo->_blocker->SetActive(false);

    // Made after the blocker so that it lies above it; underneath, it could not be pressed to
    // switch the blocker off again.
    Object* toggle =
        Panel("BlockerToggle", root, {0.0f, -400.0f}, {520.0f, 110.0f}, Color(0.35f, 0.35f, 0.42f));
    toggle->AddComponent<host::Button>()->AddListener([demo] { demo->ToggleBlocker(); });
    demo->_toggleLabel = Label("Label", toggle, {0.0f, 0.0f}, {520.0f, 110.0f}, "Blocker: off", 44);
}

void DemoScene::Awake() {
    // The action captures this component, so OnDestroy has to remove it, or the console would be
    // left calling a destroyed object.
    host::Console::Instance().RegisterAction(TOGGLE_ACTION, [this] { ToggleBlocker(); });
}

void DemoScene::OnDestroy() {
    host::Console::Instance().UnregisterAction(TOGGLE_ACTION);
}

void DemoScene::CountClick() {
    ++_clicks;
    _counter->SetText("Clicks: " + std::to_string(_clicks));
}

void DemoScene::ToggleBlocker() {
    // The blocker's own active flag is the only record of the state, so the button and the console
    // action cannot disagree about it.
    const bool on = !_blocker->activeSelf();
    _blocker->SetActive(on);
    _toggleLabel->SetText(on ? "Blocker: <color=#FF6060>on</color>" : "Blocker: off");
}
