#pragma once

#include "framework/State.hpp"

#include <functional>
#include <string>

namespace host {
class Object;
class Text;
} // namespace host

// The one state of a developer test screen: a backdrop, a title, rows of buttons and a status line
// that tells what the last action did, so that a developer (or a script) sees the answer.
//
// Lifecycle: built with its screen by `DeveloperScenes`, it is the start state of that scene's own
// state manager, whose start-up brings up the game's services first. Its back key does nothing: there
// is nothing below it to return to.
class DeveloperTestState : public State {
public:
    // A row of buttons, `ROW_HEIGHT` apart from the top of the screen down.
    static constexpr float ROW_HEIGHT = 130.0f;
    static constexpr float BUTTON_WIDTH = 300.0f;
    static constexpr float BUTTON_HEIGHT = 120.0f;

    // The state on a new root "<name>" under `canvas`, with its title and the status line.
    static DeveloperTestState* Build(host::Object* canvas, const std::string& name, const std::string& title);

    std::string stateName() const override { return _name; }
    void OnBack() override {}

    // The row `row` (0 at the top): a caption at the left and an empty frame "<name>" for buttons.
    host::Object* AddRow(int row, const std::string& name, const std::string& caption);
    // A button "<name>" in `row`'s frame at place `column` (0 is the first after the caption).
    void AddButton(host::Object* row, int column, const std::string& name, const std::string& label,
                   std::function<void()> onClick);
    void SetStatus(const std::string& text);

private:
    std::string _name;
    host::Text* _status = nullptr;
};
