#pragma once

#include "host/Object.hpp"
#include "ingame/Splash.hpp"

#include <cmath>
#include <string>

namespace bench {

// The moments of a round's start that the renderer is measured and checked at, read from the in-game
// screen: "Ready" at the centre of its band over the closed curtains, the curtains closed with the
// splash gone, and the curtains open in play.
class RoundMoments {
public:
    RoundMoments() = delete;

    // The first descendant of `object` named `name`, depth first: the screens' layout may move it.
    static const host::Object* Descendant(const host::Object* object, const std::string& name) {
        for (std::size_t i = 0; object != nullptr && i < object->ChildCount(); ++i) {
            const host::Object* child = object->GetChild(i);
            if (child->name() == name) {
                return child;
            }
            if (const host::Object* found = Descendant(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    static const host::Object* InGame() { return host::Object::FindInScene("Canvas/InGame"); }

    // Where the left board's curtain cover stands: 0 closed, beyond the board's side open.
    static float CoverPosition() {
        const host::Object* cover = Descendant(Descendant(InGame(), "LeftBoard"), "Cover");
        return cover != nullptr ? cover->localPosition().x : NAN;
    }

    static bool SplashRunning() {
        const host::Object* splash = Descendant(InGame(), "Splash");
        return splash != nullptr && splash->GetComponent<Splash>()->nowProgress();
    }

    static bool ReadyCentred() {
        const host::Object* ready = Descendant(Descendant(InGame(), "Splash"), "Ready");
        return SplashRunning() && ready != nullptr && ready->activeInHierarchy() &&
               std::abs(ready->localPosition().x) < 1.0f;
    }

    // The curtains closed after a splash was seen (`splashSeen` remembers it between calls).
    static bool CurtainClosedAfterSplash(bool& splashSeen) {
        splashSeen = splashSeen || SplashRunning();
        return splashSeen && !SplashRunning() && CoverPosition() == 0.0f;
    }

    static bool InPlay() { return std::abs(CoverPosition()) > 1000.0f; }
};

} // namespace bench
