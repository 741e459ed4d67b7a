#pragma once

#include "host/Component.hpp"

// The base of the toolkit's components that listen on the event bus (`EventPool`).
//
// Lifecycle contract: when the component is destroyed (its `OnDestroy`), every bus subscription made
// under `GetInstanceID()` is taken out, then `Dispose()` runs; `Dispose` releases what the subclass
// holds (callbacks, handles) and must not subscribe again. A subclass that overrides `OnDestroy` calls
// this base's `OnDestroy` as its last act.
class BaseObject : public host::Component {
public:
    ~BaseObject() override;

    // The identifier this component subscribes under: unique among live components and objects.
    // Components count down from -1 so that they never meet the scene objects' positive identifiers.
    int GetInstanceID() const { return _instanceId; }

protected:
    BaseObject();
    // A copy is a new listener with an identifier of its own and no subscriptions.
    BaseObject(const BaseObject& other);

    virtual void Dispose() = 0;
    void OnDestroy() override;

private:
    int _instanceId;
};
