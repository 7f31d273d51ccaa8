#pragma once
// Small makers shared by the layouts of every window and frame: each
// creates one control with its name, position and caption as a form resource does.
#include "platform/Controls.h"

namespace layout {

// A label that sizes itself to its caption.
inline vcl::TLabel* MakeLabel(QWidget* parent, const QString& name, int left, int top,
                              const QString& caption) {
    vcl::TLabel* l = vcl::Make<vcl::TLabel>(parent, name, left, top, 0, 13);
    l->SetCaption(caption);
    return l;
}

// A numeric field; all of them are 121 x 21.
inline vcl::TEdit* MakeEdit(QWidget* parent, const QString& name, int left, int top) {
    return vcl::Make<vcl::TEdit>(parent, name, left, top, 121, 21);
}

inline vcl::TGroupBox* MakeGroup(QWidget* parent, const QString& name, int left, int top, int width,
                                 int height, const QString& caption) {
    vcl::TGroupBox* g = vcl::Make<vcl::TGroupBox>(parent, name, left, top, width, height);
    g->setTitle(caption);
    return g;
}

inline vcl::TRadioButton* MakeRadio(QWidget* parent, const QString& name, int left, int top,
                                    int width, const QString& caption) {
    vcl::TRadioButton* r = vcl::Make<vcl::TRadioButton>(parent, name, left, top, width, 17);
    r->setText(caption);
    return r;
}

inline vcl::TCheckBox* MakeCheck(QWidget* parent, const QString& name, int left, int top, int width,
                                 const QString& caption) {
    vcl::TCheckBox* c = vcl::Make<vcl::TCheckBox>(parent, name, left, top, width, 17);
    c->setText(caption);
    return c;
}

}  // namespace layout
