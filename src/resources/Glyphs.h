#pragma once
// Our own small glyphs of the catalogue buttons.
#include "pages/CatalogueButtons.h"

#include <QIcon>

QIcon DrawCatalogueGlyph(CatalogueGlyph glyph);
