#pragma once

namespace host {

// While a scope is open, components added to objects are not awoken yet; when the outermost scope
// closes they are awoken (and enabled) in creation order, those on active objects at once and the
// rest when their objects first become active. Scene builds and `Object::Instantiate` open one, so
// that `Awake` sees the whole tree wired up; a factory building a subtree by hand may open one too.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace host
