#include "host/sdl/SdlTextRenderer.hpp"

#include "host/sdl/FontLocator.hpp"
#include "host/sdl/SdlDisplay.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

namespace host {
namespace {

// Sizes a best fit tried once are closed after a while, and so is one whose only text is drawn from its
// piece; a size still measured stays open, and a closed size opened again measures as it did.
TEST(SdlTextRendererTest, ClosesTheFontsOfSizesNoLongerUsed) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SdlDisplay::FRAME_FORMAT);
    ASSERT_NE(frame, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        SdlTextRenderer texts(renderer, FontLocator::DefaultFont());
        ASSERT_TRUE(texts.HasFont());
        std::map<int, float> widths;
        for (int size = 20; size < 60; ++size) {
            widths[size] = texts.Width(FontFace::PLAIN, size, "Hurry Up");
        }
        EXPECT_EQ(texts.FontCount(), widths.size());
        for (std::uint64_t frameIndex = 0; frameIndex <= 2 * SdlTextRenderer::EVICT_AFTER_FRAMES;
             ++frameIndex) {
            texts.Get(FontFace::PLAIN, 30, "12");
            texts.Width(FontFace::DISPLAY, 40, "2/5");
            texts.EndFrame();
        }
        EXPECT_EQ(texts.FontCount(), 1U);
        EXPECT_EQ(texts.PieceCount(), 1U);
        for (const auto& [size, width] : widths) {
            EXPECT_EQ(texts.Width(FontFace::PLAIN, size, "Hurry Up"), width) << size;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

} // namespace
} // namespace host
