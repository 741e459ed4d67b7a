#include "host/sdl/SdlRenderBackend.hpp"

#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "host/Texture.hpp"
#include "host/sdl/FontLocator.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "support/TestWorld.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {
namespace {

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Screen rows counted from the top, as in the saved pictures.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "[" << box.left << "," << box.top << " .. " << box.right << "," << box.bottom << ")";
}

// A headless display and a world drawing with the SDL renderer on a 1920x1080 canvas. The canvas is
// centred on the screen, so a child at local (x, y) is drawn around screen pixel (960 + x, 540 - y).
class SdlRenderBackendTest : public testing::Test {
protected:
    static constexpr int WIDTH = SdlDisplay::HEADLESS_WIDTH;
    static constexpr int HEIGHT = SdlDisplay::HEADLESS_HEIGHT;

    explicit SdlRenderBackendTest(std::filesystem::path font = FontLocator::DefaultFont())
        : _display(OpenDisplay()), _world() {
        auto backend = std::make_unique<SdlRenderBackend>(*_display, std::move(font));
        _backend = backend.get();
        _world.app().SetRenderBackend(std::move(backend));
        _world.app().SetScreenSize({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
        _canvas = Object::Create("Canvas");
        _canvas->AddComponent<Canvas>();
    }

    static std::unique_ptr<SdlDisplay> OpenDisplay() {
        std::string error;
        auto display = SdlDisplay::Open(SdlDisplay::Mode::HEADLESS, error);
        EXPECT_NE(display, nullptr) << error;
        return display;
    }

    Image* Panel(Object* parent, Vector2 position, Vector2 size, Color color) {
        Object* object = Object::Create("Panel", parent);
        object->SetLocalPosition(position);
        object->SetSize(size);
        auto* image = object->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    Text* Label(Vector2 position, Vector2 size, std::string text, Color color) {
        Object* object = Object::Create("Label", _canvas);
        object->SetLocalPosition(position);
        object->SetSize(size);
        auto* label = object->AddComponent<Text>();
        label->SetText(std::move(text));
        label->SetColor(color);
        label->SetFontSize(60);
        return label;
    }

    // Draws a frame and reads it back.
    void Draw() {
        _world.Tick();
        _pixels.assign(static_cast<std::size_t>(WIDTH * HEIGHT), 0);
        ASSERT_EQ(SDL_RenderReadPixels(_display->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, _pixels.data(),
                                       WIDTH * 4),
                  0);
    }

    Pixel At(int x, int top) const {
        const auto* bytes =
            reinterpret_cast<const std::uint8_t*>(&_pixels[static_cast<std::size_t>(top * WIDTH + x)]);
        return {bytes[0], bytes[1], bytes[2]};
    }

    // The smallest box holding every pixel that passes `lit`.
    template <typename Predicate> Box Bounds(Predicate lit) const {
        Box box{WIDTH, HEIGHT, 0, 0};
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                if (lit(At(x, y))) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
            }
        }
        return box;
    }

    template <typename Predicate> int Count(Predicate lit) const {
        int count = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                count += lit(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    static bool Red(const Pixel& p) { return p.r > 200 && p.g < 60 && p.b < 60; }
    static bool Green(const Pixel& p) { return p.g > 128 && p.r < 60 && p.b < 60; }
    static bool Lit(const Pixel& p) { return p.r + p.g + p.b > 0; }

    std::unique_ptr<SdlDisplay> _display;
    test::TestWorld _world;
    SdlRenderBackend* _backend = nullptr;
    Object* _canvas = nullptr;
    std::vector<std::uint32_t> _pixels;
};

TEST_F(SdlRenderBackendTest, DrawsAnImageOverItsRectangle) {
    Panel(_canvas, {-400.0f, 200.0f}, {200.0f, 100.0f}, Color::red);
    Draw();
    EXPECT_EQ(Bounds(Red), (Box{460, 290, 660, 390}));
    EXPECT_EQ(Count(Lit), 200 * 100);
}

TEST_F(SdlRenderBackendTest, DrawsTheSpriteRectTintedByTheColour) {
    // Left half blue, right half white: only the right half is the sprite.
    std::vector<std::uint8_t> rgba{0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<Texture>(2, 1, std::move(rgba), "test:two");
    Image* image = Panel(_canvas, {0.0f, 0.0f}, {100.0f, 100.0f}, Color(1.0f, 0.5f, 0.0f));
    image->SetSprite(std::make_shared<Sprite>(texture, Sprite::PixelRect{1, 0, 1, 1}, "right"));
    Draw();
    const Pixel centre = At(960, 540);
    EXPECT_EQ(centre.r, 255);
    EXPECT_NEAR(centre.g, 128, 1);
    EXPECT_EQ(centre.b, 0);
}

TEST_F(SdlRenderBackendTest, FillsAGaugeFromTheLeft) {
    Image* gauge = Panel(_canvas, {0.0f, 0.0f}, {1000.0f, 50.0f}, Color::white);
    gauge->SetFillAmount(0.3f);
    Draw();
    EXPECT_EQ(Bounds(Lit), (Box{460, 515, 760, 565}));
}

TEST_F(SdlRenderBackendTest, RotatesScalesAndStacksInTreeOrder) {
    Image* turned = Panel(_canvas, {0.0f, 0.0f}, {400.0f, 100.0f}, Color::red);
    turned->gameObject()->SetLocalRotation(90.0f);
    turned->gameObject()->SetLocalScale({0.5f, 1.0f});
    // A later sibling covers the middle of the first.
    Panel(_canvas, {0.0f, 0.0f}, {40.0f, 40.0f}, Color::green);
    Draw();
    // 400 x 0.5 = 200 along the turned x axis, which now points up; 100 across.
    EXPECT_EQ(Bounds(Lit), (Box{910, 440, 1010, 640}));
    EXPECT_EQ(Bounds(Green), (Box{940, 520, 980, 560}));
}

TEST_F(SdlRenderBackendTest, CanvasGroupsMultiplyTheOpacity) {
    Object* outer = Object::Create("Outer", _canvas);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Object* inner = Object::Create("Inner", outer);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Panel(inner, {0.0f, 0.0f}, {100.0f, 100.0f}, Color::white);
    Draw();
    EXPECT_NEAR(At(960, 540).r, 64, 2);
}

TEST_F(SdlRenderBackendTest, DrawsTextGlyphsInsideTheRectInTheirMarkupColours) {
    Label({0.0f, 0.0f}, {600.0f, 200.0f}, "<color=#FF0000>WW</color>WW", Color::green);
    Draw();
    const Box red = Bounds(Red);
    const Box green = Bounds(Green);
    EXPECT_GT(Count(Red), 500);
    EXPECT_GT(Count(Green), 500);
    // Both colours inside the text's rectangle, the marked-up part on the left.
    for (const Box& box : {red, green}) {
        EXPECT_GE(box.left, 660);
        EXPECT_LE(box.right, 1260);
        EXPECT_GE(box.top, 440);
        EXPECT_LE(box.bottom, 640);
    }
    EXPECT_LT(red.right, green.left + 5);
}

TEST_F(SdlRenderBackendTest, BreaksLinesAndAlignsThem) {
    Text* label = Label({0.0f, 0.0f}, {800.0f, 400.0f}, "I\nI", Color::green);
    label->SetAlignment(Text::Alignment::UpperLeft);
    Draw();
    const Box box = Bounds(Green);
    EXPECT_LT(box.left, 560 + 30);
    EXPECT_LT(box.top, 340 + 30);
    // Two lines: the bars stack, one line height apart (about the font size).
    EXPECT_GT(box.bottom - box.top, 100);
    EXPECT_LT(box.right - box.left, 30);
}

TEST_F(SdlRenderBackendTest, ScreenshotHoldsExactlyTheDrawnFrame) {
    Panel(_canvas, {-400.0f, 200.0f}, {200.0f, 100.0f}, Color::red);
    Draw();
    const std::filesystem::path file =
        std::filesystem::path(DUPLORA_TEST_BINARY_DIR) / "tests" / "sdl-shots" / "frame.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(_backend->SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, WIDTH);
    ASSERT_EQ(rgba->h, HEIGHT);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (const auto& [x, y] :
         {std::pair{560, 340}, std::pair{100, 100}, std::pair{659, 389}, std::pair{660, 390}}) {
        const std::uint8_t* pixel = bytes + y * rgba->pitch + x * 4;
        EXPECT_EQ(pixel[0], At(x, y).r) << x << "," << y;
        EXPECT_EQ(pixel[1], At(x, y).g) << x << "," << y;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

class SdlRenderBackendWithoutFontTest : public SdlRenderBackendTest {
protected:
    SdlRenderBackendWithoutFontTest() : SdlRenderBackendTest("/nonexistent/NoSuchFont.ttf") {}
};

TEST_F(SdlRenderBackendWithoutFontTest, DrawsAPlaceholderAndSaysSoOnce) {
    HostLogCapture log;
    Label({0.0f, 0.0f}, {600.0f, 200.0f}, "Hello", Color::white);
    Draw();
    Draw();
    EXPECT_EQ(log.Count("NoSuchFont.ttf"), 1u);
    const Box box = Bounds(Lit);
    EXPECT_GT(box.right - box.left, 50);
    EXPECT_GE(box.left, 660);
    EXPECT_LE(box.right, 1260);
}

} // namespace
} // namespace host
