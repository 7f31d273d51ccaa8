/*
 * Keeps the component catalogue in memory as fixed-size records and moves it to and from base.dat
 * as raw bytes. LoadComponentBase replaces the whole table; appending and removing change memory
 * alone until SaveComponentBase writes everything back. CatalogueFileUnread ties the two together:
 * after an unreadable load the table is empty, and saving it would overwrite a file whose contents
 * were never seen.
 */
#include "catalogue/ComponentBase.h"

#include "platform/CodePage1250.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QDir>
#include <cstring>

std::vector<ComponentRecord> ComponentBase;
int ComponentCount;
bool CatalogueFileUnread;

namespace {

// A static inside the function is built on first use, so callers do not depend on the
// initialisation order of globals.
QString& CatalogueDirectory() {
    static QString directory;
    return directory;
}

void ClearComponentBase() {
    ComponentBase.clear();
    ComponentCount = 0;
}

}  // namespace

// The search for the terminator stops at the field's end, so a field filled to its last byte is
// returned whole and does not run into the next. The field number is not checked.
QString ComponentRecord::Field(int field) const {
    const char* start = bytes.data() + field * ComponentFieldSize;
    const void* nul = std::memchr(start, '\0', ComponentFieldSize);
    const int length =
        nul ? static_cast<int>(static_cast<const char*>(nul) - start) : ComponentFieldSize;
    return vcl::FromCp1250(start, length);
}

// The encoder's limit keeps one byte for the terminator, and zeroing the field first removes the
// tail of a longer earlier text.
void ComponentRecord::SetField(int field, const QString& text) {
    char* start = bytes.data() + field * ComponentFieldSize;
    const QByteArray encoded = vcl::ToCp1250(text, ComponentFieldSize - 1);
    std::memset(start, 0, ComponentFieldSize);
    std::memcpy(start, encoded.constData(), encoded.size());
}

// Records the current directory just while none is set, so a later change of it does not move the
// catalogue.
void CaptureStartDirectory() {
    if (CatalogueDirectory().isEmpty())
        CatalogueDirectory() = QDir::currentPath();
}

void SetCatalogueDirectory(const QString& directory) {
    CatalogueDirectory() = directory;
    CatalogueFileUnread = false;  // nothing is known of the file there yet
}

QString CatalogueFilePath() {
    CaptureStartDirectory();
    return QDir(CatalogueDirectory()).filePath("base.dat");
}

void LoadComponentBase() {
    const vcl::WholeFile file = vcl::ReadWholeFile(CatalogueFilePath());
    const QByteArray& bytes = file.bytes;
    ClearComponentBase();
    CatalogueFileUnread = file.result == vcl::ReadResult::Unreadable;
    // A missing file leaves CatalogueFileUnread false, so a later save may create it.
    if (file.result == vcl::ReadResult::Missing) {
        vcl::AppDialogs().Message(QString(), "Soubor s databází nenalezen!");
        return;
    }
    if (file.result == vcl::ReadResult::Unreadable) {
        vcl::AppDialogs().Message(QString(), "Soubor s databází nelze načíst!");
        return;
    }
    // Integer division ignores an incomplete record at the end: two and a half records load as 2.
    const qsizetype count = bytes.size() / ComponentRecordSize;
    ComponentBase.resize(count);
    for (qsizetype k = 0; k < count; ++k)
        std::memcpy(ComponentBase[k].bytes.data(), bytes.constData() + k * ComponentRecordSize,
                    ComponentRecordSize);
    ComponentCount = static_cast<int>(count);
}

bool SaveComponentBase() {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(ComponentBase.size()) * ComponentRecordSize);
    for (const ComponentRecord& record : ComponentBase)
        bytes.append(record.bytes.data(), ComponentRecordSize);
    // The flag is tested first, so after an unreadable load no write is attempted and the failure
    // message appears.
    const bool saved = !CatalogueFileUnread &&
                       vcl::WriteWholeFile(CatalogueFilePath(), bytes) == vcl::SaveResult::Saved;
    if (!saved)
        vcl::AppDialogs().Message(QString(), "Soubor s databází se nepodařilo uložit!");
    return saved;
}

void AppendComponent(const ComponentRecord& record) {
    ComponentBase.push_back(record);
    ComponentCount = static_cast<int>(ComponentBase.size());
}

// An index outside the table is ignored. Removal moves every later record down by one, so indices
// held to them no longer match.
void RemoveComponent(int index) {
    if (index < 0 || index >= static_cast<int>(ComponentBase.size()))
        return;
    ComponentBase.erase(ComponentBase.begin() + index);
    ComponentCount = static_cast<int>(ComponentBase.size());
}
