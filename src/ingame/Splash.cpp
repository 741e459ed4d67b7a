/*
 * Shows messages one at a time: each comes in from one anchor, rests at the centre and leaves for
 * the other. The ShowMessage functions put an object into a shared queue, and Enqueue starts the
 * coroutine OnUpdate when no run is in progress. OnUpdate opens the background, works through the
 * queue and closes the background again, while Release cuts a run short. SetParts and then
 * Initialize must come before the first message.
 */
#include "ingame/Splash.hpp"

#include "content/ComfortSettings.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Debug.hpp"
#include "host/Input.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "host/Tween.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <utility>

namespace {
std::string LowerCase(std::string text) {
    // Works byte by byte. The unsigned char parameter is needed because std::tolower is undefined
    // for negative values other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

// Only the root and the two anchors are required. Background, blocking layer, text and single
// messages may be null and are then passed over.
void Splash::SetParts(host::Object* root, host::Object* anchorBegin, host::Object* anchorEnd,
                      host::Object* background, host::Object* blockScreen, host::Text* messageText,
                      std::vector<host::Object*> registeredMessages) {
    assert(root && anchorBegin && anchorEnd && "a splash needs its root and both anchors");
    _root = root;
    _anchorBegin = anchorBegin;
    _anchorEnd = anchorEnd;
    _background = background;
    _blockScreen = blockScreen;
    _messageText = messageText;
    _registeredMessages = std::move(registeredMessages);
}

// Times are in seconds. A message takes the move time twice and the show time once: with 0.3 and
// 1.0 that is 0.3 + 1.0 + 0.3 = 1.6.
void Splash::SetTimes(float backgroundScaleTime, float messageMoveTime, float messageShowTime) {
    _backgroundScaleTime = backgroundScaleTime;
    _messageMoveTime = messageMoveTime;
    _messageShowTime = messageShowTime;
}

void Splash::Initialize() {
    assert(_root && "a splash is initialised after its parts are set");
    if (_messageText != nullptr) {
        _messageTextRectTransform = _messageText->gameObject();
        _messageTextRectTransform->SetParent(_root, false);
        _messageTextRectTransform->SetActive(false);
    }
    for (host::Object* message : _registeredMessages) {
        if (message == nullptr) {
            continue;
        }
        message->SetParent(_root, false);
        message->SetActive(false);
        // The lower-cased name is the lookup key, so "Go" and "GO" would collide. Running
        // Initialize twice trips the assert too, since the names are already registered.
        const bool added = _messages.emplace(LowerCase(message->name()), message).second;
        assert(added && "splash message names are unique whatever their case");
        (void)added;
    }
    _root->SetActive(false);
    if (_background != nullptr) {
        _background->SetActive(false);
    }
    if (_blockScreen != nullptr) {
        _blockScreen->SetActive(false);
    }
    EndClosable();
}

bool Splash::ShowMessage(const std::string& messageKey, bool useBlockScreen) {
    if (messageKey.empty()) {
        return false;
    }
    const std::string key = LowerCase(messageKey);
    const auto found = _messages.find(key);
    if (found == _messages.end()) {
        host::Debug::LogWarning("Not registered " + key + " Message Key");
        return false;
    }
    Enqueue(found->second, useBlockScreen);
    return true;
}

bool Splash::ShowMessage(host::Object* message, bool useBlockScreen) {
    if (message == nullptr) {
        return false;
    }
    // A message already in the queue may be on show at this moment, and resetting it would make it
    // vanish in the middle of its slide.
    if (std::find(_messageQueue.begin(), _messageQueue.end(), message) == _messageQueue.end()) {
        message->SetActive(false);
        message->SetParent(_root, false);
        message->SetLocalScale(host::Vector2::one());
    }
    Enqueue(message, useBlockScreen);
    return true;
}

bool Splash::ShowMessageText(const std::string& message, bool useBlockScreen) {
    if (_messageText == nullptr || message.empty()) {
        return false;
    }
    // One text object serves all text messages, so the wording waits in a queue of its own until
    // OnUpdate puts it on.
    _textMessageQueue.push_back(message);
    Enqueue(_messageTextRectTransform, useBlockScreen);
    return true;
}

bool Splash::ShowClosableMessageText(const std::string& message) {
    // Only a run it starts is closable: one already going on was started for other messages.
    const bool startsRun = !nowProgress();
    if (!ShowMessageText(message, true)) {
        return false;
    }
    // The frame is noted so that the touch that opened the message can't close it as well: a run
    // started in frame 100 closes from frame 101 on.
    if (startsRun) {
        _closable = true;
        _closableSince = host::Time::frameCount();
        if (_closeCaption != nullptr) {
            _closeCaption->SetActive(true);
        }
    }
    return true;
}

void Splash::SetCloseCaption(host::Object* closeCaption) {
    _closeCaption = closeCaption;
    if (_closeCaption != nullptr) {
        _closeCaption->SetActive(false);
    }
}

void Splash::Update() {
    // The blocking layer swallows the touch; the run's end is what the player sees of it.
    if (_closable && host::Input::pointerDown() && host::Time::frameCount() > _closableSince) {
        Release();
    }
}

void Splash::EndClosable() {
    _closable = false;
    if (_closeCaption != nullptr) {
        _closeCaption->SetActive(false);
    }
}

// `useBlockScreen` counts only for the message that starts a run; one that joins a run leaves the
// blocking layer as it is.
void Splash::Enqueue(host::Object* message, bool useBlockScreen) {
    _messageQueue.push_back(message);
    if (!nowProgress()) {
        _updateCoroutine = StartCoroutine(OnUpdate(useBlockScreen), "Splash.OnUpdate");
    }
}

// The message on show stays at the front of the queue until it has left, which is how ShowMessage
// can tell that it is in use. Messages added while the loop runs are picked up by it.
host::Routine Splash::OnUpdate(bool useBlockScreen) {
    _root->SetActive(true);
    if (_blockScreen != nullptr && useBlockScreen) {
        _blockScreen->SetActive(true);
    }
    co_await ShowBackground();

    while (!_messageQueue.empty()) {
        host::Object* message = _messageQueue.front();
        if (message == _messageTextRectTransform && !_textMessageQueue.empty()) {
            _messageText->SetText(std::move(_textMessageQueue.front()));
            _textMessageQueue.pop_front();
        }
        // The same message may be shown right after itself, its slide-out not quite over: stop it
        // first, so that it comes in from the begin anchor.
        host::Tween::Cancel(message);
        message->SetActive(true);
        message->SetLocalPosition(_anchorBegin->localPosition());
        message->SetLocalScale(host::Vector2::one());
        message->SetAsLastSibling();

        // With reduced motion the message fades in and out at the centre instead of sliding; the
        // waits are the same, and it ends at the end anchor all the same.
        const bool gentle = content::ComfortSettings::ReducedMotion();
        // The setting is read once for each message, so one that faded in also fades out, even if
        // the setting changes in between.
        if (gentle) {
            message->SetLocalPosition(_root->localPosition());
            Group(message)->SetAlpha(0.0f);
            host::Tween::AlphaCanvas(message, 1.0f, _messageMoveTime).SetRealtime();
        } else {
            // A fade cut short by a flush may have left the message faint.
            if (auto* group = message->GetComponent<host::CanvasGroup>()) {
                group->SetAlpha(1.0f);
            }
            host::Tween::MoveLocal(message, _root->localPosition(), _messageMoveTime)
                .SetEase(host::Ease::OutBack)
                .SetRealtime();
        }
        // The move runs during this wait, so the message rests for the show time alone.
        co_await host::WaitForSeconds(_messageMoveTime + _messageShowTime);
        if (gentle) {
            host::Tween::AlphaCanvas(message, 0.0f, _messageMoveTime).SetRealtime();
        } else {
            host::Tween::MoveLocal(message, _anchorEnd->localPosition(), _messageMoveTime)
                .SetEase(host::Ease::InBack)
                .SetRealtime();
        }
        co_await host::WaitForSeconds(_messageMoveTime);
        // The fade is stopped first, or it could go on lowering the alpha restored here. The
        // message stays active and is out of sight only because it is parked at the end anchor.
        if (gentle) {
            host::Tween::Cancel(message);
            message->SetLocalPosition(_anchorEnd->localPosition());
            Group(message)->SetAlpha(1.0f);
        }
        // A flush during the waits may have emptied the queue already.
        if (!_messageQueue.empty() && _messageQueue.front() == message) {
            _messageQueue.pop_front();
        }
    }

    co_await HideBackground();
    // The blocking layer goes only after the background has closed, so touches stay blocked during
    // that animation too.
    if (_blockScreen != nullptr) {
        _blockScreen->SetActive(false);
    }
    _root->SetActive(false);
    EndClosable();
    _updateCoroutine.Reset();
}

// Without a background this returns at once, with no wait before the first message.
host::Routine Splash::ShowBackground() {
    if (_background == nullptr) {
        co_return;
    }
    _background->SetActive(true);
    _background->SetLocalScale({_background->localScale().x, 0.0f});
    host::Tween::Cancel(_background);
    // OutBack shoots past full height before it settles; OutQuad, for reduced motion, does not.
    host::Tween::ScaleY(_background, 1.0f, _backgroundScaleTime)
        .SetEase(content::ComfortSettings::ReducedMotion() ? host::Ease::OutQuad : host::Ease::OutBack)
        .SetRealtime();
    co_await host::WaitForSeconds(_backgroundScaleTime);
}

host::Routine Splash::HideBackground() {
    if (_background == nullptr) {
        co_return;
    }
    host::Tween::ScaleY(_background, 0.0f, _backgroundScaleTime)
        .SetEase(content::ComfortSettings::ReducedMotion() ? host::Ease::InQuad : host::Ease::InBack)
        .SetRealtime();
    co_await host::WaitForSeconds(_backgroundScaleTime);
}

// Adds the group on the first fade, so messages that only ever slide do without one.
host::CanvasGroup* Splash::Group(host::Object* message) {
    auto* group = message->GetComponent<host::CanvasGroup>();
    return group != nullptr ? group : message->AddComponent<host::CanvasGroup>();
}

// Hides the queued messages at once but does not stop the coroutine, which finishes its current
// wait and, if the queue is still empty, closes the background.
void Splash::FlushMessageQueue() {
    for (host::Object* message : _messageQueue) {
        host::Tween::Cancel(message);
        message->SetActive(false);
    }
    _messageQueue.clear();
}

// Ends the run without closing animations. The coroutine is stopped first, so that it can't touch
// the parts while they are being hidden. Registered messages stay registered, and a background
// caught at half height is no problem, as ShowBackground starts again from 0.
void Splash::Release() {
    StopCoroutine(_updateCoroutine);
    _updateCoroutine.Reset();
    FlushMessageQueue();
    _root->SetActive(false);
    if (_background != nullptr) {
        host::Tween::Cancel(_background);
        _background->SetActive(false);
    }
    if (_blockScreen != nullptr) {
        _blockScreen->SetActive(false);
    }
    EndClosable();
}
