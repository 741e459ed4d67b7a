/*
 * Assembles overlay object trees from host widgets and returns raw pointers to the pieces, which
 * callers arrange under a root from CreateRoot. A caller follows an overlay's lifetime through a
 * weak pointer of its own: IsOpen tests it and Close takes the overlay down. The only shared state
 * is the sheet look, which stays null until SetSheetLook gives one and is read through a plain
 * fallback.
 */
#include "platform/OverlayFactory.hpp"

#include "host/Application.hpp"
#include "host/BackKeyReceiver.hpp"
#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"

namespace platform {

host::Object* OverlayFactory::CreateRoot(const std::string& name, int sortingOrder) {
    host::Object* root = host::Object::Create(name);
    host::Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<host::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Laid out for the window at once, so that what is anchored in it stands in place from its first frame.
    if (host::Application::HasCurrent()) {
        // Without a current application there is no window to measure, so the root is returned
        // without this first layout.
        const host::Application& application = host::Application::Current();
        canvas->Layout(application.screenSize(), application.safeArea(), application.dpi());
    }
    return root;
}

host::Object* OverlayFactory::AddBlocker(host::Object* parent, host::Color color) {
    host::Object* blocker = host::Object::Create("Blocker", parent);
    // Far larger than any reference layout, so that no window shape leaves a gap at the edges.
    blocker->SetSize({20000.0f, 20000.0f});
    blocker->AddComponent<host::Image>()->SetColor(color);
    return blocker;
}

host::Text* OverlayFactory::AddLabel(host::Object* parent, const std::string& name, const std::string& text,
                                     host::Vector2 position, host::Vector2 size, int fontSize) {
    host::Object* object = host::Object::Create(name, parent);
    object->SetLocalPosition({position.x, position.y, 0.0f});
    object->SetSize(size);
    auto* label = object->AddComponent<host::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    // Labels never take the pointer from the controls around them.
    label->SetRaycastTarget(false);
    return label;
}

host::Object* OverlayFactory::AddButton(host::Object* parent, const std::string& name,
                                        const std::string& label, host::Vector2 position, host::Vector2 size,
                                        std::function<void()> onClick) {
    host::Object* object = host::Object::Create(name, parent);
    object->SetLocalPosition({position.x, position.y, 0.0f});
    object->SetSize(size);
    object->AddComponent<host::Image>()->SetColor(BUTTON_COLOR);
    object->AddComponent<host::Button>()->AddListener(std::move(onClick));
    // The caption is a centred child of the button with the same size, so its text box covers the
    // whole face. Its path ends in "/Label" below the button's name.
    AddLabel(object, "Label", label, {0.0f, 0.0f}, size);
    return object;
}

void OverlayFactory::TakeBackKey(host::Object* root, std::function<void()> onBack) {
    root->AddComponent<host::BackKeyReceiver>(std::move(onBack));
}

void OverlayFactory::Close(std::weak_ptr<host::Object>& overlay) {
    if (const std::shared_ptr<host::Object> object = overlay.lock()) {
        // The locked pointer keeps the object alive for the length of this call. An empty or
        // expired handle skips it, so closing twice does nothing more.
        host::Object::Destroy(object.get());
    }
    overlay.reset();
}

bool OverlayFactory::IsOpen(const std::weak_ptr<host::Object>& overlay) {
    const std::shared_ptr<host::Object> object = overlay.lock();
    // A destroyed object can still be held by someone, so a successful lock alone does not prove
    // that the overlay is open.
    return object && !object->IsDestroyed();
}

std::shared_ptr<const OverlayLook> OverlayFactory::SheetLook() {
    // Made on the first call and shared by later ones, so callers never receive null.
    static const auto plain = std::make_shared<const OverlayLook>();
    return _sheetLook ? _sheetLook : plain;
}

void OverlayFactory::SetSheetLook(std::shared_ptr<const OverlayLook> look) {
    // Affects later SheetLook calls only: a sheet that kept the former pointer still owns that
    // look. Passing null brings the plain look back.
    _sheetLook = std::move(look);
}

} // namespace platform
