#pragma once
// Number conversions of the class library with the decimal comma, whatever the locale.
#include <QString>

namespace vcl {

// Text to double: blanks around, sign, digits with one decimal comma, exponent.
// Raises EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const QString& text);
// Text to int: leading blanks, sign, decimal or hexadecimal ($ or 0x), 32-bit range.
// Raises EConvertError "'%s' is not a valid integer value".
int StrToInt(const QString& text);
// General number text: shortest form of up to 15 significant digits.
QString FloatToStr(double value);
// The format "0.00": two decimals, rounded half away from zero.
QString FormatFloat00(double value);
QString FormatFloat(const QString& format, double value);
QString IntToStr(int value);

}  // namespace vcl
