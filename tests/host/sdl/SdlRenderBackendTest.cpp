#include "host/sdl/SdlRenderBackend.hpp"

#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/RectClip.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "host/Texture.hpp"
#include "host/sdl/FontLocator.hpp"
#include "host/sdl/PictureResampler.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "support/TestWorld.hpp"

// Counts every allocation of this test program, for the idle frame's count of none.
#include "support/AllocationCounter.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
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

    explicit SdlRenderBackendTest(std::filesystem::path font = FontLocator::DefaultFont(),
                                  SdlDisplay::Mode mode = SdlDisplay::Mode::HEADLESS)
        : _display(OpenDisplay(mode)), _world() {
        auto backend = std::make_unique<SdlRenderBackend>(*_display, std::move(font));
        _backend = backend.get();
        _world.app().SetRenderBackend(std::move(backend));
        _world.app().SetScreenSize({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
        _canvas = Object::Create("Canvas");
        _canvas->AddComponent<Canvas>();
    }

    // A window opens on SDL's offscreen video driver, so that no display is needed, and with the
    // software renderer, as on a machine without a GPU (without loading a GL rasteriser to find out).
    static std::unique_ptr<SdlDisplay> OpenDisplay(SdlDisplay::Mode mode = SdlDisplay::Mode::HEADLESS) {
        if (mode == SdlDisplay::Mode::WINDOWED) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        Result<std::unique_ptr<SdlDisplay>> display = SdlDisplay::Open(mode, false, WIDTH, HEIGHT);
        EXPECT_TRUE(display) << display.Error().message;
        return display ? std::move(*display) : nullptr;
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

    // Draws a frame whole (what the tests of a frame's shortcuts measure) and reads it back.
    void Draw() {
        _backend->RedrawWhole();
        DrawChanges();
    }

    // Draws a frame as the game does, only where it changed, and reads it back.
    void DrawChanges() {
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

    // A sprite of `width` x `height` whose pixels follow a diagonal colour ramp.
    static std::shared_ptr<Sprite> Ramp(int width, int height, std::uint8_t alpha = 255) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                         static_cast<std::uint8_t>(y * 255 / height),
                                         static_cast<std::uint8_t>((x + y) % 256), alpha});
            }
        }
        return std::make_shared<Sprite>(
            std::make_shared<Texture>(width, height, std::move(rgba), "test:ramp"), "ramp");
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

