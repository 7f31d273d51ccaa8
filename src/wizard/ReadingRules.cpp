/*
 * Turns edit texts into design values in two stages: Require and NumberField only describe the
 * fields, and ReadFields converts them later, group by group. An incomplete group sets InputError
 * and the next ones are still read, whereas a failed conversion throws out of ReadFields and
 * leaves earlier targets changed.
 */
#include "wizard/ReadingRules.h"

#include "app/DesignState.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace wizard {

bool IsEmpty(const vcl::TEdit* edit) { return edit->Text().isEmpty(); }

double ReadNumber(const vcl::TEdit* edit) { return vcl::StrToFloat(edit->Text()); }

int ReadInteger(const vcl::TEdit* edit) { return vcl::StrToInt(edit->Text()); }

void MarkInputError() { InputError = 1; }

// The closure keeps the target by reference, so the target must outlive the field. The text is
// taken when read runs, not here.
Field NumberField(const vcl::TEdit* edit, double& target) {
    return {edit, [edit, &target] { target = ReadNumber(edit); }};
}

void Require(PageFields& fields, const vcl::TEdit* edit, double& target) {
    fields.push_back({NumberField(edit, target)});
}

namespace {

void ReadFieldGroup(const FieldGroup& group) {
    const bool complete =
        std::none_of(group.begin(), group.end(), [](const Field& f) { return IsEmpty(f.edit); });
    if (!complete) {
        MarkInputError();
        return;
    }
    for (const Field& f : group)
        f.read();
}

}  // namespace

void ReadFields(const PageFields& fields) {
    for (const FieldGroup& group : fields)
        ReadFieldGroup(group);
}

std::vector<const vcl::TEdit*> EditsOf(const PageFields& fields) {
    std::vector<const vcl::TEdit*> edits;
    for (const FieldGroup& group : fields)
        for (const Field& f : group)
            edits.push_back(f.edit);
    return edits;
}

bool HasSelection(const vcl::TComboBox* list) {
    if (list->ItemIndex() != -1)
        return true;
    MarkInputError();
    return false;
}

}  // namespace wizard
