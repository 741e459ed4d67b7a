/*
 * Keeps the current source in one function-local slot that starts at the system's; a Scope
 * overwrites it and puts the previous one back, so scopes must end in reverse order.
 */
#include "host/RandomSource.hpp"

#include "host/SystemRandomSource.hpp"

namespace host {

RandomSource*& RandomSource::CurrentSlot() {
    static SystemRandomSource system;
    static RandomSource* current = &system;
    return current;
}

RandomSource& RandomSource::Current() {
    return *CurrentSlot();
}

RandomSource::Scope::Scope(RandomSource& source) : _previous(CurrentSlot()) {
    CurrentSlot() = &source;
}

RandomSource::Scope::~Scope() {
    CurrentSlot() = _previous;
}

} // namespace host