TEST_F(SdlRenderBackendTest, AGlowIsAddedOverTheImageInItsShapeOnly) {
    // Left pixel see-through, right pixel solid grey: the glow brightens the solid half only.
    std::vector<std::uint8_t> rgba{0, 0, 0, 0, 100, 100, 100, 255};
    auto texture = std::make_shared<Texture>(2, 1, std::move(rgba), "test:half");
    Image* plain = Panel(_canvas, {-300.0f, 0.0f}, {200.0f, 100.0f}, Color::white);
    plain->SetSprite(std::make_shared<Sprite>(texture, "half"));
    Image* glowing = Panel(_canvas, {300.0f, 0.0f}, {200.0f, 100.0f}, Color::white);
    glowing->SetSprite(std::make_shared<Sprite>(texture, "half"));
    glowing->SetEmission(Color(0.2f, 0.2f, 0.0f));
    Draw();
    const Pixel plainSolid = At(960 - 300 + 50, 540);
    const Pixel glowingSolid = At(960 + 300 + 50, 540);
    // The image's own pixels again, tinted by the glow and added: 100 + 100 x 0.2.
    EXPECT_EQ(plainSolid.r, 100);
    EXPECT_NEAR(glowingSolid.r, 120, 1);
    EXPECT_NEAR(glowingSolid.g, 120, 1);
    EXPECT_EQ(glowingSolid.b, plainSolid.b);
    const Pixel plainClear = At(960 - 300 - 50, 540);
    const Pixel glowingClear = At(960 + 300 - 50, 540);
    EXPECT_EQ(glowingClear.r, plainClear.r);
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

// With the real font: the sentence wraps inside its panel's text box, the title shrinks to fit, and a
// text too long even at its minimum size is clipped at its rectangle, in either face.
TEST_F(SdlRenderBackendTest, TextsWrapShrinkAndAreClippedAtTheirRectangle) {
    Text* sentence = Label({0.0f, 0.0f}, {820.0f, 200.0f}, "Sorry. We will work hard and add features soon.",
                           Color::green);
    sentence->SetFontSize(40);
    Draw();
    Box box = Bounds(Green);
    EXPECT_GE(box.left, 960 - 410);
    EXPECT_LE(box.right, 960 + 410);
    EXPECT_GT(box.bottom - box.top, 70) << "two lines";

    sentence->gameObject()->SetActive(false);
    Text* title = Label({0.0f, 0.0f}, {300.0f, 100.0f}, "Bonus Time", Color::green);
    title->SetFont(FontFace::DISPLAY);
    title->SetFontSize(150);
    title->SetBestFit(20);
    title->SetWrap(false);
    Draw();
    box = Bounds(Green);
    EXPECT_GE(box.left, 960 - 150);
    EXPECT_LE(box.right, 960 + 150);
    EXPECT_GT(box.right - box.left, 200) << "shrunk no further than it needs";

    title->gameObject()->SetActive(false);
    HostLogCapture log;
    Text* clipped =
        Label({0.0f, 0.0f}, {300.0f, 60.0f}, "far too many words for so small a box", Color::green);
    clipped->SetBestFit(40);
    Draw();
    Draw();
    box = Bounds(Green);
    EXPECT_GT(Count(Green), 100);
    EXPECT_GE(box.left, 960 - 150);
    EXPECT_LE(box.right, 960 + 150);
    EXPECT_GE(box.top, 540 - 30);
    EXPECT_LE(box.bottom, 540 + 30);
    EXPECT_EQ(log.Count("does not fit its rectangle"), 1u);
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

TEST_F(SdlRenderBackendTest, AClosedCoverHidesTheBoardAndAFullScreenBackdropTheClear) {
    // A round behind its curtain: backdrop, a board's picture with a patch, the opaque cover over the
    // board, a title on the cover.
    Panel(_canvas, {0.0f, 0.0f}, {4000.0f, 4000.0f}, Color(0.1f, 0.12f, 0.2f));
    Image* picture = Panel(_canvas, {-482.0f, -52.0f}, {950.0f, 950.0f}, Color::white);
    picture->SetSprite(Ramp(64, 64));
    Panel(picture->gameObject(), {100.0f, 100.0f}, {60.0f, 40.0f}, Color::red)->SetSprite(Ramp(8, 8, 200));
    Panel(_canvas, {-482.0f, -52.0f}, {950.0f, 950.0f}, Color(0.6f, 0.1f, 0.1f));
    Label({-482.0f, -300.0f}, {950.0f, 200.0f}, "Duplora", Color(1.0f, 0.85f, 0.4f));
    Draw();
    Draw();
    const std::vector<std::uint32_t> covered = _pixels;
    const SdlRenderBackend::FrameStats withBoard = _backend->LastFrame();

    picture->gameObject()->SetActive(false);
    Draw();
    const SdlRenderBackend::FrameStats withoutBoard = _backend->LastFrame();
    EXPECT_EQ(_pixels, covered);
    EXPECT_EQ(withBoard.quads, withoutBoard.quads + 2);
    EXPECT_EQ(withBoard.drawn, withoutBoard.drawn);
    EXPECT_EQ(withBoard.pixels, withoutBoard.pixels);
    // The backdrop covers the frame: no clear beneath it.
    EXPECT_FALSE(withBoard.cleared);
}

TEST_F(SdlRenderBackendTest, WhatAnOpaqueQuadCoversOfALargerOneIsLeftOutWithTheSameFrame) {
    // A board's frame: a translucent sprite and a translucent panel, each larger than the opaque
    // picture over them, and a text between them and the picture, across the frame's edge.
    Image* frame = Panel(_canvas, {-400.0f, 0.0f}, {420.0f, 420.0f}, Color(1.0f, 0.9f, 0.8f, 0.8f));
    frame->SetSprite(Ramp(40, 40, 180));
    Panel(_canvas, {400.0f, 0.0f}, {420.0f, 420.0f}, Color(0.1f, 0.1f, 0.3f, 0.6f));
    Label({-400.0f, 240.0f}, {400.0f, 100.0f}, "over the edge", Color::green);
    Image* left = Panel(_canvas, {-400.0f, 0.0f}, {400.0f, 400.0f}, Color::white);
    left->SetSprite(Ramp(20, 20));
    Image* right = Panel(_canvas, {400.0f, 0.0f}, {400.0f, 400.0f}, Color::red);
    // Nearly opaque pictures give the same pixels but hide nothing: the reference frame.
    left->SetColor(Color(1.0f, 1.0f, 1.0f, 0.999f));
    right->SetColor(Color(1.0f, 0.0f, 0.0f, 0.999f));
    for (int i = 0; i < 3; ++i) {
        Draw();
    }
    const std::vector<std::uint32_t> whole = _pixels;
    const std::int64_t wholePixels = _backend->LastFrame().pixels;
    left->SetColor(Color::white);
    right->SetColor(Color::red);
    Draw();
    EXPECT_EQ(_pixels, whole);
    // Of each 420 x 420 quad only the 10-pixel border around the picture is drawn.
    EXPECT_EQ(wholePixels - _backend->LastFrame().pixels, 2 * std::int64_t{400} * 400);
}

TEST_F(SdlRenderBackendTest, TranslucentBlocksBlendAsSdlItselfBlends) {
    // Stripes of colour under a translucent full-screen block and a band, as a splash draws them.
    const Color stripes[] = {Color::red, Color::green, Color(0.2f, 0.4f, 0.9f), Color::white,
                             Color(0.5f, 0.5f, 0.5f, 1.0f)};
    for (int i = 0; i < 5; ++i) {
        Panel(_canvas, {-768.0f + 384.0f * static_cast<float>(i), 0.0f}, {384.0f, 1080.0f}, stripes[i]);
    }
    Panel(_canvas, {0.0f, 0.0f}, {4000.0f, 4000.0f}, Color(0.0f, 0.0f, 0.0f, 0.25f));
    Panel(_canvas, {0.0f, 0.0f}, {4000.0f, 260.0f}, Color(0.05f, 0.06f, 0.14f, 0.85f));
    Draw();

    // The same through SDL's software renderer on a surface of its own.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SdlDisplay::FRAME_FORMAT);
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(reference, 0, 0, 0, 255);
    SDL_RenderClear(reference);
    const auto fill = [&](SDL_Rect rect, Color color) {
        const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
        SDL_SetRenderDrawBlendMode(reference, color.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(reference, channel(color.r), channel(color.g), channel(color.b),
                               channel(color.a));
        SDL_RenderFillRect(reference, &rect);
    };
    for (int i = 0; i < 5; ++i) {
        fill({384 * i, 0, 384, HEIGHT}, stripes[i]);
    }
    fill({0, 0, WIDTH, HEIGHT}, Color(0.0f, 0.0f, 0.0f, 0.25f));
    fill({0, 410, WIDTH, 260}, Color(0.05f, 0.06f, 0.14f, 0.85f));
    SDL_RenderPresent(reference);
    std::vector<std::uint32_t> expected(_pixels.size());
    ASSERT_EQ(SDL_RenderReadPixels(reference, nullptr, SDL_PIXELFORMAT_RGBA32, expected.data(), WIDTH * 4),
              0);
    SDL_DestroyRenderer(reference);
    SDL_FreeSurface(surface);
    EXPECT_EQ(_pixels, expected);
}

TEST_F(SdlRenderBackendTest, TintedTranslucentAndGlowingCopiesBlendAsSdlItselfBlends) {
    // Pictures copied pixel for pixel, overlapping one another over a noisy backdrop: see-through,
    // translucent and solid pixels (a see-through margin as icons have), 203 pixels wide so that rows
    // do not end on a whole vector.
    std::mt19937 random(17);
    const auto noise = [&](int width, int height, bool solid) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
                const std::uint8_t kind = byte();
                const std::uint8_t alpha = solid        ? 255
                                           : x < 24     ? 0
                                           : kind < 80  ? 0
                                           : kind < 160 ? 255
                                                        : byte();
                rgba.insert(rgba.end(), {byte(), byte(), byte(), alpha});
            }
        }
        return rgba;
    };
    struct Copy {
        int left, top;
        bool solid;
        Color color;
        Color emission;
    };
    const Copy copies[] = {
        {0, 0, true, Color::white, Color::black},
        {300, 200, false, Color(0.9f, 0.5f, 0.2f), Color::black},
        {400, 250, false, Color(1.0f, 1.0f, 1.0f, 0.6f), Color::black},
        {450, 220, false, Color(0.3f, 0.7f, 1.0f, 0.45f), Color::black},
        {700, 200, true, Color(0.6f, 0.8f, 0.4f), Color::black},
        {760, 240, false, Color::white, Color(0.5f, 0.25f, 1.0f)},
        {820, 280, false, Color(0.8f, 0.8f, 0.8f, 0.7f), Color::white},
    };
    const auto size = [](const Copy& copy) {
        return copy.left == 0 ? SDL_Point{WIDTH, HEIGHT} : SDL_Point{203, 97};
    };
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const Copy& copy : copies) {
        const SDL_Point side = size(copy);
        pictures.push_back(noise(side.x, side.y, copy.solid));
        Image* image =
            Panel(_canvas,
                  {static_cast<float>(copy.left) + static_cast<float>(side.x) * 0.5f - WIDTH / 2.0f,
                   HEIGHT / 2.0f - static_cast<float>(copy.top) - static_cast<float>(side.y) * 0.5f},
                  {static_cast<float>(side.x), static_cast<float>(side.y)}, copy.color);
        image->SetSprite(std::make_shared<Sprite>(
            std::make_shared<Texture>(side.x, side.y, std::vector<std::uint8_t>(pictures.back()),
                                      "test:noise"),
            "noise"));
        image->SetEmission(copy.emission);
    }
    Draw();
    // Every tinted, translucent or glowing copy was blended straight into the frame.
    EXPECT_EQ(_backend->LastFrame().blended, 7);

    // The same through SDL's software renderer on a surface of its own, from static textures.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SdlDisplay::FRAME_FORMAT);
    SDL_Renderer* reference = SDL_CreateSoftwareRenderer(surface);
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    std::vector<SDL_Texture*> textures;
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        const Copy& copy = copies[i];
        const SDL_Point side = size(copy);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(side.x * side.y));
        SDL_ConvertPixels(side.x, side.y, SDL_PIXELFORMAT_RGBA32, pictures[i].data(), side.x * 4,
                          SdlDisplay::FRAME_FORMAT, argb.data(), side.x * 4);
        SDL_Texture* texture =
            SDL_CreateTexture(reference, SdlDisplay::FRAME_FORMAT, SDL_TEXTUREACCESS_STATIC, side.x, side.y);
        SDL_UpdateTexture(texture, nullptr, argb.data(), side.x * 4);
        textures.push_back(texture);
        const SDL_Rect rect{copy.left, copy.top, side.x, side.y};
        SDL_SetTextureColorMod(texture, channel(copy.color.r), channel(copy.color.g), channel(copy.color.b));
        SDL_SetTextureAlphaMod(texture, channel(copy.color.a));
        SDL_SetTextureBlendMode(texture, copy.solid && copy.color.a >= 1.0f ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(reference, texture, nullptr, &rect);
        if (copy.emission.r > 0.0f) {
            SDL_SetTextureColorMod(texture, channel(copy.emission.r), channel(copy.emission.g),
                                   channel(copy.emission.b));
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
            SDL_RenderCopy(reference, texture, nullptr, &rect);
        }
    }
    SDL_RenderPresent(reference);
    std::vector<std::uint32_t> expected(_pixels.size());
    ASSERT_EQ(SDL_RenderReadPixels(reference, nullptr, SDL_PIXELFORMAT_RGBA32, expected.data(), WIDTH * 4),
              0);
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(reference);
    SDL_FreeSurface(surface);
    int different = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        different += _pixels[i] != expected[i] ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
}

