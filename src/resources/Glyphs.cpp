/*
 * Draws the three catalogue icons in code and makes the small flat buttons that carry them.
 * MakeCatalogueButton gets its icon from DrawCatalogueGlyph, which prepares a transparent pixmap
 * and hands a painter to one of the drawing functions. Nothing is cached, so each button gets a
 * freshly drawn icon.
 */
#include "resources/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void DrawInsert(QPainter& p) {
    // An open book (the catalogue) with an arrow coming out of it.
    p.setPen(QPen(QColor(40, 70, 140), 1));
    p.setBrush(QColor(200, 215, 245));
    p.drawRect(1, 2, 7, 11);
    p.setBrush(QColor(30, 130, 50));
    // Without a pen the arrow has no outline; drawn last, it covers part of the book's right edge.
    p.setPen(Qt::NoPen);
    QPainterPath arrow;
    arrow.moveTo(7, 6);
    arrow.lineTo(11, 6);
    arrow.lineTo(11, 3);
    arrow.lineTo(15, 8);
    arrow.lineTo(11, 13);
    arrow.lineTo(11, 10);
    arrow.lineTo(7, 10);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void DrawSave(QPainter& p) {
    // A diskette.
    p.setPen(QPen(QColor(30, 40, 90), 1));
    p.setBrush(QColor(70, 90, 170));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(3, 9, 9, 5);
}

void DrawClear(QPainter& p) {
    // A red cross.
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
}

}  // namespace

QIcon DrawCatalogueGlyph(CatalogueGlyph glyph) {
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels, so it must be filled before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case CatalogueGlyph::Insert: DrawInsert(p); break;
    case CatalogueGlyph::Save: DrawSave(p); break;
    case CatalogueGlyph::Clear: DrawClear(p); break;
    }
    // Ends the painting before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

vcl::TButton* MakeCatalogueButton(QWidget* parent, const QString& name, CatalogueGlyph glyph,
                                  int left, int top) {
    auto* b = vcl::Make<vcl::TButton>(parent, name, left, top, 23, 22);
    b->setIcon(DrawCatalogueGlyph(glyph));
    b->setIconSize(QSize(16, 16));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);  // a speed button takes no focus
    // Indexed by the enumerator's value, so the order must follow CatalogueGlyph. A new enumerator
    // needs a tip here, or the index runs past the array, and a case in DrawCatalogueGlyph, or its
    // icon stays empty.
    static const char* tips[] = {"Vložit z katalogu", "Uložit do katalogu", "Vymazat"};
    b->setToolTip(tips[int(glyph)]);
    return b;
}
