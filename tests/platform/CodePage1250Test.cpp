// Code page 1250: the bytes' characters, the characters it cannot hold, and the
// converter the start-up requires.
#include "platform/CodePage1250.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vcl;

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// The length is passed as 1, so a zero byte is decoded like the others instead of ending the text.
QString Decode(unsigned char byte) {
    const char c = static_cast<char>(byte);
    return FromCp1250(&c, 1);
}

TEST(CodePage1250, BytesReadAsTheCodePageDefinesThem) {
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x00, 0x0000},
        {0x41, 'A'},
        {0x7F, 0x007F},
        {0x80, 0x20AC},
        {0x8A, 0x0160},
        {0x8D, 0x0164},
        {0x8E, 0x017D},
        {0x9A, 0x0161},
        {0x9D, 0x0165},
        {0x9E, 0x017E},
        {0xA0, 0x00A0},
        {0xA5, 0x0104},
        {0xB9, 0x0105},
        {0xC8, 0x010C},
        {0xD8, 0x0158},
        {0xE8, 0x010D},
        {0xEC, 0x011B},
        {0xF8, 0x0159},
        {0xF9, 0x016F},
        {0xFF, 0x02D9},
        // Bytes the code page leaves undefined.
        {0x81, 0xFFFD},
        {0x83, 0xFFFD},
        {0x88, 0xFFFD},
        {0x90, 0xFFFD},
        {0x98, 0xFFFD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.byte), QString(QChar(c.character))) << int(c.byte);
}

// Decodes a byte and encodes the result again, so the two directions are checked against each
// other without a second table.
TEST(CodePage1250, EveryDefinedCharacterWritesBackAsItsByte) {
    int defined = 0;
    // Starts at 1 because NUL does not write back as itself: the next test expects it to become a
    // question mark.
    for (int b = 1; b < 256; ++b) {
        const QString character = Decode(static_cast<unsigned char>(b));
        ASSERT_EQ(character.size(), 1);
        // An undefined byte reads as U+FFFD, which encodes to "?", so it cannot make the round
        // trip.
        if (character[0] == QChar(0xFFFD))
            continue;
        ++defined;
        EXPECT_EQ(ToCp1250(character, kNoLimit), QByteArray(1, static_cast<char>(b))) << b;
    }
    // Guards the skip above: 255 bytes are tried and 5 skipped, so a decoder that wrongly gave
    // U+FFFD for more bytes would fail here instead of passing unnoticed.
    EXPECT_EQ(defined, 250);  // all but NUL and the five undefined bytes
}

TEST(CodePage1250, CharactersItCannotHoldBecomeQuestionMarks) {
    // In the expected bytes a hex escape runs on as long as hex digits follow. "\x9elu" works
    // because l is not one; a letter from a to f there would join the escape.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("žluť"), "\x9elu\x9d"},
        {QString::fromUtf8("☃ä€"), "?\xe4\x80"},
        {QString(QChar(0xFFFD)), "?"},
        {QString(QChar(0)) + "a", "?a"},
        {QString::fromUtf8("x\U0001F600y"), "x?y"},  // a pair of surrogates is one character
        {QString(QChar(0xD800)) + "z", "?z"},        // a lone surrogate
        {QString(QChar(0xDC00)), "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCp1250(c.text, kNoLimit), c.bytes) << c.text.toStdString();
}

TEST(CodePage1250, EncodingStopsAtTheByteLimit) {
    // The limit cuts the six characters after P, ř (F8) and í (ED).
    EXPECT_EQ(ToCp1250(QString::fromUtf8("Příliš"), 3), QByteArray("P\xf8\xed"));
    // The surrogate pair takes two QChars but one output byte, so "a?" fills the limit of 2 and b
    // is dropped.
    EXPECT_EQ(ToCp1250(QString::fromUtf8("a\U0001F600b"), 2), QByteArray("a?"));
    EXPECT_EQ(ToCp1250("abc", 0), QByteArray());
}

TEST(CodePage1250, AMissingConverterIsAClearError) {
    EXPECT_NO_THROW(RequireConverter("windows-1250"));
    EXPECT_NO_THROW(CheckCodePage1250());
    try {
        // Reaching the line after this call means nothing was thrown, which has to be reported as
        // a failure by hand.
        RequireConverter("no-such-code-page");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Qt has no text converter for code page no-such-code-page");
    }
}

}  // namespace