TEST_F(SdlRenderBackendTest, APictureAtAFixedSizeIsResampledOnceAndCopiedPixelForPixel) {
    const std::shared_ptr<Sprite> ramp = Ramp(64, 48);
    Image* picture = Panel(_canvas, {0.0f, 0.0f}, {300.0f, 200.0f}, Color::white);
    picture->SetSprite(ramp);
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 0u);
    Draw();
    ASSERT_EQ(_backend->Textures().ScaledCount(), 1u);
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);

    // The frame holds exactly the filter's copy at 300 x 200, from screen pixel (810, 440).
    std::vector<std::uint32_t> copy;
    const Texture& texture = *ramp->GetTexture();
    PictureResampler::Resample({texture.Pixels().data(), 64 * 4, 64, 48}, 300, 200, copy);
    int different = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const std::uint32_t argb = copy[static_cast<std::size_t>(y * 300 + x)];
            const Pixel seen = At(810 + x, 440 + y);
            different += seen.r != static_cast<int>((argb >> 16) & 0xFF) ||
                                 seen.g != static_cast<int>((argb >> 8) & 0xFF) ||
                                 seen.b != static_cast<int>(argb & 0xFF)
                             ? 1
                             : 0;
        }
    }
    EXPECT_EQ(different, 0);

    // A new screen size makes a copy at the new size; the old one goes once unused for a while.
    _world.app().SetScreenSize({960.0f, 540.0f});
    Draw();
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 2u);
    for (std::uint64_t i = 0; i < SdlTextureCache::EVICT_AFTER_FRAMES * 2; ++i) {
        _world.Tick();
    }
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);
}

