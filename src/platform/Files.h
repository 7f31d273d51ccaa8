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

// A string list kept in code page 1250, as the design files are: on loading, the
// text ends at a NUL byte and CR, LF or CR LF end a line; on saving, every line is
// followed by CR LF and the file is written whole or not at all. Loading raises
// "Cannot open file %s"; saving "Cannot create file %s" or "Stream write error",
// and a failed save keeps the old file.
QStringList LoadStringList1250(const QString& path);
QStringList SplitLines1250(const QByteArray& bytes);
void SaveStringList1250(const QString& path, const QStringList& lines);

}  // namespace vcl
