// Opening a design file puts "0" into a field whose line is 0 exactly where "Další >"
// reads the field: where the step that reads its page names it.
#include "DesignFileFixture.h"

#include "designfile/DesignFile.h"
#include "platform/Files.h"
#include "wizard/StepFields.h"

#include <ostream>
#include <set>
#include <utility>
#include <vector>

using namespace wiz;

namespace {

using Changes = std::vector<std::pair<int, const char*>>;

QStringList FixtureWith(const char* fixture, const Changes& changes) {
    QStringList lines = vcl::LoadStringList(df::Fixture(fixture));
    for (auto [index, text] : changes)
        lines[index] = text;
    return lines;
}

// The edits that the file's zero lines stand for.
std::vector<const vcl::TEdit*> EditsOfZeroLines(const QStringList& lines) {
    const bool star = designfile::WholeNumber(lines[0]) == designfile::kStarCode;
    const std::pair<int, std::vector<designfile::RealField>> blocks[] = {
        {star ? 60 : 70, star ? designfile::StarFields() : designfile::GapFields()},
        {star ? 85 : 160, designfile::TailFields()}};
    std::vector<const vcl::TEdit*> edits;
    for (const auto& [first, fields] : blocks)
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].edit && !designfile::LeadingNumberNonZero(lines[first + int(i)]))
                edits.push_back(fields[i].edit);
    return edits;
}

struct OpenedDesign {
    const char* name;
    const char* fixture;
    Changes changes;
};

void PrintTo(const OpenedDesign& d, std::ostream* os) { *os << d.name; }

class OpenedFields : public DesignFileTest, public ::testing::WithParamInterface<OpenedDesign> {
protected:
    void OpenDesign(const QStringList& lines) {
        df::WriteBytes(PathOf("design.vdp"), df::JoinCrLf(lines));
        Open(PathOf("design.vdp"));
    }
};

// Each step's fields are taken on the page it is about to read, as the steps before
// arranged it (an opened design's distances one by one, the head-end type converted
// multiplexes force).
TEST_P(OpenedFields, ZeroGoesExactlyIntoTheFieldsTheStepsRead) {
    const QStringList lines = FixtureWith(GetParam().fixture, GetParam().changes);
    OpenDesign(lines);
    std::set<const vcl::TEdit*> read;
    const auto note = [&read](const wizard::PageFields& fields) {
        for (const vcl::TEdit* edit : wizard::EditsOf(fields))
            read.insert(edit);
    };
    Next();
    note(wizard::BranchesPageFields(wizard::CheckedBranchesPageModes()));
    Next();
    note(wizard::NetworkPageFields(BranchCount));
    Next();
    note(wizard::ChannelsPageFields());
    Next();
    ASSERT_EQ(WizardStep, 4);
    note(wizard::AmplifierPageFields(wizard::CheckedHeadEnd()));
    QStringList zeroButUnread, emptyButRead;
    for (const vcl::TEdit* edit : EditsOfZeroLines(lines)) {
        const bool isRead = read.count(edit) > 0;
        EXPECT_TRUE(edit->Text() == "0" || edit->Text().isEmpty())
            << edit->objectName().toStdString();
        if (edit->Text() == "0" && !isRead)
            zeroButUnread << edit->objectName();
        if (edit->Text().isEmpty() && isRead)
            emptyButRead << edit->objectName();
    }
    EXPECT_EQ(zeroButUnread, QStringList());
    EXPECT_EQ(emptyButRead, QStringList());
    // Every field read is filled: the design reaches its results.
    EXPECT_TRUE(df::StepToResults());
    EXPECT_EQ(Exceptions(*dialogs), QStringList());
}

const OpenedDesign kDesigns[] = {
    {"VerticalAsSaved", "vertical-selective.vdp", {}},
    {"StarAsSaved", "star-house.vdp", {{65, "0"}}},
    {"StarOfOneOutlet", "star-house.vdp", {{1, "0"}, {262, "0"}}},
    {"HorizontalThreeBranches",
     "vertical-selective.vdp",
     {{0, "2"}, {337, "0"}, {338, "0"}, {339, "0"}, {340, "0"}}},
    {"SecondRiserFiveBranches",
     "vertical-selective.vdp",
     {{0, "3"}, {1, "4"}, {63, "4"}, {64, "4"}, {338, "0"}, {339, "0"}, {340, "0"}}},
    // The FM amplifier and the combiner as the wideband head-end has them, whatever
    // the file's head-end type.
    {"ConvertedMultiplexForcesWideband",
     "vertical-selective.vdp",
     {{8, "0"}, {254, "471,25"}, {328, "0"}, {329, "0"}, {330, "0"}, {331, "0"}}},
    {"FixedGainsSecondCableFmPreamplifier",
     "vertical-selective.vdp",
     {{2, "1"}, {6, "1"}, {7, "1"}, {58, "1"}, {327, "0"}, {331, "0"}}},
    {"HouseAmplifierWithoutFmBand",
     "vertical-selective.vdp",
     {{3, "0"}, {5, "1"}, {250, "0"}, {328, "0"}, {329, "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Designs, OpenedFields, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// A hand-edited branch-count index beyond the list: the list has no selection, and
// "Další >" stops on page 1 without reading any field that hangs on the count.
TEST_F(OpenedFields, BranchCountBeyondTheListLeavesTheCountedFieldsEmpty) {
    const struct {
        const char* fixture;
        Changes changes;
        std::vector<vcl::TEdit*> empty;
        vcl::TEdit* kept;  // a field of the file's that stays as it was
        const char* keptText;
    } cases[] = {
        {"vertical-selective.vdp",
         {{1, "12"}, {337, "0"}},
         {Page2()->VzdalenostodRkUZText[3], Page2()->VzdalenostodRkUZText[4],
          Page2()->VzdalenostodRkUZText[5], Page2()->VzdalenostodRkUZText[6],
          Page2()->VzdalenostodRkUZText[7], Page2()->VzdalenostodRkUZText[8],
          Page2()->VzdalenostodRkUZText[9], Page2()->Param1Text},
         Page2()->VzdalenostodRkUZText[0],
         "5"},
        {"star-house.vdp",
         {{1, "30"}, {262, "0"}},
         {Page1()->Frame91->StarEdit[6], Page1()->Frame91->StarEdit[15],
          Page1()->Frame91->StarEdit[24], Page2()->Param1Text},
         Page1()->Frame91->StarEdit[0],
         "12,5"},
    };
    for (const auto& c : cases) {
        dialogs->shown.clear();
        OpenDesign(FixtureWith(c.fixture, c.changes));
        EXPECT_EQ(Page1()->PocetVetviCB->ItemIndex(), -1) << c.fixture;
        for (const vcl::TEdit* edit : c.empty)
            EXPECT_EQ(edit->Text(), "") << c.fixture << " " << edit->objectName().toStdString();
        EXPECT_EQ(c.kept->Text(), c.keptText) << c.fixture;
        Next();
        Next();
        EXPECT_EQ(WizardStep, 1) << c.fixture;
        EXPECT_EQ(Informations(*dialogs), QStringList{"Nejsou vyplněny všechny položky!"})
            << c.fixture;
    }
}

}  // namespace
