#include "platform/Files.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void SaveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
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

}  // namespace vcl
