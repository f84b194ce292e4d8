#pragma once
// Reads a JSON value as a field's type, refusing a number that the type cannot hold: the JSON
// library would cast it regardless, which for a float out of an integer's range is undefined and
// for any other number silently gives another value. The settings readers use it for every field.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Qel {

// Throws std::invalid_argument "is out of range" for such a number, and the library's type_error
// for a value of another kind. A whole-number field takes a number with a fraction as before, cut
// toward zero.
template <class T>
T JsonValue(const nlohmann::json& j)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number_float() && std::abs(j.get<double>()) > static_cast<double>(std::numeric_limits<T>::max()))
            throw std::invalid_argument("is out of range");
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        bool fits = true;
        if (j.is_number_float()) {
            const double whole = std::trunc(j.get<double>());
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            fits = whole < limit && whole >= (std::is_signed_v<T> ? -limit : 0.0);
        } else if (j.is_number_unsigned()) {
            fits = std::in_range<T>(j.get<std::uint64_t>());
        } else if (j.is_number_integer()) {
            fits = std::in_range<T>(j.get<std::int64_t>());
        }
        if (!fits) throw std::invalid_argument("is out of range");
    }
    return j.get<T>();
}

}  // namespace Qel
