#pragma once

namespace host {
class Object;
}

// The scene the executable opens first, assembled in code: the backdrop, the game's logo (its mark and
// its name) and a spinner, driven by the `Intro` component, which loads the main scene. The intro
// state of the main scene shows the same logo and spinner, so the change of scene is not seen.
class LogoScene {
public:
    static constexpr const char* SCENE_NAME = "Logo";

    LogoScene() = delete;

    static void Build();

    // The logo, "Vantu": the mark above the name, under a canvas group that fades it.
    static host::Object* BuildLogo(host::Object* parent);
    // The busy indicator, "LoadingSpinner", below the logo.
    static host::Object* BuildSpinner(host::Object* parent);
};
