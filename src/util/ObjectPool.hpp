#pragma once

#include "host/Object.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

// Idle scene objects kept for reuse, in one stack per key. The pool does not own them: an object
// destroyed while idle simply drops out of its stack.
template <typename T> class ObjectPool {
public:
    // The number of live idle objects under `key`; 0 for a key never used.
    std::size_t GetObjectCount(const T& key) {
        const auto found = _objectDic.find(key);
        if (found == _objectDic.end()) {
            return 0;
        }
        Prune(found->second);
        return found->second.size();
    }

    // The most recently released live idle object under `key`, taken out of the pool; absent when
    // there is none.
    host::Object* GetObject(const T& key) {
        const auto found = _objectDic.find(key);
        if (found == _objectDic.end()) {
            return nullptr;
        }
        Prune(found->second);
        if (found->second.empty()) {
            return nullptr;
        }
        host::Object* object = found->second.back().lock().get();
        found->second.pop_back();
        return object;
    }

    // Puts the object on the stack of `key`, unless it is already there.
    void ReleaseObject(const T& key, host::Object* cardObject) {
        if (cardObject == nullptr) {
            return;
        }
        std::vector<std::weak_ptr<host::Object>>& stack = _objectDic[key];
        const bool present =
            std::any_of(stack.begin(), stack.end(), [cardObject](const std::weak_ptr<host::Object>& idle) {
                return idle.lock().get() == cardObject;
            });
        if (!present) {
            stack.push_back(cardObject->WeakPtr());
        }
    }

private:
    static void Prune(std::vector<std::weak_ptr<host::Object>>& stack) {
        std::erase_if(stack, [](const std::weak_ptr<host::Object>& idle) {
            const std::shared_ptr<host::Object> object = idle.lock();
            return object == nullptr || object->IsDestroyed();
        });
    }

    std::map<T, std::vector<std::weak_ptr<host::Object>>> _objectDic;
};
