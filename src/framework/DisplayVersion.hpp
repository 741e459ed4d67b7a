#pragma once

#include "host/Component.hpp"

namespace host {
class Text;
}

// A label that shows the build's version when it first becomes active: "Version <version>", with
// "_DEV" appended in development builds.
class DisplayVersion : public host::Component {
public:
    // The text to fill; without one, the text element on the same object.
    void SetText(host::Text* text) { _text = text; }

protected:
    void Start() override;

private:
    host::Text* _text = nullptr;
};
