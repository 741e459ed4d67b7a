#pragma once

#include "content/PuzzleImagePart.hpp"
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"
#include "support/TestWorld.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A world with one overlay canvas at the reference resolution, for the in-game widgets.
class InGameTestScene {
public:
    InGameTestScene() {
        _canvas = host::Object::Create("Canvas");
        _canvas->AddComponent<host::Canvas>();
        world.Tick();
    }

    host::Object* canvas() const { return _canvas; }

    // A plain sprite of the given pixel size.
    static std::shared_ptr<const host::Sprite> MakeSprite(int width, int height, const std::string& name) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
        auto texture = std::make_shared<host::Texture>(width, height, std::move(pixels), name);
        return std::make_shared<host::Sprite>(std::move(texture), name);
    }

    // A part with a square patch `width` pixels wide at `position` (picture pixels).
    static content::PuzzleImagePart Part(host::Vector2 position, int width = 40) {
        return content::PuzzleImagePart(MakeSprite(width, width, "patch"), position,
                                        content::ImageDifficulty::EASY);
    }

    TestWorld world;

private:
    host::Object* _canvas = nullptr;
};

} // namespace test