// A panel with round corners and a darker rim, `width` x `height` pixels: its edges are the same all
// along, between corners as wide as `border`. Sliced at `border`, it is drawn from the small sprite.
std::shared_ptr<Sprite> RimmedPanel(int width, int height, int border) {
    constexpr float RADIUS = 20.0f;
    constexpr float RIM = 10.0f;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            const float dx = std::max({RADIUS - px, px - (w - RADIUS), 0.0f});
            const float dy = std::max({RADIUS - py, py - (h - RADIUS), 0.0f});
            const float alpha = std::clamp(0.5f - (std::hypot(dx, dy) - RADIUS), 0.0f, 1.0f);
            const float rim = std::clamp(std::min({px, py, w - px, h - py}) / RIM, 0.0f, 1.0f);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(60 + 190 * rim), 140,
                                     static_cast<std::uint8_t>(250 - 150 * rim),
                                     static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    auto texture = std::make_shared<Texture>(width, height, std::move(rgba), "test:panel");
    return std::make_shared<Sprite>(texture, Sprite::Border{border, border, border, border}, "panel");
}

TEST_F(SdlRenderBackendTest, ASlicedPanelLooksLikeThePanelDrawnWhole) {
    // Screen sizes give the canvas scales 1, 2/3, 1.07 and 1.4; the fill cuts the panel in its middle
    // and in its right corner.
    struct Case {
        Vector2 screen;
        float fill;
    };
    const Case cases[] = {{{1920.0f, 1080.0f}, 1.0f}, {{1280.0f, 720.0f}, 1.0f},
                          {{2048.0f, 1536.0f}, 1.0f}, {{2688.0f, 1512.0f}, 1.0f},
                          {{1280.0f, 720.0f}, 0.55f}, {{2048.0f, 1536.0f}, 0.97f}};
    const std::shared_ptr<Sprite> whole = RimmedPanel(611, 243, 0);
    // The corners and the straight edge beside them, wide enough for the filter at these scales.
    const std::shared_ptr<Sprite> sliced = RimmedPanel(57, 57, 28);
    Image* panel = Panel(_canvas, {13.3f, -7.6f}, {611.0f, 243.0f}, Color(1.0f, 0.9f, 0.8f));
    for (const Case& c : cases) {
        _world.app().SetScreenSize(c.screen);
        panel->SetFillAmount(c.fill);
        panel->SetSprite(whole);
        Draw();
        Draw();
        const std::vector<std::uint32_t> expected = _pixels;
        panel->SetSprite(sliced);
        Draw();
        Draw();
        int different = 0;
        int worst = 0;
        for (std::size_t i = 0; i < _pixels.size(); ++i) {
            for (int shift = 0; shift < 24; shift += 8) {
                const int difference = std::abs(static_cast<int>((_pixels[i] >> shift) & 0xFF) -
                                                static_cast<int>((expected[i] >> shift) & 0xFF));
                worst = std::max(worst, difference);
                different += difference > 1 ? 1 : 0;
            }
        }
        EXPECT_LE(worst, 2) << c.screen.x << "x" << c.screen.y << " fill " << c.fill;
        EXPECT_LE(different, 0) << c.screen.x << "x" << c.screen.y << " fill " << c.fill;
    }
}

