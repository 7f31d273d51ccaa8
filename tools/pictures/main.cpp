// Writes the Dat/ pictures into the folder given as the only argument.
#include "resources/TopologyPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Draws each picture named by DatPictureNames and saves it as a BMP file, creating the folder if
// needed and stopping at the first failure. Returns 2 for wrong usage, 1 for a folder or file
// error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sovelin_pictures DIR\n");
        return 2;
    }
    // Qt keeps referring to these, so they must outlive app; it gets the program name alone, not
    // the folder.
    int qtArgc = 1;
    char name[] = "sovelin_pictures";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const QString& base : DatPictureNames()) {
        const QString path = dir + "/" + base + ".bmp";
        if (!DrawDatPicture(base).convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
