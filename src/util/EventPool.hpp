#pragma once

#include "util/ActionParams.hpp"
#include "util/EventNames.hpp"
#include "util/MulticastAction.hpp"

#include <map>
#include <vector>

// The process-wide publish-subscribe bus. A listener subscribes a callback to a named event under
// the instance identifier of the object it belongs to, so that everything an object subscribed can
// be taken out at once when it is destroyed (`BaseObject` does that). Main loop only; delivery is
// synchronous.
class EventPool {
public:
    // One subscription of an object.
    struct EventInfo {
        EventNames eventName = EventNames::NONE;
        ActionParams action;
    };

    EventPool() = delete;

    // Adds `action` at the end of the event's combined callback and records the subscription for
    // `instanceId`. The same callback subscribed twice runs twice per send.
    static void Listen(int instanceId, EventNames eventName, const ActionParams& action);

    // Takes the last occurrence of `action` out of the event's combined callback, then every matching
    // entry out of the object's subscription list.
    static void Remove(int instanceId, EventNames eventName, const ActionParams& action);

    // Undoes every subscription the object recorded, in order, and forgets the object.
    static void RemoveAll(int instanceId);

    // Calls the event's combined callback with `args`; nothing when nobody listens.
    static void Send(EventNames eventName, const ActionParams::Args& args);

    // The combined callbacks by event. An event keeps its entry, empty, after its last listener leaves.
    static const std::map<EventNames, MulticastAction>& listenerDic() { return ListenerDic(); }
    // The subscription lists by object instance identifier.
    static const std::map<int, std::vector<EventInfo>>& EventInfoDic() { return InfoDic(); }

private:
    static std::map<EventNames, MulticastAction>& ListenerDic();
    static std::map<int, std::vector<EventInfo>>& InfoDic();
};
