#pragma once

#include "buildinfo/BUILD_PHASE.hpp"
#include "buildinfo/BuildInfoData.hpp"
#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "util/ServiceSingleton.hpp"

#include <optional>
#include <string>

// The process-wide source of the build's version and phase. `Init` loads the authored build
// information once at start-up (the first service initialiser) and sets the log wrapper's level from
// the phase: every line in development builds, errors only in release builds.
//
// Lifecycle contract: made on first use of `Instance()` (an existing `BuildManager` in the scene, else
// a new object named "BuildManager"), surviving scene changes, for the whole process. The phase can
// be asked before `Init` only in a build the host reports as a development build; a release build
// asked before `Init`, or without its asset, counts as a release build.
class BuildManager : public ServiceSingleton<BuildManager, "BuildManager"> {
public:
    static constexpr const char* BUILDINFO_DATA_PATH = "Data/BuildInfoData";

    // Loads the build information (absent when the asset is missing or malformed, with one error
    // line), sets the log level, waits one frame.
    host::Routine Init();

    // The version text; empty without build information.
    std::string GetVersion() const;
    // DEV when the host reports a development build, else when the build information says so;
    // REAL otherwise.
    BUILD_PHASE GetBuildPhase() const;
    bool IsDevBuild() const { return GetBuildPhase() == BUILD_PHASE::DEV; }
    // From now on the phase is `phase`, whatever the host and the build information say (the
    // developer test screens switch it to try the other phase's ad units).
    void ForceBuildPhase(BUILD_PHASE phase) { _forcedPhase = phase; }

    const std::optional<BuildInfoData>& buildInfoData() const { return _buildInfoData; }

private:
    std::optional<BuildInfoData> _buildInfoData;
    std::optional<BUILD_PHASE> _forcedPhase;
};
