#pragma once
// Small makers shared by the layouts of every window and frame: each
// creates one control with its name, position and caption as a form resource does.
#include "platform/Controls.h"
#include "resources/Glyphs.h"

#include <QFont>

namespace layout {

// A label that sizes itself to its caption.
inline vcl::TLabel* MakeLabel(QWidget* parent, const QString& name, int left, int top,
                              const QString& caption) {
    vcl::TLabel* l = vcl::Make<vcl::TLabel>(parent, name, left, top, 0, 13);
    l->SetCaption(caption);
    return l;
}

// A label in its own font, sized to its caption in that font.
inline vcl::TLabel* MakeFontLabel(QWidget* parent, const QString& name, int left, int top,
                                  const QString& caption, const QFont& font) {
    vcl::TLabel* l = vcl::Make<vcl::TLabel>(parent, name, left, top, 0, 13);
    l->setFont(font);
    l->SetCaption(caption);
    return l;
}

// Gives a control its font at another pixel size.
inline void SetFontPixelSize(QWidget* w, int pixelSize) {
    QFont font = w->font();
    font.setPixelSize(pixelSize);
    w->setFont(font);
}

// A label in the bold of its parent's font.
inline vcl::TLabel* MakeBoldLabel(QWidget* parent, const QString& name, int left, int top,
                                  const QString& caption) {
    QFont bold = parent->font();
    bold.setBold(true);
    return MakeFontLabel(parent, name, left, top, caption, bold);
}

// A label that paints its background, sized to its caption.
inline vcl::TLabel* MakeOpaqueLabel(QWidget* parent, const QString& name, int left, int top,
                                    const QString& caption) {
    vcl::TLabel* l = vcl::Make<vcl::TLabel>(parent, name, left, top, 0, 13);
    vcl::SetOpaque(l);
    l->SetCaption(caption);
    return l;
}

// An edit of the given width; edits are 21 high.
inline vcl::TEdit* MakeEditOfWidth(QWidget* parent, const QString& name, int left, int top,
                                   int width) {
    return vcl::Make<vcl::TEdit>(parent, name, left, top, width, 21);
}

// A numeric field; all of them are 121 x 21.
inline vcl::TEdit* MakeEdit(QWidget* parent, const QString& name, int left, int top) {
    return MakeEditOfWidth(parent, name, left, top, 121);
}

// A drop-down list of the given width; lists are 21 high.
inline vcl::TComboBox* MakeList(QWidget* parent, const QString& name, int left, int top,
                                int width) {
    return vcl::Make<vcl::TComboBox>(parent, name, left, top, width, 21);
}

// A push button of the given width; buttons are 25 high.
inline vcl::TButton* MakeButton(QWidget* parent, const QString& name, int left, int top, int width,
                                const QString& caption) {
    vcl::TButton* b = vcl::Make<vcl::TButton>(parent, name, left, top, width, 25);
    b->setText(caption);
    return b;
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
