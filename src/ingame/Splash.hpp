#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace host {
class CanvasGroup;
class Object;
class Text;
} // namespace host

// Shows short announcements one after another: each slides from the begin anchor to the centre, stays
// and slides on to the end anchor, over a band that opens before the first and closes after the last.
// Messages are prepared objects registered by their (case-blind) name, any other object, or a free
// text shown in the text element.
//
// Lifecycle contract: the owner sets the authored parts, then calls `Initialize` once before first use.
// A display run starts with the first message queued while idle and ends once the queue is empty and
// the band has closed; whether the blocking layer is shown is decided by the call that starts the
// run. Messages queued while the band is closing wait for the next run. `Release` stops everything at
// once from any point. Movements run on real time; the waits on the game's time. With reduced motion
// a message fades in and out at the centre instead of sliding, the band opens without overshoot,
// and every wait stays as it was.
class Splash : public host::Component {
public:
    static constexpr float DEFAULT_BACKGROUND_SCALE_TIME = 0.3f;
    static constexpr float DEFAULT_MESSAGE_MOVE_TIME = 0.3f;
    static constexpr float DEFAULT_MESSAGE_SHOW_TIME = 0.5f;

    // The container of all messages and the two anchors are required; background band, blocking
    // layer and text element are optional (null).
    void SetParts(host::Object* root, host::Object* anchorBegin, host::Object* anchorEnd,
                  host::Object* background, host::Object* blockScreen, host::Text* messageText,
                  std::vector<host::Object*> registeredMessages);
    void SetTimes(float backgroundScaleTime, float messageMoveTime, float messageShowTime);

    void Initialize();
    // Queues the message registered under `messageKey`, whatever its case. False for an empty key, and
    // (with a warning) for a key that is not registered.
    bool ShowMessage(const std::string& messageKey, bool useBlockScreen);
    // Queues any message object; false for none.
    bool ShowMessage(host::Object* message, bool useBlockScreen);
    // Queues a free text; false for an empty text or a presenter without a text element.
    bool ShowMessageText(const std::string& message, bool useBlockScreen);
    // Queues a free text behind the blocking layer that a tap may close: the run's caption (when the
    // presenter has one) says so, and a touch anywhere from the run's second frame on ends the run at
    // once, as `Release` does. Refused as `ShowMessageText` refuses.
    bool ShowClosableMessageText(const std::string& message);
    // The optional caption of a closable run ("Tap to close"), inactive outside one.
    void SetCloseCaption(host::Object* closeCaption);

    bool nowProgress() const { return _updateCoroutine.IsRunning(); }
    void Release();
    // Drops every queued message; the texts waiting for the text element stay queued, so the next text
    // run starts with the oldest of them.
    void FlushMessageQueue();

    std::size_t QueuedCount() const { return _messageQueue.size(); }

protected:
    void Update() override;

private:
    void Enqueue(host::Object* message, bool useBlockScreen);
    void EndClosable();
    host::Routine OnUpdate(bool useBlockScreen);
    host::Routine ShowBackground();
    host::Routine HideBackground();
    // The message's canvas group, for the fades of reduced motion; added on first use.
    static host::CanvasGroup* Group(host::Object* message);

    host::Object* _root = nullptr;
    host::Object* _anchorBegin = nullptr;
    host::Object* _anchorEnd = nullptr;
    host::Object* _background = nullptr;
    host::Object* _blockScreen = nullptr;
    float _backgroundScaleTime = DEFAULT_BACKGROUND_SCALE_TIME;
    float _messageMoveTime = DEFAULT_MESSAGE_MOVE_TIME;
    float _messageShowTime = DEFAULT_MESSAGE_SHOW_TIME;
    host::Text* _messageText = nullptr;
    std::vector<host::Object*> _registeredMessages;
    host::Object* _closeCaption = nullptr;
    // While a closable run lasts: the frame it started in, whose touches do not count.
    bool _closable = false;
    std::uint64_t _closableSince = 0;

    host::Object* _messageTextRectTransform = nullptr;
    std::map<std::string, host::Object*, std::less<>> _messages;
    std::deque<host::Object*> _messageQueue;
    std::deque<std::string> _textMessageQueue;
    host::RoutineHandle _updateCoroutine;
};
