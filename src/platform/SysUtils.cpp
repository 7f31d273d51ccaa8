/*
 * Converts between numbers and text with a decimal comma fixed in the code, so the locale has no
 * influence. The parsers walk the text by hand: StrToFloat rewrites it into the form
 * std::from_chars reads, StrToInt adds up digits, and both throw EConvertError quoting the
 * original text. The floating point formatters start from ToDecimal, which turns a double into a
 * digit string and a decimal exponent; further rounding works on those characters and not on the
 * binary value.
 */
#include "platform/SysUtils.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace vcl {
namespace {

constexpr QChar kDecimalSeparator = u',';

// Counts control characters 1 to 32 as blanks, but not the null character.
bool IsBlank(QChar c) { return c == u' ' || (c.unicode() > 0 && c.unicode() <= 32); }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void FloatError(const QString& text) {
    throw EConvertError(QString("'%1' is not a valid floating point value").arg(text));
}

[[noreturn]] void IntError(const QString& text) {
    throw EConvertError(QString("'%1' is not a valid integer value").arg(text));
}

// Decimal digits of |value| rounded to `digits` significant digits: value = 0.D x 10^exponent.
struct Decimal {
    std::string digits;  // no leading zeros, trailing zeros stripped; empty for zero
    int exponent = 0;
};

// Prints in scientific form and moves the point before the first digit: 12.5 gives
// "1.25000000000000000e+01", so digits "125" and exponent 2, meaning 0.125 x 10^2. The sign is
// dropped; callers take it from the value.
Decimal ToDecimal(double value, int significant) {
    Decimal d;
    value = std::fabs(value);
    if (value == 0.0)
        return d;
    // Eighteen digits with point and a three-digit exponent take 24 characters, so the buffer is
    // large enough for the calls here.
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string s(buf, res.ptr);
    std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exp10 = std::atoi(s.c_str() + e + 1);
    for (char c : mantissa)
        if (c != '.')
            d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.exponent = exp10 + 1;
    return d;
}

// The class library's 15-digit rounding: eighteen significant digits first, then the
// sixteenth digit rounds the fifteenth half up. Rounding the binary value straight to
// fifteen digits differs where the eighteen digits end in ...5 but the value lies below.
Decimal ToGeneralDecimal(double value) {
    constexpr int kKeep = 15;
    Decimal d = ToDecimal(value, 18);
    if (int(d.digits.size()) <= kKeep)
        return d;
    // Trailing zeros are already stripped, so reaching this line means that a sixteenth digit
    // exists.
    const bool up = d.digits[kKeep] >= '5';
    d.digits.resize(kKeep);
    if (up) {
        // Carries through trailing nines. If all fifteen are nines they become zeros, a 1 goes in
        // front and the exponent rises by one; the zeros are stripped below.
        int i = kKeep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// StrToFloat does not read these words back: it finds no digits in them and throws.
QString NonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value > 0 ? "INF" : "-INF";
}

}  // namespace

// Builds a copy with a point for the comma and no leading plus or blanks: " +1,5E3 " becomes
// "1.5e3".
double StrToFloat(const QString& text) {
    int i = 0, n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    while (n > i && IsBlank(text[n - 1]))
        --n;
    std::string normal;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            normal += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool separator = false;
    while (i < n && IsDigit(text[i])) {
        normal += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == kDecimalSeparator) {
        separator = true;
        normal += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            normal += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // Empty text or a sign alone fails here, while a lone comma passes and yields zero further
    // down.
    if (mantissaDigits == 0 && !separator)
        FloatError(text);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        std::string exp = "e";
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            exp += char(text[i++].unicode());
        int expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            exp += char(text[i++].unicode());
            ++expDigits;
        }
        // The exponent needs a digit even after a lone comma: ",E5" gives zero but ",E" throws.
        if (expDigits == 0)
            FloatError(text);
        if (mantissaDigits > 0)
            normal += exp;
    }
    // Anything left over is an error. "1.5" stops at the point and throws, because the decimal
    // separator is the comma.
    if (i != n)
        FloatError(text);
    if (mantissaDigits == 0)
        return 0.0;  // a lone comma, with or without sign
    // from_chars accepts neither a leading '+' nor a bare "-.": both were removed above.
    if (normal.back() == '.')
        normal += '0';
    const char* first = normal.c_str();
    const char* last = first + normal.size();
    // Declared outside the branch because first and last may point into it until from_chars has
    // run.
    std::string withLead;
    // Puts a zero before a bare point, after the sign if there is one: "-,5" has become "-.5" and
    // is now "-0.5".
    if (normal[0] == '.' || (normal[0] == '-' && normal[1] == '.')) {
        const bool negative = normal[0] == '-';
        withLead = std::string(negative ? "-0" : "0") + normal.substr(negative ? 1 : 0);
        first = withLead.c_str();
        last = first + withLead.size();
    }
    double value = 0.0;
    auto res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: overflow becomes infinity, underflow zero.
        bool negative = normal[0] == '-';
        bool huge = normal.find("e-") == std::string::npos;
        double mag = huge ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -mag : mag;
    }
    if (res.ec != std::errc() || res.ptr != last)
        FloatError(text);
    return value;
}

