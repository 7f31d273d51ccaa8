/*
 * Checks the conversions between text and numbers with a decimal comma, in tables of inputs and
 * expected results. Parsing is tested for the accepted forms, the rejected ones and the limits of
 * the type; writing is tested for the shortest general form and for two fixed decimals. One test
 * joins both directions by parsing what was written.
 */
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vcl;

namespace {

struct FloatCase {
    const char* text;
    double value;
};

// Spaces on both sides are ignored and digits may be missing on either side of the comma, so that
// even a comma alone, with or without a sign, reads as 0.
TEST(StrToFloat, AcceptsTheClassLibraryForms) {
    const FloatCase cases[] = {
        {"2,5", 2.5},    {"  2,5  ", 2.5},   {"-3,25", -3.25}, {"+4", 4.0},
        {"1E3", 1000.0}, {"1,5e-2", 0.015},  {"2E+2", 200.0},  {",5", 0.5},
        {"5,", 5.0},     {",", 0.0},         {"-,", 0.0},      {"+,", 0.0},
        {"0", 0.0},      {"471,25", 471.25}, {"007", 7.0},     {"\t1,5", 1.5},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(StrToFloat(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(StrToFloat, RejectsWhatIsNoNumber) {
    const char* bad[] = {"",    " ", "abc", "2.5", "1 000", "1,000,5", "1,2,3", "1E",
                         "1e+", "-", "+",   "--1", "1-",    "2,5 x",   "E5",    "\xc2\xa0"};
    for (const char* text : bad) {
        const QString s = QString::fromUtf8(text);
        try {
            StrToFloat(s);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            // The message quotes the input as given, without trimming: a single space is reported
            // as ' '.
            EXPECT_EQ(e.Message(), QString("'%1' is not a valid floating point value").arg(s));
        }
    }
}

// An exponent out of range is not an error: too large gives infinity with the sign kept, too small
// gives 0.
TEST(StrToFloat, HugeExponentsGiveInfinityOrZero) {
    EXPECT_EQ(StrToFloat("1E400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(StrToFloat("-1E400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(StrToFloat("1E-400"), 0.0);
}

// Spaces are accepted in front but not behind: "  21" is 21, while the next test rejects "12 ".
// The smallest int is written as a subtraction because 2147483648 does not fit an int.
TEST(StrToInt, AcceptsDecimalAndHexadecimal) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"12", 12},
        {"-7", -7},
        {"+7", 7},
        {"  21", 21},
        {"$1F", 31},
        {"0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RejectsWhatIsNoInteger) {
    const char* bad[] = {"",           " ",           "1,5", "12 ", "abc",
                         "2147483648", "-2147483649", "-",   "$",   "1e3"};
    for (const char* text : bad) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString("'%1' is not a valid integer value").arg(text));
        }
    }
}

// Writes at most 15 significant digits, so 0.1 + 0.2 gives "0,3". Exponents start at 1E15 and
// below 0,0001: 999999999999999 and 0,0001 are still written plainly.
TEST(FloatToStr, WritesTheGeneralNumberText) {
    const std::pair<double, const char*> cases[] = {
        {2.5, "2,5"},
        {100, "100"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {2e16, "2E16"},
        {1.0 / 3.0, "0,333333333333333"},
        {0, "0"},
        {-52.5, "-52,5"},
        {474, "474"},
        {471.25, "471,25"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.1 + 0.2, "0,3"},
        {-0.00012, "-0,00012"},
        {1.5e-7, "1,5E-7"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FloatToStr(value), QString(text)) << value;
}

// Exact equality holds because these values need no more than 15 digits; a double such as 1.0 /
// 3.0 would not come back the same.
TEST(FloatToStr, RoundTripsThroughStrToFloatAtFifteenDigits) {
    for (double v : {52.5, 49.75, 855.25, 12.3456789, 1e-3, 98.0, 0.1})
        EXPECT_EQ(StrToFloat(FloatToStr(v)), v) << v;
}

// Ties go away from zero: 0.125 gives "0,13" and -0.125 gives "-0,13". A value that rounds to zero
// loses its sign, so -0.001 gives "0,00", and a carry may add a digit, as 99.995 gives "100,00".
TEST(FormatFloat, TwoDecimalsRoundedHalfAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {62.5, "62,50"},
        {-3.25, "-3,25"},
        {0, "0,00"},
        {0.125, "0,13"},
        {-0.125, "-0,13"},
        {75.004, "75,00"},
        {44.99999999999999, "45,00"},
        {1234.567, "1234,57"},
        {0.005, "0,01"},
        {0.004, "0,00"},
        {-0.001, "0,00"},
        {99.995, "100,00"},
        {1e20, "100000000000000000000,00"},
        {0.5, "0,50"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FormatFloat("0.00", value), QString(text)) << value;
}

// NaN and the infinities are written as words, without a comma or decimals.
TEST(FormatFloat, NonFiniteValuesHaveTheirNames) {
    EXPECT_EQ(FormatFloat00(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat00(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatFloat00(std::nan("")), "NAN");
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
}

}  // namespace
