/*
 * Reads and writes whole files, and converts between code page 1250 bytes and lists of lines.
 * Loading goes from the file's bytes through SplitLines; saving builds the complete byte array
 * first and hands it to WriteWholeFile. The two whole-file functions report failure in their
 * result, while the string list functions throw.
 */
#include "platform/Files.h"

#include "platform/CodePage1250.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vcl {

QString ProgramDir() { return QCoreApplication::applicationDirPath() + "/"; }

// Walks the path from the left and keeps in current the part already found on disk. A component
// that exists as spelled is taken as it is; otherwise its folder is listed and the first entry
// equal but for case replaces it. For "DAT/Z.bmp" with a folder "Dat", current becomes "Dat/" and
// then "Dat/Z.bmp". The last component is matched in the same way as the folders.
QString ResolvePathCase(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith('/');
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? "/" : "";
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString candidate = current + part;
        if (!QFileInfo::exists(candidate)) {
            QDir dir(current.isEmpty() ? "." : current);
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (match == entries.end())
                return path;
            candidate = current + *match;
        }
        // The separator goes between components only, so the result has no trailing slash.
        current = candidate + (i + 1 < parts.size() ? "/" : "");
    }
    return current;
}

// "a\r\n\nb" gives "a", "" and "b": the CR LF pair ends one line, and the lone LF then ends an
// empty one.
QStringList SplitLines(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype size = nul < 0 ? bytes.size() : nul;
    const char* text = bytes.constData();
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << FromCp1250(text + start, int(i - start));
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line break is a line too, but a break at the very end adds no empty
    // line: "a\r\n" gives just "a".
    if (start < size)
        lines << FromCp1250(text + start, int(size - start));
    return lines;
}

QStringList LoadStringList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + path);
    return SplitLines(file.readAll());
}

WholeFile ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Only a name that leads to nothing is missing: one that stat cannot follow
        // (a folder without search permission) may still hold the file.
        std::error_code error;
        const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
        const bool missing = status.type() == std::filesystem::file_type::not_found;
        return {missing ? ReadResult::Missing : ReadResult::Unreadable, {}};
    }
    QByteArray bytes = file.readAll();
    // readAll returns the bytes it got before a failure, so only the file's error state tells a
    // partial read from a whole one.
    if (file.error() != QFileDevice::NoError)
        return {ReadResult::Unreadable, {}};
    return {ReadResult::Read, bytes};
}

SaveResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a
    // buffered QSaveFile commits a file that its last flush wrote only in part.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::NotCreated;
    // Returning before a successful commit leaves the old file in place, because QSaveFile then
    // discards its temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return SaveResult::NotWritten;
    return SaveResult::Saved;
}

void SaveStringList(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ToCp1250(line, std::numeric_limits<int>::max());
        bytes += "\r\n";
    }
    switch (WriteWholeFile(path, bytes)) {
    case SaveResult::Saved: return;
    case SaveResult::NotCreated: throw EFCreateError("Cannot create file " + path);
    case SaveResult::NotWritten: throw Exception("Stream write error");
    }
}

}  // namespace vcl