// Only leading spaces are skipped; a trailing one throws, unlike in StrToFloat. The sign comes
// before the hexadecimal prefix, so "-$10" is -16.
int StrToInt(const QString& text) {
    int i = 0, n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Catches empty text, a lone sign and a prefix without digits, such as "$" or "0x".
    if (i >= n)
        IntError(text);
    long long value = 0;
    for (; i < n; ++i) {
        int digit = -1;
        QChar c = text[i];
        if (IsDigit(c))
            digit = c.unicode() - u'0';
        else if (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - u'a' + 10;
        if (digit < 0)
            IntError(text);
        value = value * base + digit;
        // Checked at each digit, so the long long cannot overflow. The limit is one above the
        // largest int to let "-2147483648" through; the range check after the loop refuses the
        // same number without a minus.
        if (value > 2147483648LL)
            IntError(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        IntError(text);
    return int(value);
}

QString FloatToStr(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    constexpr int kPrecision = 15;
    const Decimal d = ToGeneralDecimal(value);
    if (d.digits.empty())
        return "0";
    QString out = value < 0 ? "-" : "";
    const int digits = int(d.digits.size());
    // The exponent counts from 0.D, one more than in scientific notation. 1E15 has exponent 16 and
    // is written "1E15"; 0.0001 has -3 and stays plain, while 0.00001 has -4 and becomes "1E-5".
    if (d.exponent > kPrecision || d.exponent < -3) {
        out += QChar(d.digits[0]);
        if (digits > 1) {
            out += kDecimalSeparator;
            out += QString::fromLatin1(d.digits.c_str() + 1);
        }
        out += 'E';
        out += QString::number(d.exponent - 1);
        return out;
    }
    if (d.exponent <= 0) {
        out += '0';
        out += kDecimalSeparator;
        // Restores the zeros between comma and first digit: 0.0001 has exponent -3 and digit "1",
        // giving "0,0001".
        out += QString(-d.exponent, '0');
        out += QString::fromLatin1(d.digits.c_str());
        return out;
    }
    // Stripped trailing zeros are put back here: 1200 is held as "12" with exponent 4.
    for (int i = 0; i < d.exponent; ++i)
        out += i < digits ? QChar(d.digits[i]) : QChar('0');
    if (digits > d.exponent) {
        out += kDecimalSeparator;
        out += QString::fromLatin1(d.digits.c_str() + d.exponent);
    }
    return out;
}

QString FormatFloat00(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // Eighteen significant digits, as the class library takes them, rounded by hand.
    const Decimal d = ToDecimal(value, 18);
    const QByteArray digits = QByteArray::fromStdString(d.digits);
    // The digits of |value| x 100, up to and including the hundredths.
    const int keep = d.exponent + 2;
    // Negative when the value lies below a thousandth, which leaves no digits to keep. 0.125 has
    // exponent 0, so two digits, "12", are kept.
    QByteArray hundredths(std::max(keep, 0), '0');
    for (int i = 0; i < keep && i < digits.size(); ++i)
        hundredths[i] = digits[i];
    // Rounds on the first dropped digit: 0.125 goes from "12" to "13". With nothing kept, as for
    // 0.005, the carry creates the digit 1 and the result is "0,01".
    if (keep >= 0 && keep < digits.size() && digits[keep] >= '5') {
        int i = int(hundredths.size()) - 1;
        while (i >= 0 && hundredths[i] == '9')
            hundredths[i--] = '0';
        if (i < 0)
            hundredths.prepend('1');
        else
            ++hundredths[i];
    }
    // Ensures one digit before the comma and two after it: "13" becomes "013" and prints as
    // "0,13".
    if (hundredths.size() < 3)
        hundredths.prepend(QByteArray(3 - hundredths.size(), '0'));
    // Decided after rounding, so that -0.001 prints as "0,00" without a minus.
    const bool zero = hundredths.count('0') == hundredths.size();
    QString out = (value < 0 && !zero) ? "-" : "";
    out += QString::fromLatin1(hundredths.left(hundredths.size() - 2));
    out += kDecimalSeparator;
    out += QString::fromLatin1(hundredths.right(2));
    return out;
}

// Supports one format string; any other throws instead of falling back to a default.
QString FormatFloat(const QString& format, double value) {
    if (format == "0.00")
        return FormatFloat00(value);
    throw Exception("Unsupported number format " + format);
}

QString IntToStr(int value) { return QString::number(value); }

}  // namespace vcl
