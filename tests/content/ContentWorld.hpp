#pragma once

#include "content/PuzzleImageData.hpp"
#include "content/PuzzleThemeData.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "platform/PlatformServices.hpp"
#include "services/NetworkManager.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A headless world with an empty preference store in a fresh data folder and the generated content
// pack as the resource root. The services are process-wide, so they are reset after the world.
class ContentWorld : public ::testing::Test {
protected:
    using Pictures = std::vector<std::shared_ptr<const content::PuzzleImageData>>;

    void SetUp() override {
        _world = std::make_unique<test::TestWorld>();
        host::PreferenceStore::Instance().Open(_folder.Path());
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    }

    void TearDown() override {
        _world.reset();
        platform::PlatformServices::Reset();
        host::PreferenceStore::Instance() = host::PreferenceStore();
        host::ResourceStore::Instance().SetRoot({});
    }

    // The facade after its start-up, so that scores can be posted.
    NetworkManager* StartFacade() {
        NetworkManager* facade = NetworkManager::Instance();
        facade->StartCoroutine(facade->Init());
        _world->Tick();
        return facade;
    }

    static std::shared_ptr<const content::PuzzleThemeData> Theme(const std::string& name, int sortNumber) {
        return std::make_shared<const content::PuzzleThemeData>(name, nullptr, sortNumber);
    }

    static std::shared_ptr<const content::PuzzleImageData>
    Picture(const std::string& id, std::shared_ptr<const content::PuzzleThemeData> theme) {
        return std::make_shared<const content::PuzzleImageData>(id, std::move(theme), nullptr,
                                                                std::vector<content::PuzzleImagePart>{});
    }

    static host::PreferenceStore& Store() { return host::PreferenceStore::Instance(); }

    TemporaryFolder _folder;
    std::unique_ptr<test::TestWorld> _world;
};