// A picture enlarged three times inside a frame that clips it (a zoomed board): nothing shows outside
// the frame, what shows inside is the enlarged picture, and it is drawn from a copy of just the part
// that shows, at its size on the frame.
TEST_F(SdlRenderBackendTest, AClippedPictureDrawsOnlyWhatShowsInsideItsFrame) {
    Object* frame = Object::Create("Frame", _canvas);
    frame->SetSize({200.0f, 200.0f});
    const std::shared_ptr<Sprite> ramp = Ramp(64, 64);
    Image* picture = Panel(frame, {30.0f, -20.0f}, {200.0f, 200.0f}, Color::white);
    picture->SetSprite(ramp);
    picture->gameObject()->SetLocalScale({3.0f, 3.0f});
    picture->gameObject()->AddComponent<RectClip>()->SetFrame(frame);
    // A mark on the picture reaching beyond the frame.
    Panel(picture->gameObject(), {-60.0f, 0.0f}, {40.0f, 10.0f}, Color::red);
    Draw();
    Draw();
    Draw();
    EXPECT_EQ(Bounds([](const Pixel& p) { return Lit(p); }), (Box{860, 440, 1060, 640}));
    // From 750 to 870 across, of which the frame keeps 860 on.
    EXPECT_EQ(Bounds([](const Pixel& p) { return Red(p); }), (Box{860, 545, 870, 575}));
    ASSERT_EQ(_backend->Textures().ScaledCount(), 1u);
    EXPECT_LT(_backend->LastFrame().pixels - static_cast<std::int64_t>(WIDTH) * HEIGHT, 200 * 200 * 3 / 2);

    // The picture spans screen pixels (690, 260) to (1290, 860): what shows is the enlarged copy of
    // all of it, where it lies (but for the red mark and the float rounding of the part's placement).
    std::vector<std::uint32_t> whole;
    PictureResampler::Resample({ramp->GetTexture()->Pixels().data(), 64 * 4, 64, 64}, 600, 600, whole);
    int different = 0;
    for (int y = 440; y < 640; ++y) {
        for (int x = 860; x < 1060; ++x) {
            const std::uint32_t argb = whole[static_cast<std::size_t>((y - 260) * 600 + (x - 690))];
            const Pixel seen = At(x, y);
            different += !Red(seen) && (std::abs(seen.r - static_cast<int>((argb >> 16) & 0xFF)) > 1 ||
                                        std::abs(seen.g - static_cast<int>((argb >> 8) & 0xFF)) > 1)
                             ? 1
                             : 0;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST_F(SdlRenderBackendTest, SlicedPanelsBlendAsSdlItselfBlendsThem) {
    // Panels sliced from a small sprite (corners copied, edges and middle drawn as bands of colour)
    // over a noisy backdrop: tinted and translucent, translucent only at their rims, glowing. Drawn
    // with the shortcuts (blended straight into the frame), then by SDL alone.
    std::mt19937 random(29);
    std::vector<std::uint8_t> noise(static_cast<std::size_t>(WIDTH * HEIGHT * 4));
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(random() & 0xFF);
    }
    Panel(_canvas, {0.0f, 0.0f}, {WIDTH, HEIGHT}, Color::white)
        ->SetSprite(std::make_shared<Sprite>(
            std::make_shared<Texture>(WIDTH, HEIGHT, std::move(noise), "test:noise"), "noise"));
    const std::shared_ptr<Sprite> sliced = RimmedPanel(57, 57, 28);
    Panel(_canvas, {-500.0f, 100.0f}, {411.0f, 203.0f}, Color(0.8f, 0.6f, 0.9f, 0.7f))->SetSprite(sliced);
    Panel(_canvas, {0.0f, -150.0f}, {333.0f, 517.0f}, Color::white)->SetSprite(sliced);
    Image* glowing = Panel(_canvas, {450.0f, 50.0f}, {250.0f, 150.0f}, Color(0.3f, 0.5f, 1.0f));
    glowing->SetSprite(sliced);
    glowing->SetEmission(Color(0.4f, 0.3f, 0.2f));
    Draw();
    Draw();
    EXPECT_GT(_backend->LastFrame().blended, 20);
    const std::vector<std::uint32_t> drawn = _pixels;
    _backend->SetPlain(true);
    Draw();
    Draw();
    EXPECT_EQ(_backend->LastFrame().blended, 0);
    int different = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        different += drawn[i] != _pixels[i] ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
}

TEST_F(SdlRenderBackendTest, AGlowCoversEverySliceOfAPanel) {
    const std::shared_ptr<Sprite> sliced = RimmedPanel(57, 57, 28);
    Image* plain = Panel(_canvas, {-400.0f, 0.0f}, {400.0f, 200.0f}, Color::white);
    plain->SetSprite(sliced);
    Image* glowing = Panel(_canvas, {400.0f, 0.0f}, {400.0f, 200.0f}, Color::white);
    glowing->SetSprite(sliced);
    glowing->SetEmission(Color(0.2f, 0.2f, 0.2f));
    Draw();
    Draw();
    // The middle, an edge and the four corners (14 pixels in from each side).
    const SDL_Point points[] = {{0, 0}, {0, 86}, {-186, -86}, {186, -86}, {-186, 86}, {186, 86}};
    for (const SDL_Point& point : points) {
        const Pixel before = At(960 - 400 + point.x, 540 + point.y);
        const Pixel after = At(960 + 400 + point.x, 540 + point.y);
        EXPECT_GT(after.g, before.g) << point.x << "," << point.y;
    }
}

TEST_F(SdlRenderBackendTest, TheNextFrameOfAStripAtASteadySizeIsResampledAtOnce) {
    // Four 32-pixel frames side by side, shown one after the other at 96 x 96.
    const std::shared_ptr<Sprite> strip = Ramp(128, 32);
    const auto frame = [&](int i) {
        return std::make_shared<Sprite>(strip->GetTexture(), Sprite::PixelRect{i * 32, 0, 32, 32}, "frame");
    };
    Image* image = Panel(_canvas, {0.0f, 0.0f}, {96.0f, 96.0f}, Color::white);
    image->SetSprite(frame(0));
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 0u) << "a size seen once is stretched";
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);
    for (int i = 1; i < 4; ++i) {
        image->SetSprite(frame(i));
        Draw();
        EXPECT_EQ(_backend->Textures().ScaledCount(), static_cast<std::size_t>(i + 1));
    }
}

