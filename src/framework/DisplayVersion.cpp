/*
 * Composes the version label once, when the component starts, and does nothing if there is neither
 * an assigned text nor one on the same object.
 */
#include "framework/DisplayVersion.hpp"

#include "buildinfo/BuildManager.hpp"
#include "host/Text.hpp"

void DisplayVersion::Start() {
    host::Text* text = _text != nullptr ? _text : GetComponent<host::Text>();
    if (text == nullptr) {
        return;
    }
    BuildManager* build = BuildManager::Instance();
    std::string label = "Version " + build->GetVersion();
    if (build->GetBuildPhase() == BUILD_PHASE::DEV) {
        label.append("_").append(ToString(BUILD_PHASE::DEV));
    }
    text->SetText(std::move(label));
}
