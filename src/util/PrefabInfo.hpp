#pragma once

namespace host {
class Object;
}

// A unit template and the pool key its copies are kept under.
struct PrefabInfo {
    int no = 0;
    const host::Object* prefab = nullptr;
};
