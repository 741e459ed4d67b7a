#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace host {

// Composite formatting as the game's texts are written: "{0} of {1}", with an optional alignment
// ("{0,5}", "{0,-5}") and format string ("{0:D3}", "{0:F2}", "{0:N0}", "{0:X}", "{0:#,###}").
// "{{" and "}}" stand for single braces. An item that names a missing argument or cannot be parsed
// is kept literally, because a bad text must never stop the game (and the log wrapper formats with it).
class CompositeFormat {
public:
    // One value to format, kept with its kind so that numeric format strings apply to numbers only.
    class Argument {
    public:
        template <typename T> Argument(const T& value) { Assign(value); }

        // The value's plain text: integers in decimal, floating values in their shortest exact form,
        // booleans as "True" / "False", anything else through its stream operator.
        std::string Text() const;
        // The text under a format string; an unknown format string gives the plain text.
        std::string Text(std::string_view formatString) const;

    private:
        enum class Kind { SIGNED, UNSIGNED, FLOAT, DOUBLE, TEXT };

        template <typename T> void Assign(const T& value) {
            if constexpr (std::is_same_v<T, bool>) {
                _kind = Kind::TEXT;
                _text = value ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char>) {
                _kind = Kind::TEXT;
                _text = std::string(1, value);
            } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
                _kind = Kind::SIGNED;
                _signed = value;
            } else if constexpr (std::is_integral_v<T>) {
                _kind = Kind::UNSIGNED;
                _unsigned = value;
            } else if constexpr (std::is_same_v<T, float>) {
                _kind = Kind::FLOAT;
                _double = value;
            } else if constexpr (std::is_floating_point_v<T>) {
                _kind = Kind::DOUBLE;
                _double = static_cast<double>(value);
            } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
                _kind = Kind::TEXT;
                _text = std::string(std::string_view(value));
            } else if constexpr (requires(std::ostream & out) { out << value; }) {
                _kind = Kind::TEXT;
                std::ostringstream out;
                out << value;
                _text = std::move(out).str();
            } else if constexpr (std::is_enum_v<T>) {
                Assign(static_cast<std::underlying_type_t<T>>(value));
            } else {
                static_assert(sizeof(T) == 0, "This value has no text: give it a stream operator");
            }
        }

        Kind _kind = Kind::TEXT;
        std::int64_t _signed = 0;
        std::uint64_t _unsigned = 0;
        double _double = 0.0;
        std::string _text;
    };

    static std::string Format(std::string_view format, std::span<const Argument> arguments);

    template <typename... Args> static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Format(format, std::span<const Argument>());
        } else {
            const Argument arguments[] = {Argument(args)...};
            return Format(format, std::span<const Argument>(arguments));
        }
    }
};

} // namespace host
