#pragma once

#include "host/Button.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "platform/LocalGamesService.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/SimulatedAdService.hpp"
#include "services/AdmobData.hpp"
#include "services/NetworkManager.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

// A headless world with the desktop stand-ins installed in a fresh data folder and the facade
// started with the authored advertising catalogue. The world goes before the services, as in the game
// (the services are process-wide).
class ServicesWorld : public ::testing::Test {
protected:
    static constexpr double LOAD_DELAY = 0.5;

    void SetUp() override {
        _world = std::make_unique<test::TestWorld>();
        platform::PlatformServices::SetGames(std::make_unique<platform::LocalGamesService>(_folder.Path()));
        _ads = new platform::SimulatedAdService(
            platform::SimulatedAdService::Settings{LOAD_DELAY, 5.0, 5.0, {"coins", 10.0}});
        platform::PlatformServices::SetAds(std::unique_ptr<platform::AdService>(_ads));
    }

    void TearDown() override {
        _world.reset();
        platform::PlatformServices::Reset();
    }

    // The facade after its start-up, with `catalogue` (the authored one by default).
    NetworkManager* StartFacade(bool withCatalogue = true) {
        NetworkManager* facade = NetworkManager::Instance();
        if (withCatalogue) {
            facade->SetAdmobData(AuthoredCatalogue());
        }
        facade->StartCoroutine(facade->Init());
        _world->Tick();
        return facade;
    }

    static std::shared_ptr<const AdmobData> AuthoredCatalogue() {
        std::ifstream in(std::string(DUPLORA_TEST_SOURCE_DIR) + "/assets/admob/AdmobData.json");
        host::Result<AdmobData> data = AdmobData::FromJson(nlohmann::json::parse(in));
        EXPECT_TRUE(data) << data.Error().message;
        return data ? std::make_shared<const AdmobData>(std::move(data).Value()) : nullptr;
    }

    static bool Click(std::string_view path) {
        host::Object* object = host::Object::FindInScene(path);
        auto* button = object ? object->GetComponent<host::Button>() : nullptr;
        return button && button->Click();
    }

    // Runs `seconds` of frames, then lets the notification thread catch up.
    void Run(double seconds) {
        _world->TickFrames(static_cast<int>(seconds * 60.0 + 0.5));
        ASSERT_TRUE(_ads->notifications().Flush(std::chrono::seconds(5)));
    }

    TemporaryFolder _folder;
    std::unique_ptr<test::TestWorld> _world;
    platform::SimulatedAdService* _ads = nullptr;
};
