#include "platform/CodePage1250.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace vcl {

namespace {

// One decoded character per byte value, made once by the converter.
const std::array<char16_t, 256>& DecodeTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder("windows-1250");
            const char byte = static_cast<char>(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            // The converter gives the bytes the code page leaves undefined as C1 controls.
            const bool defined = s.size() == 1 && !decoder.hasError() &&
                                 !(b >= 0x80 && s[0].unicode() >= 0x80 && s[0].unicode() <= 0x9F);
            t[b] = defined ? s[0].unicode() : char16_t(0xFFFD);
        }
        return t;
    }();
    return table;
}

}  // namespace

QString FromCp1250(const char* bytes, int length) {
    const auto& table = DecodeTable();
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i)
        out[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray ToCp1250(const QString& text, int maxBytes) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size() && out.size() < maxBytes; ++i) {
        // ASCII but NUL is the same byte in the code page.
        if (text[i].unicode() > 0 && text[i].unicode() < 0x80) {
            out += char(text[i].unicode());
            continue;
        }
        // A surrogate pair is one character, which the code page cannot hold.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        QStringEncoder encoder("windows-1250");
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, 1));
        const bool held = !encoder.hasError() && bytes.size() == 1 && bytes[0] != '\0' &&
                          DecodeTable()[static_cast<unsigned char>(bytes[0])] == text[i].unicode();
        out += held ? bytes[0] : '?';
    }
    return out;
}

}  // namespace vcl