TEST_F(SdlRenderBackendTest, OnlyWhatIsDrawnIsKept) {
    // A sprite at its own size is drawn from its texture, with no copy; one drawn only from its copy
    // lets its texture go once unused for a while, and its copy still draws it.
    const std::shared_ptr<Sprite> own = Ramp(64, 48);
    Panel(_canvas, {-600.0f, 0.0f}, {64.0f, 48.0f}, Color::white)->SetSprite(own);
    Panel(_canvas, {0.0f, 0.0f}, {300.0f, 200.0f}, Color::white)->SetSprite(Ramp(30, 20));
    Draw();
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);
    EXPECT_EQ(_backend->Textures().Count(), 2u);
    const std::vector<std::uint32_t> before = _pixels;
    for (std::uint64_t i = 0; i < SdlTextureCache::EVICT_AFTER_FRAMES * 2; ++i) {
        _world.Tick();
    }
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);
    EXPECT_EQ(_backend->Textures().Count(), 1u);
    EXPECT_EQ(_pixels, before);
    // From screen pixel (328, 516): the texture's own pixels.
    const std::vector<std::uint8_t>& rgba = own->GetTexture()->Pixels();
    int different = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t* expected = &rgba[static_cast<std::size_t>((y * 64 + x) * 4)];
            const Pixel seen = At(328 + x, 516 + y);
            different += seen.r != expected[0] || seen.g != expected[1] || seen.b != expected[2] ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST_F(SdlRenderBackendTest, APictureNoImageShowsIsFreedInTheFrameItGoes) {
    // The next round's picture takes the place of the last: the last one's upload and copy go with it
    // at once, not at the next sweep, so that the two are never resident together for long.
    Image* image = Panel(_canvas, {0.0f, 0.0f}, {300.0f, 200.0f}, Color::white);
    image->SetSprite(Ramp(30, 20));
    Draw();
    Draw();
    ASSERT_EQ(_backend->Textures().ScaledCount(), 1u);
    ASSERT_EQ(_backend->Textures().Count(), 1u);
    image->SetSprite(Ramp(30, 20));
    Draw();
    EXPECT_EQ(_backend->Textures().Count(), 1u);
    EXPECT_EQ(_backend->Textures().ScaledCount(), 0u) << "the new picture's copy is made in the next frame";
    Draw();
    EXPECT_EQ(_backend->Textures().ScaledCount(), 1u);
}

TEST_F(SdlRenderBackendTest, SizesThatChangeEveryFrameOrCannotBeCopiedAreStretched) {
    HostLogCapture log;
    Image* growing = Panel(_canvas, {-400.0f, 0.0f}, {100.0f, 100.0f}, Color::white);
    growing->SetSprite(Ramp(16, 16));
    Image* huge = Panel(_canvas, {400.0f, 0.0f}, {9000.0f, 100.0f}, Color::white);
    huge->SetSprite(std::make_shared<Sprite>(Ramp(8, 8)->GetTexture(), "huge"));
    for (int i = 0; i < 10; ++i) {
        growing->gameObject()->SetSize({100.0f + 10.0f * static_cast<float>(i), 100.0f});
        Draw();
    }
    EXPECT_EQ(_backend->Textures().ScaledCount(), 0u);
    EXPECT_EQ(log.Count("Sprite huge is drawn at 9000x100 pixels"), 1u);
    // Both are still drawn, stretched.
    EXPECT_GT(Count([](const Pixel& p) { return Lit(p); }), 100 * 100 + 500 * 100);
}

TEST_F(SdlRenderBackendTest, ALargePictureIsStretchedByItsNearestPixelsUntilItsCopyIsThere) {
    // Filtered stretches, as a window's renderer makes them (a headless one stretches by nearest pixels).
    const struct Filtered {
        Filtered() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
        ~Filtered() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest"); }
    } filtered;
    // A black and white checkerboard of single pixels: stretched by nearest pixels it stays black and
    // white; filtered, the cells blend into greys.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t level = (x + y) % 2 == 0 ? 255 : 0;
            rgba.insert(rgba.end(), {level, level, level, 255});
        }
    }
    const auto checker =
        std::make_shared<Sprite>(std::make_shared<Texture>(8, 8, std::move(rgba), "test:checker"), "checker");
    const auto grey = [](const Pixel& p) { return p.r > 8 && p.r < 247; };
    struct Case {
        float side;
        bool coarse;
    };
    for (const Case& drawn : {Case{400.0f, true}, Case{200.0f, false}}) {
        Image* picture = Panel(_canvas, {0.0f, 0.0f}, {drawn.side, drawn.side}, Color::white);
        picture->SetSprite(checker);
        Draw();
        EXPECT_EQ(Count(grey) == 0, drawn.coarse) << drawn.side << " pixels, before its copy";
        Draw();
        Draw();
        EXPECT_GT(Count(grey), 0) << drawn.side << " pixels, from its copy";
        picture->gameObject()->SetActive(false);
    }
}

