/*
 * Shows one theme's progress and animates the step from one level to the next. `Initialize` sets
 * the card straight to the stored progress; `Refresh` later reads the progress again and compares
 * it with the completion flags the card still holds, and a difference starts the animation. A
 * basic completion swaps the title, recolours the card, shows a message and stamps a medal, while
 * a master completion recolours it, shows its message and stamps two marks. The same flags decide
 * the level that a tap plays.
 */
#include "screens/ThemeCard.hpp"

#include "content/GameConstants.hpp"
#include "content/PlayMode.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManager.hpp"
#include "host/Button.hpp"
#include "host/CloneMap.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Tween.hpp"
#include "host/TweenSequence.hpp"
#include "host/Wait.hpp"
#include "ingame/GameManager.hpp"
#include "ingame/Splash.hpp"
#include "screens/ThemeLevelPlay.hpp"
#include "sound/SoundManager.hpp"

#include <cassert>
#include <memory>

void ThemeCard::SetParts(const Parts& parts) {
    assert(parts.button && parts.themeMainImage && parts.themeNameText && parts.basicTitle &&
           parts.masterTitle && parts.basicCompletedMark && parts.masterCompletedMark && parts.completeMark &&
           parts.rateText && parts.background && "a theme card needs every part");
    _parts = parts;
}

void ThemeCard::SetBackgroundColors(host::Color basic, host::Color master, host::Color complete) {
    _basicBackgroundColor = basic;
    _masterBackgroundColor = master;
    _completeBackgroundColor = complete;
}

void ThemeCard::Awake() {
    // Bound here, not in the template: a copy's listener must call the copy.
    _parts.button->AddListener([this] { Play(); });
}

// A copied card starts with the template's part pointers, and each is exchanged here for its
// counterpart in the copy. A field added to `Parts` needs a line here too, or the copy would go on
// changing the template's part.
void ThemeCard::RemapReferences(const host::CloneMap& map) {
    _parts.button = map.Remap(_parts.button);
    _parts.themeMainImage = map.Remap(_parts.themeMainImage);
    _parts.themeNameText = map.Remap(_parts.themeNameText);
    _parts.basicTitle = map.Remap(_parts.basicTitle);
    _parts.masterTitle = map.Remap(_parts.masterTitle);
    _parts.basicCompletedMark = map.Remap(_parts.basicCompletedMark);
    _parts.masterCompletedMark = map.Remap(_parts.masterCompletedMark);
    _parts.completeMark = map.Remap(_parts.completeMark);
    _parts.rateText = map.Remap(_parts.rateText);
    _parts.background = map.Remap(_parts.background);
}

// Asks the data manager anew on each call, so nothing read earlier is reused. The name must match
// exactly, case included.
std::optional<content::ThemeInfo> ThemeCard::FindThemeInfo() const {
    for (content::ThemeInfo& info : content::DataManager::Instance()->GetThemaInfoList()) {
        if (info.themeName == _themeName) {
            return std::move(info);
        }
    }
    return std::nullopt;
}

host::Color ThemeCard::BackgroundColor() const {
    // Master is tested first because a card that has finished master normally has both flags set.
    if (_isMasterCompleted) {
        return _completeBackgroundColor;
    }
    return _isBasicCompleted ? _masterBackgroundColor : _basicBackgroundColor;
}

// Writes the stored counts, so callers set those first.
void ThemeCard::ShowRate() {
    _parts.rateText->SetText(std::to_string(_completedCount) + " / " + std::to_string(_totalCount));
}

void ThemeCard::Initialize(std::string themeName) {
    _themeName = std::move(themeName);
    // A name missing from the list falls back to a default entry instead of stopping the card.
    const content::ThemeInfo info = FindThemeInfo().value_or(content::ThemeInfo{});
    _parts.themeMainImage->SetSprite(info.themeMainImage);
    _parts.themeNameText->SetText(info.themeName);
    _isBasicCompleted = info.basicCompletedCount >= info.totalCount;
    _isMasterCompleted = info.masterCompletedCount >= info.totalCount;
    // The count follows the level being played. Of 12 pictures with 7 done at basic the card shows
    // "7 / 12"; once all 12 are done and 3 at master, it shows "3 / 12".
    _completedCount = _isBasicCompleted ? info.masterCompletedCount : info.basicCompletedCount;
    _totalCount = info.totalCount;

    _parts.basicTitle->SetActive(!_isBasicCompleted);
    _parts.masterTitle->SetActive(_isBasicCompleted);
    // Undoes the flattened scales that the title flip in `ProcessRefresh` works with.
    _parts.basicTitle->SetLocalScale({1.0f, 1.0f});
    _parts.masterTitle->SetLocalScale({1.0f, 1.0f});
    _parts.basicCompletedMark->gameObject()->SetActive(_isBasicCompleted);
    _parts.masterCompletedMark->gameObject()->SetActive(_isMasterCompleted);
    _parts.completeMark->gameObject()->SetActive(_isMasterCompleted);
    ShowRate();
    _parts.background->SetColor(BackgroundColor());
}

host::RoutineHandle ThemeCard::Refresh() {
    return StartCoroutine(ProcessRefresh());
}

