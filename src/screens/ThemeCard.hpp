#pragma once

#include "content/ThemeInfo.hpp"
#include "host/Color.hpp"
#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"

#include <optional>
#include <string>

namespace host {
class Button;
class CloneMap;
class Image;
class Object;
class Text;
} // namespace host

// One theme's card on the theme list: its cover, name, progress ("3 / 12"), level title (basic or
// master), medals and a background colour per level. Tapping it starts the theme's play at basic
// level until every picture is completed at basic, then at master. When the player comes back from a
// play that completed a level, `Refresh` animates the change: the title swaps, the colour changes, a
// message shows on the global splash and a medal is stamped.
//
// Lifecycle contract: the card is cloned from an inactive template whose parts are set; the copy
// follows the copied parts. When awoken it binds its button to `Play`. `Initialize` binds it to a
// theme and shows its state at once; `Refresh` runs the refresh routine, which lags the stored
// progress on purpose so that the change is seen. The refresh blocks the screen's input while it
// animates, each raise paired with a lower.
class ThemeCard : public host::Component {
public:
    static constexpr float TITLE_FLIP_TIME = 0.2f;
    static constexpr float COLOR_CHANGE_TIME = 0.2f;
    static constexpr float COMPLETE_SHOW_DELAY = 0.5f;
    static constexpr const char* FX_TITLE_CLEAR = "ui_title_clear";
    static constexpr const char* FX_GET_MEDAL = "ui_get_medal";
    static constexpr const char* FX_CLEAR_MASTER_STAMP = "ui_clear_Mstemp";

    struct Parts {
        host::Button* button = nullptr;
        host::Image* themeMainImage = nullptr;
        host::Text* themeNameText = nullptr;
        host::Object* basicTitle = nullptr;
        host::Object* masterTitle = nullptr;
        host::Image* basicCompletedMark = nullptr;
        host::Image* masterCompletedMark = nullptr;
        host::Image* completeMark = nullptr;
        host::Text* rateText = nullptr;
        host::Image* background = nullptr;
    };

    ThemeCard() = default;
    ThemeCard(const ThemeCard& other) = default;

    void SetParts(const Parts& parts);
    void SetBackgroundColors(host::Color basic, host::Color master, host::Color complete);

    void Initialize(std::string themeName);
    host::RoutineHandle Refresh();
    // Starts the theme's play with its pictures still to do at the card's level (all usable ones once
    // master is complete) by a forced push of "InGame"; without any, the "Data Error" box.
    void Play();

    const std::string& themeName() const { return _themeName; }
    bool isBasicCompleted() const { return _isBasicCompleted; }
    bool isMasterCompleted() const { return _isMasterCompleted; }
    int completedCount() const { return _completedCount; }
    int totalCount() const { return _totalCount; }

protected:
    void Awake() override;
    void RemapReferences(const host::CloneMap& map) override;

private:
    std::optional<content::ThemeInfo> FindThemeInfo() const;
    host::Color BackgroundColor() const;
    void ShowRate();
    host::Routine ProcessRefresh();
    host::Routine ProcessBasicCompletion();
    host::Routine ProcessMasterCompletion();
    host::Routine ProcessCompleteMessage(std::string message);
    host::Routine ProcessShowMark(host::Image* mark, std::string sound);
    void BlockScreen(bool block);

    Parts _parts;
    float _completeMarkerAppearInterval = 0.5f;
    float _completeMarkAppearScale = 1.5f;
    float _appearCompleteMarkTime = 0.3f;
    host::Color _basicBackgroundColor = host::Color::white;
    host::Color _masterBackgroundColor = host::Color::white;
    host::Color _completeBackgroundColor = host::Color::white;
    std::string _themeName;
    bool _isBasicCompleted = false;
    bool _isMasterCompleted = false;
    int _completedCount = 0;
    int _totalCount = 0;
};
