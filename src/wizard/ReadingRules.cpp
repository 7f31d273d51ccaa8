#include "wizard/ReadingRules.h"

#include "app/DesignState.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace wizard {

bool IsEmpty(const vcl::TEdit* edit) { return edit->Text().isEmpty(); }

double ReadNumber(const vcl::TEdit* edit) { return vcl::StrToFloat(edit->Text()); }

int ReadInteger(const vcl::TEdit* edit) { return vcl::StrToInt(edit->Text()); }

void MarkInputError() { InputError = 1; }

void ReadRequired(const vcl::TEdit* edit, double& target) {
    if (IsEmpty(edit))
        MarkInputError();
    else
        target = ReadNumber(edit);
}

void ReadFieldGroup(std::initializer_list<GroupField> fields) {
    const bool complete = std::none_of(fields.begin(), fields.end(),
                                       [](const GroupField& f) { return IsEmpty(f.edit); });
    if (!complete) {
        MarkInputError();
        return;
    }
    for (const GroupField& f : fields)
        *f.target = ReadNumber(f.edit);
}

bool HasSelection(const vcl::TComboBox* list) {
    if (list->ItemIndex() != -1)
        return true;
    MarkInputError();
    return false;
}

}  // namespace wizard