host::Routine ThemeCard::ProcessRefresh() {
    const content::ThemeInfo info = FindThemeInfo().value_or(content::ThemeInfo{});
    const bool basicCompleted = info.basicCompletedCount >= info.totalCount;
    const bool masterCompleted = info.masterCompletedCount >= info.totalCount;
    // The number changes at once; only the title, colour and marks wait for the animation below.
    _completedCount = basicCompleted ? info.masterCompletedCount : info.basicCompletedCount;
    ShowRate();

    host::Object* background = _parts.background->gameObject();
    // The flag is the old state and the local value the new one. It is raised before the first
    // wait, so another refresh started during the animation does not play this step again. If both
    // levels are newly complete, only the basic step runs now and the master step is left for the
    // next refresh.
    if (!_isBasicCompleted && basicCompleted) {
        _isBasicCompleted = true;
        host::Object* basicTitle = _parts.basicTitle;
        host::Object* masterTitle = _parts.masterTitle;
        basicTitle->SetActive(true);
        masterTitle->SetActive(false);
        // Flattened so that it can unfold after the basic title has folded away.
        masterTitle->SetLocalScale({1.0f, 0.0f});
        // Folding and unfolding take 0.2 s each, one after the other, so the flip ends at 0.4 s,
        // before the 0.5 s delay below runs out. The colour change runs beside it.
        host::TweenSequence()
            .Append(host::Tween::ScaleY(basicTitle, 0.0f, TITLE_FLIP_TIME).SetRealtime(true))
            .AppendCallback(masterTitle, [masterTitle] { masterTitle->SetActive(true); })
            .Append(host::Tween::ScaleY(masterTitle, 1.0f, TITLE_FLIP_TIME).SetRealtime(true));
        host::Tween::ColorTo(background, _masterBackgroundColor, COLOR_CHANGE_TIME).SetRealtime(true);
        // Input stays blocked until the last mark has landed. An early return added between this
        // and the matching call would leave the screen blocked.
        BlockScreen(true);
        co_await host::WaitForSeconds(COMPLETE_SHOW_DELAY);
        co_await ProcessBasicCompletion();
        BlockScreen(false);
    } else if (!_isMasterCompleted && masterCompleted) {
        _isMasterCompleted = true;
        host::Tween::ColorTo(background, _completeBackgroundColor, COLOR_CHANGE_TIME).SetRealtime(true);
        BlockScreen(true);
        co_await host::WaitForSeconds(COMPLETE_SHOW_DELAY);
        co_await ProcessMasterCompletion();
        BlockScreen(false);
    }
}

host::Routine ThemeCard::ProcessBasicCompletion() {
    co_await ProcessCompleteMessage(
        host::CompositeFormat::Format(content::GameConstants::MSG_THEME_COMPLETE_BASIC, _themeName));
    co_await ProcessShowMark(_parts.basicCompletedMark, FX_GET_MEDAL);
}

host::Routine ThemeCard::ProcessMasterCompletion() {
    co_await ProcessCompleteMessage(
        host::CompositeFormat::Format(content::GameConstants::MSG_THEME_COMPLETE_MASTER, _themeName));
    // The marks come one after the other, since each call is awaited. With the default times each
    // takes 0.5 s of pause and 0.3 s of landing, 1.6 s together.
    co_await ProcessShowMark(_parts.masterCompletedMark, FX_GET_MEDAL);
    co_await ProcessShowMark(_parts.completeMark, FX_CLEAR_MASTER_STAMP);
}

host::Routine ThemeCard::ProcessCompleteMessage(std::string message) {
    SoundManager::Instance()->PlayUISoundInstance(FX_TITLE_CLEAR);
    Splash* splash = GameManager::instance()->splash();
    // A tap closes the message: the player who came back to play meets no wall that takes taps silently.
    splash->ShowClosableMessageText(message);
    // Looks once a frame and holds the medal back until the splash is done, whether it ended by
    // itself or by a tap.
    while (splash->nowProgress()) {
        co_await host::WaitForEndOfFrame();
    }
}

host::Routine ThemeCard::ProcessShowMark(host::Image* mark, std::string sound) {
    // The pause comes before the sound, so that the sound starts together with the mark's
    // appearance.
    co_await host::WaitForSeconds(_completeMarkerAppearInterval);
    SoundManager::Instance()->PlayUISoundInstance(sound);
    host::Object* object = mark->gameObject();
    object->SetActive(true);
    // The starting look is set in the same frame that switches the mark on, so the mark does not
    // first flash up in its finished state.
    mark->SetColor(mark->color() * content::GameConstants::TRANSPARENT);
    host::Tween::Alpha(object, 1.0f, _appearCompleteMarkTime).SetRealtime(true);
    // The mark's own scale is read before it is enlarged, because it is where the tween must end:
    // a mark at 1 jumps to 1.5 and shrinks back to 1. `OutBack` overshoots, so it dips slightly
    // below its own size before settling.
    const host::Vector2 scale = object->localScale();
    object->SetLocalScale(scale * _completeMarkAppearScale);
    host::Tween::Scale(object, scale, _appearCompleteMarkTime).SetEase(host::Ease::OutBack).SetRealtime(true);
    co_await host::WaitForSeconds(_appearCompleteMarkTime);
}

void ThemeCard::BlockScreen(bool block) {
    StateManager::instance()->ActiveBlockScreen(block);
}

void ThemeCard::Play() {
    // Goes by the flags the card holds, not by a fresh lookup, so the level played matches the
    // title that the flags stand for.
    ThemeLevelPlay::Start(
        _themeName, _isBasicCompleted ? content::PlayMode::THEME_MASTER : content::PlayMode::THEME_BASIC,
        _isMasterCompleted);
}
