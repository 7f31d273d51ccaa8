/*
 * Builds byte-exact catalogue files for the tests and drives the catalogue and editor windows. A
 * test hands over a function, which is stored in dialogs->modalScripts under the form's name and
 * runs when that form opens, so it must be registered before the click that opens the form.
 * ClickRow needs a visible grid and therefore belongs inside such a function.
 */
#include "CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

UnprivilegedFileAccess::UnprivilegedFileAccess() {
    // setfsuid changes the identity for file system checks alone. The effective user stays root,
    // so the destructor takes the same branch and can go back to 0.
    if (geteuid() == 0)
        setfsuid(kNobody);
}

UnprivilegedFileAccess::~UnprivilegedFileAccess() {
    if (geteuid() == 0)
        setfsuid(0);
}

QByteArray Rec(std::initializer_list<QByteArray> fields) {
    QByteArray out;
    for (const QByteArray& f : fields) {
        EXPECT_LE(f.size(), 20);
        out += f;
        out += QByteArray(20 - f.size(), '\0');
    }
    // 9 fields * 20 bytes = 180, so a list with a field missing or too many is reported here.
    EXPECT_EQ(out.size(), 180);
    return out;
}

QByteArray Fixture(const char* name) {
    QFile file(QString(SOVELIN_FIXTURES) + "/catalogue/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QString CatalogueTest::BasePath() const { return QDir(catalogueDir.path()).filePath("base.dat"); }

void CatalogueTest::WriteBase(const QByteArray& bytes) {
    QFile file(BasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray CatalogueTest::ReadBase() const {
    QFile file(BasePath());
    // The marker keeps a missing file apart from an empty one, which reads as an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<no file>");
    return file.readAll();
}

bool CatalogueTest::BaseExists() const { return QFile::exists(BasePath()); }

void CatalogueTest::InCatalogue(std::function<void()> inside) {
    // Replaces the script of an earlier call. An empty function is allowed and does nothing.
    dialogs->modalScripts["Form10"] = [inside](vcl::TForm*) {
        if (inside)
            inside();
    };
}

void CatalogueTest::InEditor(std::function<void()> inside) {
    dialogs->modalScripts["Form12"] = [inside](vcl::TForm*) {
        if (inside)
            inside();
    };
}

void CatalogueTest::Browse(std::function<void()> inside) {
    InCatalogue(std::move(inside));
    user::Click(Form1->Button6);
}

QStringList CatalogueTest::Messages() const {
    QStringList texts;
    for (const vcl::ShownDialog& d : dialogs->Of("message"))
        texts << d.caption + "|" + d.text;
    return texts;
}

namespace cat {

TForm10* Window() { return Form10; }
TForm12* Editor() { return Form12; }

QStringList Rows() {
    const vcl::TStringGrid* g = Form10->StringGrid1;
    QStringList rows;
    for (int r = 1; r < g->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->ColCount(); ++c)
            cells << g->Cell(c, r);
        rows << cells.join("|");
    }
    return rows;
}

QStringList Column(int column) {
    const vcl::TStringGrid* g = Form10->StringGrid1;
    QStringList cells;
    for (int r = 1; r < g->RowCount(); ++r)
        cells << g->Cell(column, r);
    return cells;
}

void ClickRow(int row) {
    vcl::TStringGrid* g = Form10->StringGrid1;
    ASSERT_TRUE(g->isVisible());
    // Row 0 of the grid holds the captions, while the model counts data rows from 0: row 1 is
    // index 0. The rectangle is in viewport coordinates, hence the click on the viewport.
    const QRect cell = g->visualRect(g->model()->index(row - 1, 0));
    ASSERT_TRUE(cell.isValid()) << "row " << row;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_EQ(g->Row(), row);
}

void SortBy(int entry) {
    user::Choose(Form10->ComboBox1, entry);
    user::Click(Form10->Button7);
}

}  // namespace cat
