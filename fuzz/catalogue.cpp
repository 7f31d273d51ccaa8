// Arbitrary bytes as the catalogue file: loaded when the catalogue is browsed, every
// view listed and sorted, an edit and a delete made and saved.
#include "FuzzApp.h"

#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// Removed at exit.
QTemporaryDir* Folder() {
    static QTemporaryDir folder;
    return &folder;
}

void WriteCatalogue(const uint8_t* data, size_t size) {
    QFile file(QDir(Folder()->path()).filePath("base.dat"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzApplication();
    SetCatalogueDirectory(Folder()->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vcl::ScriptedDialogs& dialogs = StartFuzzApplication();
    WriteCatalogue(data, size);
    const int sortColumn = size > 0 ? data[0] % 9 : 0;
    dialogs.modalScripts["Form12"] = [](vcl::TForm*) { Form12->Button1Click(); };
    dialogs.modalScripts["Form10"] = [sortColumn](vcl::TForm*) {
        TForm10* f = Form10;
        for (int c = 1; c <= 6; ++c) {
            f->CategoryButton(c)->OnClick();
            f->ComboBox1->SetItemIndex(sortColumn);
            f->Button7Click();
            const int rows = f->StringGrid1->RowCount();
            if (rows > 1) {
                f->StringGrid1->SetRow(rows - 1);
                f->Button10Click();  // edit the last row, the editor stores it at once
                f->StringGrid1->SetRow(1);
                f->Button11Click();
            }
        }
    };
    Form1->Button6Click();
    // The windows' pending activations, which no event loop runs here.
    QCoreApplication::processEvents();
    // The file holds the table as last saved, or, when nothing was changed, the input.
    QFile file(CatalogueFilePath());
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const qint64 count = static_cast<qint64>(ComponentBase.size());
    const bool saved = file.size() == count * ComponentRecordSize;
    const bool untouched = file.size() == static_cast<qint64>(size) &&
                           count == static_cast<qint64>(size) / ComponentRecordSize;
    if (!saved && !untouched)
        abort();
    return 0;
}
