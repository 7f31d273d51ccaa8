#pragma once
// Code page 1250 text of fixed-size fields.
#include <QByteArray>
#include <QString>

namespace vcl {

// Raises Exception naming the code page when Qt has no converter for it.
void RequireConverter(const char* name);
// Builds the code page's tables from Qt's converter, once; without the converter
// every byte would read as U+FFFD, so this raises RequireConverter's exception.
// The start-up calls it before anything reads or writes a file.
void CheckCodePage1250();

// Decodes bytes of code page 1250; a byte the code page leaves undefined becomes
// the replacement character U+FFFD.
QString FromCp1250(const char* bytes, int length);
// Encodes text in code page 1250, at most maxBytes bytes, cut at a whole character;
// a character the code page cannot hold becomes '?'.
QByteArray ToCp1250(const QString& text, int maxBytes);

}  // namespace vcl
