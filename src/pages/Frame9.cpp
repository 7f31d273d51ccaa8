/*
 * Creates the star distance fields and puts numeric filters on their edits.
 */
#include "pages/Frame9.h"

TFrame9::TFrame9(QWidget* parent) : vcl::TScrollingFrame(parent) {
    CreateComponents();
    for (vcl::TEdit* edit : StarEdit)
        vcl::SetNumericFilter(edit);
}