TEST_F(SdlRenderBackendTest, AFrameWhereNothingChangedAllocatesNothing) {
    // Panels, a resampled picture, a turned one, texts with markup and line breaks, a second canvas.
    Panel(_canvas, {0.0f, 0.0f}, {4000.0f, 4000.0f}, Color(0.1f, 0.12f, 0.2f));
    Panel(_canvas, {-400.0f, 0.0f}, {300.0f, 300.0f}, Color::white)->SetSprite(Ramp(32, 32));
    Image* turned = Panel(_canvas, {400.0f, 0.0f}, {200.0f, 100.0f}, Color::white);
    turned->SetSprite(Ramp(16, 16, 128));
    turned->gameObject()->SetLocalRotation(30.0f);
    Panel(_canvas, {0.0f, -300.0f}, {1000.0f, 100.0f}, Color(0.0f, 0.0f, 0.0f, 0.5f));
    Label({0.0f, 300.0f}, {900.0f, 200.0f}, "<color=#FF0000>Time</color> 62\nFound 1/5", Color::white);
    Object* overlay = Object::Create("Overlay");
    overlay->AddComponent<Canvas>()->SetSortingOrder(10);
    Panel(overlay, {0.0f, 0.0f}, {200.0f, 200.0f}, Color::green);
    for (int i = 0; i < 3; ++i) {
        Draw();
    }
    const std::size_t before = bench::AllocationCounter::Count();
    _world.Tick();
    EXPECT_EQ(bench::AllocationCounter::Count() - before, 0u);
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

// Frames drawn only where they changed, headless and in a software window (on SDL's offscreen
// driver), against a whole frame drawn without a shortcut by a second renderer on a display of its own.
class SdlRenderBackendChangesTest : public SdlRenderBackendTest,
                                    public testing::WithParamInterface<SdlDisplay::Mode> {
protected:
    // Frames enough for the copies of new sizes to be made.
    static constexpr int SETTLE_FRAMES = 5;

    SdlRenderBackendChangesTest()
        : SdlRenderBackendTest(FontLocator::DefaultFont(), GetParam()), _plainDisplay(OpenDisplay()),
          _plain(*_plainDisplay, FontLocator::DefaultFont()) {
        _plain.SetPlain(true);
    }

    // The worst channel of the drawn frame against the scene as it stands drawn whole and plain, and
    // where it is worst.
    struct Worst {
        int levels = 0;
        int x = 0;
        int y = 0;
    };
    Worst AgainstPlain() {
        _plain.Render(_world.app());
        std::vector<std::uint32_t> plain(_pixels.size());
        EXPECT_EQ(SDL_RenderReadPixels(_plainDisplay->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       plain.data(), WIDTH * 4),
                  0);
        Worst worst;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            for (int shift = 0; shift < 24; shift += 8) {
                const int levels = std::abs(static_cast<int>((plain[i] >> shift) & 0xFF) -
                                            static_cast<int>((_pixels[i] >> shift) & 0xFF));
                if (levels > worst.levels) {
                    worst = {levels, static_cast<int>(i) % WIDTH, static_cast<int>(i) / WIDTH};
                }
            }
        }
        return worst;
    }

    std::unique_ptr<SdlDisplay> _plainDisplay;
    SdlRenderBackend _plain;
};

