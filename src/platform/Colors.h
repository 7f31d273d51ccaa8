/*
 * Names a set of standard colours and converts between them and Qt's QRgb, which keeps red in the
 * high byte.
 */
#pragma once
// The class library's colour values are 0x00BBGGRR.
#include <QColor>
#include <cstdint>

namespace vcl {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clCream = 0xF0FBFF;
// The system's button face, as the standard Windows scheme has it.
constexpr TColor clBtnFace = 0xF0F0F0;

// Swaps the red and blue bytes, leaves green and sets full alpha: clCream 0xF0FBFF gives
// 0xFFFFFBF0.
constexpr QRgb ToRgb(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline QColor ToQColor(TColor c) { return QColor::fromRgb(ToRgb(c)); }
// Drops the alpha, so the top byte is zero and the result compares equal to the constants above:
// 0xFFFF0000 gives clRed.
constexpr TColor FromRgb(QRgb rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

}  // namespace vcl
