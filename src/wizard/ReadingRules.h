#pragma once
// How the wizard's steps turn page controls into design values. A failed check
// only notes InputError; the step goes on unless it says otherwise.
#include "platform/Controls.h"

#include <functional>
#include <vector>

namespace wizard {

// Empty means no characters at all: a text of blanks is read and fails the conversion.
bool IsEmpty(const vcl::TEdit* edit);

// The edit's whole text; a text that is no number raises the conversion error.
double ReadNumber(const vcl::TEdit* edit);
int ReadInteger(const vcl::TEdit* edit);

// A field a step requires and how its filled text reaches the design state.
struct Field {
    const vcl::TEdit* edit;
    std::function<void()> read;
};
// The field's text read as a number into the target.
Field NumberField(const vcl::TEdit* edit, double& target);

// Fields that stand or fall together: all are read, in order, when none is empty;
// otherwise none is read and InputError is set. A lone field is a group of one.
using FieldGroup = std::vector<Field>;
// What a step requires of its page, group by group in reading order.
using PageFields = std::vector<FieldGroup>;

// Adds a lone number field.
void Require(PageFields& fields, const vcl::TEdit* edit, double& target);
// Reads the groups in order, each as FieldGroup says.
void ReadFields(const PageFields& fields);
std::vector<const vcl::TEdit*> EditsOf(const PageFields& fields);

// False, with InputError set, for a list without a selection.
bool HasSelection(const vcl::TComboBox* list);

void MarkInputError();

}  // namespace wizard
