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
// General number text: 15 significant digits (the value rounded to 18 digits, then
// to 15), plain notation from 0,0001 to below 1E15, otherwise scientific (1E-5, 2E16).
QString FloatToStr(double value);
// The format "0.00": two decimals, rounded half away from zero.
QString FormatFloat00(double value);
QString FormatFloat(const QString& format, double value);
QString IntToStr(int value);

}  // namespace vcl
