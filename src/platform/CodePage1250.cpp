#include "platform/CodePage1250.h"

#include "platform/Exceptions.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace vcl {

namespace {

constexpr const char* kCodePage = "windows-1250";

struct CodePage {
    // The character of each byte, U+FFFD where the code page defines none.
    std::array<char16_t, 256> decode{};
    // The byte of each character the code page holds, 0 for none (NUL is never held).
    std::array<unsigned char, 0x10000> encode{};
};

CodePage BuildCodePage() {
    RequireConverter(kCodePage);
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b);
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(bytes);
    if (text.size() != 256)
        throw Exception(QString("Code page %1 is not one character per byte").arg(kCodePage));
    CodePage page;
    for (int b = 0; b < 256; ++b) {
        const char16_t c = text[b].unicode();
        // The converter gives the bytes the code page leaves undefined as C1 controls.
        const bool defined = c != 0xFFFD && !(b >= 0x80 && c >= 0x80 && c <= 0x9F);
        page.decode[b] = defined ? c : char16_t(0xFFFD);
        if (defined && b != 0)
            page.encode[c] = static_cast<unsigned char>(b);
    }
    return page;
}

const CodePage& Page() {
    static const CodePage page = BuildCodePage();
    return page;
}

}  // namespace

void RequireConverter(const char* name) {
    if (!QStringDecoder(name).isValid() || !QStringEncoder(name).isValid())
        throw Exception(QString("Qt has no text converter for code page %1").arg(name));
}

void CheckCodePage1250() { Page(); }

QString FromCp1250(const char* bytes, int length) {
    const auto& decode = Page().decode;
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i)
        out[i] = QChar(decode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray ToCp1250(const QString& text, int maxBytes) {
    const auto& encode = Page().encode;
    QByteArray out;
    for (qsizetype i = 0; i < text.size() && out.size() < maxBytes; ++i) {
        // A surrogate pair is one character, which the code page cannot hold.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        const unsigned char byte = encode[text[i].unicode()];
        out += byte != 0 ? static_cast<char>(byte) : '?';
    }
    return out;
}

}  // namespace vcl
