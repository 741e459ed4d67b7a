#pragma once

#include <type_traits>
#include <unordered_map>

namespace host {

class Component;
class Object;

// What `Object::Instantiate` copied: each original object and component of the copied subtree with
// its copy. `Remap` turns a pointer into the original subtree into the matching pointer of the copy,
// and leaves a pointer to anything outside the subtree as it is.
class CloneMap {
public:
    void Add(const void* original, void* copy) { _copies[original] = copy; }

    template <typename T> T* Remap(T* original) const {
        static_assert(std::is_base_of_v<Component, T> || std::is_same_v<Object, std::remove_cv_t<T>>,
                      "Remap takes objects and components");
        if (original == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<Object, std::remove_cv_t<T>>) {
            const auto found = _copies.find(original);
            return found == _copies.end() ? original : static_cast<T*>(found->second);
        } else {
            const auto found = _copies.find(static_cast<const Component*>(original));
            return found == _copies.end() ? original
                                          : dynamic_cast<T*>(static_cast<Component*>(found->second));
        }
    }

private:
    std::unordered_map<const void*, void*> _copies;
};

} // namespace host
