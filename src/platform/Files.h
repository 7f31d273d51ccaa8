#pragma once
// Text files as string lists, the program folder and its pictures.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vcl {

// The program's folder with its trailing separator.
QString ProgramDir();
// Finds an existing file whose path differs from `path` only in the case of its
// folder names ("DAT/Z.bmp" finds "Dat/Z.bmp"); returns `path` when none does.
QString ResolvePathCase(const QString& path);

// Lines ended by CR, LF or CR LF; raises EFOpenError "Cannot open file %s".
QStringList LoadStringList(const QString& path);
QStringList SplitLines(const QByteArray& bytes);
// Lines ended by CR LF, written to a temporary file and renamed over the old one;
// raises EFCreateError "Cannot create file %s" and keeps the old file on failure.
void SaveStringList(const QString& path, const QStringList& lines);
// The whole file written the same safe way.
void SaveBytes(const QString& path, const QByteArray& bytes);

}  // namespace vcl
