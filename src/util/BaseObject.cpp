#include "util/BaseObject.hpp"

#include "util/EventPool.hpp"

namespace {

int NextInstanceId() {
    static int last = 0;
    return --last;
}

} // namespace

BaseObject::BaseObject() : _instanceId(NextInstanceId()) {}

BaseObject::BaseObject(const BaseObject& other) : host::Component(other), _instanceId(NextInstanceId()) {}

BaseObject::~BaseObject() {
    // A component that was never awoken gets no `OnDestroy`; it must not leave a dangling listener.
    EventPool::RemoveAll(_instanceId);
}

void BaseObject::OnDestroy() {
    EventPool::RemoveAll(_instanceId);
    Dispose();
}
