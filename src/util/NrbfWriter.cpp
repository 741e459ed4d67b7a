#include "util/NrbfWriter.hpp"

#include "util/NrbfArrayValue.hpp"
#include "util/NrbfClassValue.hpp"
#include "util/NrbfStreamWriter.hpp"

#include <deque>
#include <utility>

namespace {

// Walks a value tree into a stream: objects referenced from members wait in a queue and follow
// their referrer in the order they were met.
class TreeWriter {
public:
    host::Result<std::vector<std::uint8_t>> Write(const NrbfValue& root) {
        const auto kind = root.GetKind();
        if (kind != NrbfValue::Kind::CLASS && kind != NrbfValue::Kind::ARRAY &&
            kind != NrbfValue::Kind::STRING) {
            return host::Failure{"the root must be a class object, an array or a string"};
        }
        const std::int32_t rootId = _stream.NextId();
        _stream.Header(rootId);
        bool written = WriteObject(root, rootId);
        while (written && !_pending.empty()) {
            auto [value, id] = _pending.front();
            _pending.pop_front();
            written = WriteObject(*value, id);
        }
        if (!written) {
            return host::Failure{_stream.Error()};
        }
        return _stream.Finish();
    }

private:
    bool WriteObject(const NrbfValue& value, std::int32_t id) {
        switch (value.GetKind()) {
        case NrbfValue::Kind::STRING:
            return _stream.StringObject(id, value.AsString());
        case NrbfValue::Kind::CLASS:
            return WriteClass(value.AsClass(), id);
        case NrbfValue::Kind::ARRAY:
            return WriteArray(value.AsArray(), id);
        default:
            return _stream.Fail("only objects, arrays and strings are written as records");
        }
    }

    bool WriteClass(const NrbfClassValue& object, std::int32_t id) {
        const NrbfClassInfo& info = object.Info();
        if (!_stream.ClassHeader(info, id)) {
            return false;
        }
        const auto& members = info.Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Checked before writing, since WriteValue takes the width of a primitive from the
            // declared type.
            if (!object.Values()[i].Fits(members[i].type)) {
                return _stream.Fail("member \"" + members[i].name + "\" of class \"" + info.Name() +
                                    "\" holds a value of another type");
            }
            if (!WriteValue(members[i].type, object.Values()[i])) {
                return false;
            }
        }
        return true;
    }

    bool WriteArray(const NrbfArrayValue& array, std::int32_t id) {
        const NrbfTypeInfo& elementType = array.ElementType();
        const auto& elements = array.Elements();
        if (!_stream.ArrayHeader(elementType, id, elements.size())) {
            return false;
        }
        for (std::size_t i = 0; i < elements.size();) {
            if (!elements[i].Fits(elementType)) {
                return _stream.Fail("an element of an array holds a value of another type than declared");
            }
            if (!elements[i].IsNull()) {
                if (!WriteValue(elementType, elements[i])) {
                    return false;
                }
                ++i;
                continue;
            }
            // A run of nulls becomes one call: for null, null, x the run is 2 and the loop resumes
            // at index 2. The Fits check on the first null covers the rest, as the element type is
            // the same.
            std::size_t nulls = 1;
            while (i + nulls < elements.size() && elements[i + nulls].IsNull()) {
                ++nulls;
            }
            _stream.Nulls(nulls);
            i += nulls;
        }
        return true;
    }

    // A value already known to fit `type`.
    bool WriteValue(const NrbfTypeInfo& type, const NrbfValue& value) {
        switch (value.GetKind()) {
        case NrbfValue::Kind::PRIMITIVE:
            _stream.Bits(value.AsPrimitive().bits, *NrbfPrimitive::SizeOf(type.primitiveType));
            return true;
        case NrbfValue::Kind::NULL_VALUE:
            _stream.Null();
            return true;
        case NrbfValue::Kind::STRING:
            return WriteObject(value, _stream.NextId());
        case NrbfValue::Kind::CLASS:
            if (value.AsClass().IsValueType()) {
                // An inline value-type object takes its id from the same counter but passes it on
                // negated, so 5 becomes -5.
                return WriteClass(value.AsClass(), -_stream.NextId());
            }
            break;
        case NrbfValue::Kind::ARRAY:
            break;
        }
        // The id is fixed here and queued with the value, so the record written later matches this
        // reference. The queued pointer stays valid because the walk does not change the tree.
        const std::int32_t id = _stream.NextId();
        _stream.MemberReference(id);
        _pending.emplace_back(&value, id);
        return true;
    }

    NrbfStreamWriter _stream;
    std::deque<std::pair<const NrbfValue*, std::int32_t>> _pending;
};

} // namespace

host::Result<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfValue& root) {
    return TreeWriter().Write(root);
}
