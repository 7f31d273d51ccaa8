/*
 * Creates the gap fields and puts a numeric filter on each.
 */
#include "pages/Frame7.h"

TFrame7::TFrame7(QWidget* parent) : vcl::TScrollingFrame(parent) {
    CreateComponents();
    for (auto& branch : VetevText)
        for (vcl::TEdit* edit : branch)
            vcl::SetNumericFilter(edit);
}
