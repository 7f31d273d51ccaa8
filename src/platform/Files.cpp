#include "platform/Files.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vcl {

QString ProgramDir() { return QCoreApplication::applicationDirPath() + "/"; }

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
        current = candidate + (i + 1 < parts.size() ? "/" : "");
    }
    return current;
}

QStringList SplitLines(const QByteArray& bytes) {
    QStringList lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << QString::fromUtf8(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines << QString::fromUtf8(line);
    return lines;
}

QStringList LoadStringList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + path);
    return SplitLines(file.readAll());
}

// Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
// QSaveFile commits a file that its last flush wrote only in part.
constexpr QIODevice::OpenMode kWholeFileMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

void SaveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(kWholeFileMode))
        throw EFCreateError("Cannot create file " + path);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError("Cannot create file " + path);
}

void SaveStringList(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    SaveBytes(path, bytes);
}

QStringList SplitLines1250(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView text = QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
    QStringDecoder decode("windows-1250");
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << decode(text.sliced(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << decode(text.sliced(start));
    return lines;
}

QStringList LoadStringList1250(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + path);
    return SplitLines1250(file.readAll());
}

void SaveStringList1250(const QString& path, const QStringList& lines) {
    QStringEncoder encode("windows-1250");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encode(line);
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(kWholeFileMode))
        throw EFCreateError("Cannot create file " + path);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Exception("Stream write error");
}

}  // namespace vcl
