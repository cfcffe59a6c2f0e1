/*
 * Converts doubles to text and back, and wraps them into 32-bit integers. numberToText takes the
 * shortest digits from std::to_chars and lays them out itself. textToNumber checks the syntax by
 * hand and leaves only the decimal value to std::from_chars.
 */
#include "platform/reflect/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::reflect {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text; a text of blanks alone becomes empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Shortest round-trip digits and decimal exponent: value = 0.d1d2...dn * 10^point.
struct Digits {
    std::string digits;
    int point = 0;
};

// Expects a finite magnitude above zero. 1234.5 is written as 1.2345e+03, which gives the digits
// 12345 and the point 4.
Digits shortestDigits(double magnitude) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    std::string_view sci(buf, res.ptr - buf);  // d.ddddde[+-]xx
    const size_t e = sci.find('e');
    Digits out;
    for (char c : sci.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    int exp10 = 0;
    // std::from_chars rejects a leading '+', so it is skipped; a '-' is left for it to read.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    // Scientific form has one digit before the point and this form has none, so the exponent is
    // one higher.
    out.point = exp10 + 1;
    return out;
}

}  // namespace

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0 and loses its sign here.
    if (value == 0) return "0";
    std::string out = value < 0 ? "-" : "";
    const Digits d = shortestDigits(std::fabs(value));
    const int n = static_cast<int>(d.digits.size());
    const int k = d.point;
    // Plain notation runs from 0.000001 (k = -5) up to 21 integer digits; 1e21 has k = 22 and
    // takes the exponent form.
    if (k >= -5 && k <= 21) {
        if (k <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-k), '0');
            out += d.digits;
        } else if (k >= n) {
            out += d.digits;
            // Zeros fill up to the point: digits 12 with k = 4 give 1200.
            out.append(static_cast<size_t>(k - n), '0');
        } else {
            // The point falls inside the digits: 12345 with k = 4 gives 1234.5.
            out += d.digits.substr(0, k);
            out += '.';
            out += d.digits.substr(k);
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += 'e';
    out += k - 1 >= 0 ? "+" : "-";
    // The sign is already written, so only the size follows: digits 15 with k = -6 give 1.5e-7.
    out += std::to_string(std::abs(k - 1));
    return out;
}

double textToNumber(std::string_view text) {
    const std::string_view s = trim(text);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (s.empty()) return 0;
    // A bare "0x" fails the size test and ends as NaN below, as does a signed form such as
    // "-0x10".
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return nan;
            // Accumulates in a double, so long texts round instead of wrapping. "0x1F" goes 1,
            // then 1 * 16 + 15 = 31.
            v = v * 16 + d;
        }
        return v;
    }
    std::string_view body = s;
    bool negative = false;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Only digits, one point, and an exponent: from_chars alone would also take
    // "inf", "nan" and partial texts.
    size_t i = 0, mantissaDigits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++mantissaDigits;
    }
    // "5." and ".5" pass, while "." and "e5" have no mantissa digit.
    if (mantissaDigits == 0) return nan;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return nan;
    }
    if (i != body.size()) return nan;
    double v = 0;
    // from_chars does not take a leading point or a '+' in the exponent's place the
    // way we validated, so feed it a normalised copy.
    std::string copy(body);
    if (copy[0] == '.') copy.insert(copy.begin(), '0');
    auto res = std::from_chars(copy.data(), copy.data() + copy.size(), v);
    // v is left unset by from_chars in this case, so the exponent's sign decides: "1e999" gives
    // infinity, "1e-999" zero.
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as the scripting model does.
        const size_t e = copy.find_first_of("eE");
        v = (e != std::string::npos && copy[e + 1] == '-') ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -v : v;
}

int32_t toInt32(double value) {
    // The upper half of the range maps to negatives: 4294967295 becomes -1.
    return static_cast<int32_t>(toUint32(value));
}

uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its dividend, and casting a negative double to unsigned is undefined.
    // -1.5 truncates to -1 and becomes 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

}  // namespace platform::reflect
