#include "util/EventPool.hpp"

#include <algorithm>
#include <iterator>

std::map<EventNames, MulticastAction>& EventPool::ListenerDic() {
    // Created on first use, so that listeners made during static initialisation find it.
    static std::map<EventNames, MulticastAction> listeners;
    return listeners;
}

std::map<int, std::vector<EventPool::EventInfo>>& EventPool::InfoDic() {
    static std::map<int, std::vector<EventInfo>> infos;
    return infos;
}

void EventPool::Listen(int instanceId, EventNames eventName, const ActionParams& action) {
    ListenerDic()[eventName].Add(action);
    InfoDic()[instanceId].push_back(EventInfo{eventName, action});
}

void EventPool::Remove(int instanceId, EventNames eventName, const ActionParams& action) {
    auto& listeners = ListenerDic();
    if (const auto found = listeners.find(eventName); found != listeners.end()) {
        found->second.RemoveLast(action);
    }
    // Only the last matching subscription leaves the object's list, as only one occurrence left the
    // bus: a callback subscribed twice and removed once must still be found when the object is
    // destroyed, or the bus would keep calling a destroyed object.
    auto& infos = InfoDic();
    if (const auto found = infos.find(instanceId); found != infos.end()) {
        auto& list = found->second;
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const EventInfo& info) {
            return info.eventName == eventName && info.action == action;
        });
        if (last != list.rend()) {
            list.erase(std::next(last).base());
        }
    }
}

void EventPool::RemoveAll(int instanceId) {
    auto& infos = InfoDic();
    const auto found = infos.find(instanceId);
    if (found == infos.end()) {
        return;
    }
    // Moved out first, so that the list is gone even if a listener change below touched the map.
    const std::vector<EventInfo> subscriptions = std::move(found->second);
    infos.erase(found);
    auto& listeners = ListenerDic();
    for (const EventInfo& info : subscriptions) {
        if (const auto listener = listeners.find(info.eventName); listener != listeners.end()) {
            listener->second.RemoveLast(info.action);
        }
    }
}

void EventPool::Send(EventNames eventName, const ActionParams::Args& args) {
    const auto& listeners = ListenerDic();
    if (const auto found = listeners.find(eventName); found != listeners.end() && !found->second.IsEmpty()) {
        found->second(args);
    }
}
