// Loading a catalogue of 10,000 records and listing each of its six views, as a
// showing of the catalogue window does.
#include "BenchMain.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray Field(const QByteArray& text) { return text + QByteArray(20 - text.size(), '\0'); }

// 10,000 records spread over the six categories, with diacritics in code page 1250.
QByteArray LargeCatalogue() {
    const char* tags[6] = {"Koax", "Rozb", "Zasu", "Pred", "Zesi", "Konv"};
    QByteArray file;
    for (int k = 0; k < 10000; ++k) {
        file += Field("V\xfdrobce " + QByteArray::number(k % 97));
        file += Field(
            "Ozna\xe8"
            "en\xed " +
            QByteArray::number(k));
        file += Field(k % 6 == 4 ? QByteArray("Domovn\xed") : QByteArray::number(k % 40));
        for (int f = 3; f < 8; ++f)
            file += Field(QByteArray::number((k * f) % 113) + ",5");
        file += Field(tags[k % 6]);
    }
    return file;
}

// The large catalogue as base.dat of a folder the catalogue then opens.
void WriteLargeCatalogue(const QTemporaryDir& folder, benchmark::State& state) {
    SetCatalogueDirectory(folder.path());
    QFile file(QDir(folder.path()).filePath("base.dat"));
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the catalogue");
    file.write(LargeCatalogue());
}

void BM_LoadAndListTenThousandRecords(benchmark::State& state) {
    QTemporaryDir folder;
    WriteLargeCatalogue(folder, state);
    int listed = 0;
    for (auto _ : state) {
        LoadComponentBase();
        listed = 0;
        for (int c = 1; c <= 6; ++c) {
            ShowCatalogueView(c);
            listed += Form10->StringGrid1->RowCount() - 1;
        }
    }
    if (ComponentCount != 10000 || listed != 10000)
        state.SkipWithError("not every record was listed");
}
BENCHMARK(BM_LoadAndListTenThousandRecords)->Unit(benchmark::kMillisecond);

// A showing lists one view: the load and the largest view.
void BM_LoadAndListOneView(benchmark::State& state) {
    QTemporaryDir folder;
    WriteLargeCatalogue(folder, state);
    for (auto _ : state) {
        LoadComponentBase();
        ShowCatalogueView(ccCoaxialCable);
    }
}
BENCHMARK(BM_LoadAndListOneView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
