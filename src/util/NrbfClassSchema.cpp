/*
 * Turns chained member declarations into a shared class description. Each Add extends the
 * description and the schema's own list of kinds together, so an index from IndexOf fits both.
 */
#include "util/NrbfClassSchema.hpp"

#include "util/NrbfDictionaryCodec.hpp"

#include <cassert>

namespace {

NrbfTypeInfo TypeOf(NrbfMemberKind kind) {
    switch (kind) {
    case NrbfMemberKind::BOOLEAN:
        return NrbfTypeInfo::Primitive(NrbfPrimitiveType::BOOLEAN);
    case NrbfMemberKind::INT32:
        return NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT32);
    case NrbfMemberKind::INT64:
        return NrbfTypeInfo::Primitive(NrbfPrimitiveType::INT64);
    case NrbfMemberKind::DOUBLE:
        return NrbfTypeInfo::Primitive(NrbfPrimitiveType::DOUBLE);
    case NrbfMemberKind::STRING:
        return NrbfTypeInfo::String();
    case NrbfMemberKind::STRING_BOOL_DICTIONARY:
        return NrbfTypeInfo::SystemClass(NrbfDictionaryCodec::DICTIONARY_CLASS_NAME);
    }
    // Reached only by a value that is none of the enumerators, as the switch covers all six.
    return NrbfTypeInfo::Object();
}

} // namespace

NrbfClassSchema::NrbfClassSchema(std::string className, std::string libraryName)
    : _info(std::make_shared<NrbfClassInfo>(std::move(className), std::move(libraryName))) {
    // Reads the stored name, because the parameter has already been moved from.
    assert(!_info->LibraryName().empty() && "NrbfClassSchema: a class needs the library that defines it");
}

NrbfClassSchema& NrbfClassSchema::Add(std::string name, NrbfMemberKind kind) {
    assert(!_info->IndexOf(name) && "NrbfClassSchema: a member is declared twice");
    // Copied rather than changed in place: copies of this schema, and objects made from it, share
    // the description they were made with.
    auto info = std::make_shared<NrbfClassInfo>(*_info);
    // The name is copied here and moved only into the second list below; the order matters.
    info->Add(name, TypeOf(kind));
    _info = std::move(info);
    _members.push_back({std::move(name), kind});
    return *this;
}

std::string_view NrbfClassSchema::SimpleLibraryName(std::string_view libraryName) {
    const auto comma = libraryName.find(',');
    std::string_view simple = libraryName.substr(0, comma);
    while (!simple.empty() && simple.back() == ' ') {
        simple.remove_suffix(1);
    }
    return simple;
}
