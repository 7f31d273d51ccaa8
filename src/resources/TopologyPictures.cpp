#include "resources/TopologyPictures.h"

#include <QPainter>

namespace {
QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
}  // namespace

QImage DrawTopologyChoicePicture(int topologyCode) {
    static const QSize sizes[] = {{244, 165}, {235, 154}, {244, 165}, {156, 190}};
    QSize s = sizes[std::clamp(topologyCode, 1, 4) - 1];
    return Blank(s.width(), s.height());
}

QStringList DatPictureNames() {
    QStringList names;
    for (const char* family : {"V1_", "V2_", "H_"}) {
        for (int n = 1; n <= 10; ++n)
            names << QString(family) + QString::number(n);
        names << QString(family) + "F";
    }
    for (int n = 1; n <= 24; ++n)
        names << "S_" + QString::number(n);
    names << "S_F" << "EMPTY" << "Z";
    return names;
}

QImage DrawDatPicture(const QString& baseName) {
    if (baseName == "Z") {
        QImage tile(3, 16, QImage::Format_RGB32);
        tile.fill(Qt::black);
        return tile;
    }
    return Blank(361, 485);
}
