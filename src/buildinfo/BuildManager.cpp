/*
 * Keeps the build record as an optional and works out version and phase from it on each call,
 * while the log level is set only when `Init` runs, from the phase at that moment.
 */
#include "buildinfo/BuildManager.hpp"

#include "host/Application.hpp"
#include "host/Debug.hpp"
#include "host/ResourceStore.hpp"
#include "host/Wait.hpp"
#include "util/ResourceLoading.hpp"

host::Routine BuildManager::Init() {
    // Cleared first, so a repeated `Init` whose load fails leaves no earlier record behind.
    _buildInfoData.reset();
    if (const auto json = ObjectUtil::ResourceLoad<host::Json>(BUILDINFO_DATA_PATH)) {
        host::Result<BuildInfoData> read = BuildInfoData::FromJson(*json);
        if (read) {
            _buildInfoData = std::move(read).Value();
        } else {
            host::Debug::LogError(std::string("Build information \"") + BUILDINFO_DATA_PATH +
                                  "\" refused: " + read.Error().message);
        }
    }
    host::Debug::logLevel =
        GetBuildPhase() == BUILD_PHASE::REAL ? host::LogLevel::ERROR : host::LogLevel::DEBUG;
    co_await host::WaitForNextFrame();
}

std::string BuildManager::GetVersion() const {
    return _buildInfoData ? _buildInfoData->Version() : std::string();
}

BUILD_PHASE BuildManager::GetBuildPhase() const {
    if (_forcedPhase) {
        return *_forcedPhase;
    }
    // The host outranks the record: with `_isDevBuild` false, a development host still gives DEV.
    if (host::Application::isDevelopmentBuild()) {
        return BUILD_PHASE::DEV;
    }
    return _buildInfoData && _buildInfoData->IsDevBuild() ? BUILD_PHASE::DEV : BUILD_PHASE::REAL;
}
