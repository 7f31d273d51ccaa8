#pragma once
// Designs entered through the pages, saved and opened through the main window's
// commands, and what the user sees of them.
#include "WizardDriver.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace df {

// Everything the user can see or set on the pages: texts, check marks, list
// selections and items, captions, own visibility and position.
QStringList PageState();
// What the user has set on the pages: texts, check marks, list selections and items.
QStringList PageValues();
// The result page and the results window for every channel and branch.
QStringList ResultsState();

// The lines that differ, for a readable failure.
QStringList Differences(const QStringList& actual, const QStringList& expected);

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// The lines of a file as the design file's CR LF lines.
QByteArray JoinCrLf(const QStringList& lines);
// A golden file of tests/fixtures/designfile/.
QString Fixture(const char* name);

// Steps with "Další >" from page 0 to the result page; true when it got there.
bool StepToResults();

// The designs of the round trip: one per topology and kind of head-end.
enum Design { VerticalSelective, HorizontalWideband, Vertical2Demultiplexed, StarHouse };
const char* DesignName(Design d);
// Enters the design from page 0 and steps to the result page.
void EnterDesign(Design d);

}  // namespace df

class DesignFileTest : public AppTest {
protected:
    void SetUp() override;
    QString PathOf(const char* name) const { return dir.filePath(name); }
    // "Uložit" / "Otevřít" with the dialog answering the given name.
    void Save(const QString& path);
    void Open(const QString& path);
    void Cancel(vcl::TButton* button);
    // "Nový", answered "Ano".
    void NewDesign();
    QTemporaryDir dir;
};
