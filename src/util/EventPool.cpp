#include "util/EventPool.hpp"

#include <algorithm>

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
    auto& infos = InfoDic();
    if (const auto found = infos.find(instanceId); found != infos.end()) {
        std::erase_if(found->second, [&](const EventInfo& info) {
            return info.eventName == eventName && info.action == action;
        });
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