TEST_P(SdlRenderBackendChangesTest, AfterAnySequenceOfChangesTheFrameIsTheWholeFrameRedrawn) {
    // A round's kinds of quads: a backdrop that comes and goes (and the clear with it), pictures copied
    // pixel for pixel and stretched, a sliced and tinted panel, a turned one, a glowing one, a text, a
    // gauge, and a picture under a clip.
    Image* backdrop = Panel(_canvas, {0.0f, 0.0f}, {1920.0f, 1080.0f}, Color(0.2f, 0.3f, 0.4f));
    std::vector<Image*> images{
        Panel(_canvas, {-500.0f, 100.0f}, {300.0f, 300.0f}, Color::white),
        Panel(_canvas, {-100.0f, 200.0f}, {400.0f, 200.0f}, Color(1.0f, 0.9f, 0.8f, 0.7f)),
        Panel(_canvas, {50.0f, 150.0f}, {200.0f, 200.0f}, Color(1.0f, 0.0f, 0.0f, 0.6f)),
        Panel(_canvas, {100.0f, -300.0f}, {600.0f, 40.0f}, Color(0.9f, 0.8f, 0.1f)),
        Panel(_canvas, {-400.0f, -200.0f}, {250.0f, 150.0f}, Color(0.1f, 0.9f, 0.2f, 0.5f)),
    };
    images[0]->SetSprite(Ramp(60, 60));
    images[1]->SetSprite(Ramp(32, 32, 200));
    images[2]->gameObject()->SetLocalRotation(30.0f);
    images[4]->SetSprite(Ramp(40, 20));
    images[4]->SetEmission(Color(0.3f, 0.1f, 0.0f));
    Object* frame = Object::Create("Frame", _canvas);
    frame->SetLocalPosition({500.0f, 250.0f});
    frame->SetSize({300.0f, 200.0f});
    Image* clipped = Panel(frame, {20.0f, -10.0f}, {300.0f, 300.0f}, Color::white);
    clipped->SetSprite(Ramp(50, 50));
    clipped->gameObject()->SetLocalScale({2.0f, 2.0f});
    clipped->gameObject()->AddComponent<RectClip>()->SetFrame(frame);
    images.push_back(clipped);
    Text* label = Label({0.0f, 420.0f}, {800.0f, 100.0f}, "Found 0", Color::green);

    std::mt19937 random(11);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto shift = [&] { return static_cast<float>(pick(121) - 60); };
    for (int step = 0; step < 40; ++step) {
        Image* image = images[static_cast<std::size_t>(pick(static_cast<int>(images.size())))];
        Object* object = image->gameObject();
        switch (pick(7)) {
        case 0:
            object->SetLocalPosition(object->localPosition() + Vector3(shift(), shift()));
            break;
        case 1:
            image->SetColor(image->color().WithAlpha(static_cast<float>(pick(5)) / 4.0f));
            break;
        case 2:
            object->SetActive(!object->activeSelf());
            break;
        case 3:
            image->SetFillAmount(static_cast<float>(pick(11)) / 10.0f);
            break;
        case 4:
            object->SetSize(object->LocalRect().Size() + Vector2(shift(), shift()));
            break;
        case 5:
            label->SetText("Found " + std::to_string(step));
            break;
        default:
            backdrop->gameObject()->SetActive(!backdrop->gameObject()->activeSelf());
            break;
        }
        // Stretched for a frame or two, then copied at the new size, as the plain frame is at once.
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
            DrawChanges();
        }
        const Worst worst = AgainstPlain();
        ASSERT_LE(worst.levels, 2) << "step " << step << ": at " << worst.x << "," << worst.y;
    }
}

TEST_P(SdlRenderBackendChangesTest, AStillSceneDrawsAndPresentsNothingAndAMovingGaugeOnlyItsOwnArea) {
    Panel(_canvas, {0.0f, 0.0f}, {1920.0f, 1080.0f}, Color(0.2f, 0.3f, 0.4f));
    Panel(_canvas, {-480.0f, 0.0f}, {900.0f, 900.0f}, Color::white)->SetSprite(Ramp(64, 64));
    Panel(_canvas, {480.0f, 0.0f}, {900.0f, 900.0f}, Color::white)->SetSprite(Ramp(64, 64));
    Image* gauge = Panel(_canvas, {0.0f, 500.0f}, {1600.0f, 40.0f}, Color(0.9f, 0.8f, 0.1f));
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        DrawChanges();
    }
    EXPECT_EQ(_backend->LastFrame().presented, 0);
    EXPECT_EQ(_backend->LastFrame().pixels, 0);
    EXPECT_EQ(_backend->LastFrame().changes, 0);

    gauge->SetFillAmount(0.5f);
    DrawChanges();
    const std::int64_t frame = std::int64_t{WIDTH} * HEIGHT;
    EXPECT_GT(_backend->LastFrame().presented, 0);
    EXPECT_LT(_backend->LastFrame().presented * 10, frame);
    EXPECT_LT(_backend->LastFrame().pixels * 10, frame);
    EXPECT_LE(AgainstPlain().levels, 2);
}

TEST_P(SdlRenderBackendChangesTest, AFrameAfterItsWindowWasResizedOrShownAgainIsDrawnWhole) {
    Panel(_canvas, {0.0f, 0.0f}, {400.0f, 400.0f}, Color::red);
    DrawChanges();
    DrawChanges();
    ASSERT_EQ(_backend->LastFrame().presented, 0);
    if (GetParam() == SdlDisplay::Mode::HEADLESS) {
        _backend->RedrawWhole();
    } else {
        // Restored after a minimise: the window's pixels are not there to show.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_RESTORED;
        event.window.windowID = SDL_GetWindowID(_display->Window());
        SDL_PushEvent(&event);
    }
    DrawChanges();
    EXPECT_EQ(_backend->LastFrame().presented, std::int64_t{WIDTH} * HEIGHT);
    if (GetParam() == SdlDisplay::Mode::HEADLESS) {
        return;
    }
    // A new size: the window's surface is made again, drawn into whole, and the next frame is still.
    SDL_SetWindowSize(_display->Window(), WIDTH / 2, HEIGHT / 2);
    _world.Tick();
    int width = 0;
    int height = 0;
    _display->OutputSize(width, height);
    EXPECT_EQ(width, WIDTH / 2);
    EXPECT_EQ(_backend->LastFrame().presented, std::int64_t{width} * height);
    _world.Tick();
    EXPECT_EQ(_backend->LastFrame().presented, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, SdlRenderBackendChangesTest,
                         testing::Values(SdlDisplay::Mode::HEADLESS, SdlDisplay::Mode::WINDOWED),
                         [](const testing::TestParamInfo<SdlDisplay::Mode>& info) {
                             return info.param == SdlDisplay::Mode::HEADLESS ? "Headless" : "Window";
                         });

} // namespace
} // namespace host
