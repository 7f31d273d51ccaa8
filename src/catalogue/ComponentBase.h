#pragma once
// The component records, the catalogue file "base.dat" and the table in memory.
#include <QString>

#include <array>
#include <vector>

constexpr int ComponentFieldCount = 9;
constexpr int ComponentFieldSize = 20;
constexpr int ComponentRecordSize = ComponentFieldCount * ComponentFieldSize;  // 180

// Nine NUL-ended code page 1250 text fields of 20 bytes; field 8 is the tag.
// Records are kept as raw bytes, so that a record nobody changes is written back
// exactly as it was read.
struct ComponentRecord {
    std::array<char, ComponentRecordSize> bytes{};

    // The bytes up to the field's first NUL, at most all 20.
    QString Field(int field) const;
    // At most 19 bytes of text, the rest of the field zero.
    void SetField(int field, const QString& text);
};

// The table in file order, and the number of records it holds.
extern std::vector<ComponentRecord> ComponentBase;
extern int ComponentCount;
// Set by a load that found the file but could not read it whole: a save would put
// the table, which lacks the file's records, in place of them.
extern bool CatalogueFileUnread;

// Replaces the table by the file's records; a missing or unreadable file is
// reported and leaves the table empty. A trailing remainder shorter than a record is dropped.
void LoadComponentBase();
// Writes the table whole through a temporary file; on failure the old file stays,
// the failure is reported and false returned. After a load that found the file but
// could not read it whole, every save fails until a load reads it whole.
bool SaveComponentBase();
void AppendComponent(const ComponentRecord& record);
// Takes out record `index`; the records behind it move up.
void RemoveComponent(int index);

// The catalogue file lies in the working directory the program started in.
// Captures that directory on the first call; later calls change nothing.
void CaptureStartDirectory();
// Points the catalogue at another directory (tests, fuzzing), whose file no load
// has met yet.
void SetCatalogueDirectory(const QString& directory);
QString CatalogueFilePath();
