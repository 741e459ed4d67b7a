/*
 * Builds an object's slots from its class schema and finds a slot by member name, with slot i
 * belonging to schema member i.
 */
#include "util/NrbfObject.hpp"

#include <cassert>

NrbfObject::NrbfObject(NrbfClassSchema schema) : _schema(std::move(schema)) {
    _slots.reserve(_schema.Members().size());
    // The type of each zero picks the variant alternative that the matching getter asks for, so a
    // null string and a null dictionary stay distinct.
    for (const auto& member : _schema.Members()) {
        switch (member.kind) {
        case NrbfMemberKind::BOOLEAN:
            _slots.emplace_back(false);
            break;
        case NrbfMemberKind::INT32:
            _slots.emplace_back(std::int32_t{0});
            break;
        case NrbfMemberKind::INT64:
            _slots.emplace_back(std::int64_t{0});
            break;
        case NrbfMemberKind::DOUBLE:
            _slots.emplace_back(0.0);
            break;
        case NrbfMemberKind::STRING:
            _slots.emplace_back(std::optional<std::string>{});
            break;
        case NrbfMemberKind::STRING_BOOL_DICTIONARY:
            _slots.emplace_back(std::optional<NrbfStringBoolDictionary>{});
            break;
        }
    }
}

// `kind` takes no part in the lookup; it serves only the assertion, which is absent under NDEBUG.
std::size_t NrbfObject::IndexOf(std::string_view name, NrbfMemberKind kind) const {
    const auto index = _schema.IndexOf(name);
    assert(index && "NrbfObject: the class has no member of that name");
    assert(_schema.Members()[*index].kind == kind && "NrbfObject: the member is of another kind");
    (void)kind;
    return *index;
}
