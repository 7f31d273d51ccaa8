#pragma once
// Our own small glyphs of the catalogue buttons, and the buttons that show them.
#include "platform/Controls.h"

#include <QIcon>

enum class CatalogueGlyph { Insert, Save, Clear };

QIcon DrawCatalogueGlyph(CatalogueGlyph glyph);

// A 23 x 22 glyph button without caption.
vcl::TButton* MakeCatalogueButton(QWidget* parent, const QString& name, CatalogueGlyph glyph,
                                  int left, int top);
