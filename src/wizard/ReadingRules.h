#pragma once
// How the wizard's steps turn page controls into design values. A failed check
// only notes InputError; the step goes on unless it says otherwise.
#include "platform/Controls.h"

#include <initializer_list>

namespace wizard {

// Empty means no characters at all: a text of blanks is read and fails the conversion.
bool IsEmpty(const vcl::TEdit* edit);

// The edit's whole text; a text that is no number raises the conversion error.
double ReadNumber(const vcl::TEdit* edit);
int ReadInteger(const vcl::TEdit* edit);

// A filled edit is read into its target; an empty one sets InputError and leaves it.
void ReadRequired(const vcl::TEdit* edit, double& target);

struct GroupField {
    const vcl::TEdit* edit;
    double* target;
};
// Edits that stand or fall together: all are read, in order, when none is empty;
// otherwise none is read and InputError is set.
void ReadFieldGroup(std::initializer_list<GroupField> fields);

// False, with InputError set, for a list without a selection.
bool HasSelection(const vcl::TComboBox* list);

void MarkInputError();

}  // namespace wizard
