#pragma once
// Our own drawings of the network layouts: the page-0 choice pictures and the
// Dat/ pictures that the build writes beside the executables.
#include <QImage>
#include <QString>
#include <QStringList>

// The picture of page 0 for topology code 1..4 (1 vertical with taps, 2 horizontal,
// 3 vertical with splitters, 4 star): 244 x 165, 235 x 154, 244 x 165, 156 x 190.
QImage DrawTopologyChoicePicture(int topologyCode);

// Base names of every Dat/ picture ("V1_1" .. "V1_10", "V1_F", ..., "S_24", "S_F", "EMPTY", "Z").
QStringList DatPictureNames();
// Draws one Dat/ picture by its base name.
QImage DrawDatPicture(const QString& baseName);
