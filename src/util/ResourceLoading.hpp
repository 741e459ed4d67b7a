#pragma once

#include "host/ResourceStore.hpp"

#include <memory>
#include <string_view>

namespace ObjectUtil {

// The asset at `resourcePath` in the resource store; absent when there is none.
template <typename T> std::shared_ptr<const T> ResourceLoad(std::string_view resourcePath) {
    return host::ResourceStore::Instance().Load<T>(resourcePath);
}

// A copy of that asset of the caller's own, to change freely; absent when there is none.
template <typename T> std::shared_ptr<T> InstantiateResourceLoad(std::string_view resourcePath) {
    const std::shared_ptr<const T> loaded = ResourceLoad<T>(resourcePath);
    return loaded ? std::make_shared<T>(*loaded) : nullptr;
}

} // namespace ObjectUtil
