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

// Text files as string lists, in code page 1250: on loading, the text ends at a NUL
// byte and CR, LF or CR LF end a line; raises EFOpenError "Cannot open file %s".
QStringList LoadStringList(const QString& path);
QStringList SplitLines(const QByteArray& bytes);
// Every line followed by CR LF, the file written whole or not at all; raises
// EFCreateError "Cannot create file %s" or "Stream write error", and a failed save
// keeps the old file.
void SaveStringList(const QString& path, const QStringList& lines);

enum class ReadResult { Read, Missing, Unreadable };
struct WholeFile {
    ReadResult result;
    QByteArray bytes;  // empty unless the file was read
};
// Reads a file whole. Missing: no file of that name (or a link to none); Unreadable:
// it exists but cannot be opened, or a read failed after the open.
WholeFile ReadWholeFile(const QString& path);

enum class SaveResult { Saved, NotCreated, NotWritten };
// Writes a temporary file and renames it over the old one only when it is complete.
SaveResult WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace vcl
