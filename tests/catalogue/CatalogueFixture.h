#pragma once
// A test of the catalogue: the program started with its catalogue file in a fresh
// temporary folder, and helpers that act on the catalogue window as a user does.
#include "AppFixture.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <initializer_list>

// One record as the file holds it: each text in code page 1250 bytes, padded with
// NUL to 20 bytes; nine fields.
QByteArray Rec(std::initializer_list<QByteArray> fields);
QByteArray Fixture(const char* name);  // a file of tests/fixtures/catalogue

// While this lives, a root process makes its file system checks as an unprivileged
// user, so that file modes bind the tests also when they run as root; any other
// user keeps its identity.
class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess();
    ~UnprivilegedFileAccess();
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;
};

class CatalogueTest : public AppTest {
protected:
    QString BasePath() const;
    void WriteBase(const QByteArray& bytes);
    QByteArray ReadBase() const;
    bool BaseExists() const;

    // Runs `inside` while the catalogue window is shown; the window closes after it.
    void InCatalogue(std::function<void()> inside);
    void InEditor(std::function<void()> inside);
    // "Komponenty" on the main window.
    void Browse(std::function<void()> inside = {});
    QStringList Messages() const;
};

namespace cat {
TForm10* Window();
TForm12* Editor();
// The data rows' cells, each row joined by "|".
QStringList Rows();
QStringList Column(int column);
void ClickRow(int row);  // 1 = the first data row
void SortBy(int entry);  // chooses the sort entry, then "OK"
}  // namespace cat
