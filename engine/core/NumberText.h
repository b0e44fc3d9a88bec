#pragma once
// Numbers as the game writes them into texts (markup, labels, messages, keys): always a decimal point and
// never a digit grouping, whatever the device's locale says ("36.5", "1200", not "36,5" or "1.200").
// std::to_chars never reads the locale, unlike streams and the printf family.
#include <charconv>
#include <string>
#include <system_error>

namespace engine {

namespace number_text_detail {
template <class... Format>
std::string Write(Format... format) {
    char small[64];
    if (auto r = std::to_chars(small, small + sizeof small, format...); r.ec == std::errc()) return {small, r.ptr};
    std::string big(400, '\0');  // a fixed text of the largest double with a few decimals
    for (;; big.resize(big.size() * 2))
        if (auto r = std::to_chars(big.data(), big.data() + big.size(), format...); r.ec == std::errc())
            return big.substr(0, static_cast<std::size_t>(r.ptr - big.data()));
}
}  // namespace number_text_detail

// The shortest text that reads back as the same number: 40, 36.5, 0.1, 1e+20.
inline std::string NumberText(float value) { return number_text_detail::Write(value); }
inline std::string NumberText(double value) { return number_text_detail::Write(value); }
// So many decimals, rounded as "%.*f" rounds: FixedText(2.5, 0) is "2", FixedText(0.25, 1) is "0.2".
inline std::string FixedText(double value, int decimals) {
    return number_text_detail::Write(value, std::chars_format::fixed, decimals);
}
// As "%.*g" writes it: GeneralText(0.5) is "0.5", GeneralText(1234567.0) is "1.23457e+06".
inline std::string GeneralText(double value, int precision = 6) {
    return number_text_detail::Write(value, std::chars_format::general, precision);
}

}  // namespace engine
