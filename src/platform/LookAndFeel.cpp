#include "platform/LookAndFeel.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QWidget>

namespace vcl {

namespace {

// A sans font of the old dialog font's metrics.
QFont DialogFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // Slightly condensed, to the width of the old bitmap font, so that captions fit
    // the places laid out for them.
    font.setStretch(93);
    return font;
}

}  // namespace

const QString& ApplicationStyleSheet() {
    // Group captions sit on the frame's top line, so that children placed by
    // absolute geometry land inside the frame as on the original platform.
    static const QString sheet =
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; top: 0px; padding: 0 2px; }";
    return sheet;
}

void InitialiseLookAndFeel() {
    QApplication::setFont(DialogFont());
    // Setting the same sheet again would still re-polish every widget.
    if (qApp->styleSheet() != ApplicationStyleSheet())
        qApp->setStyleSheet(ApplicationStyleSheet());
}

void SetBorderIcons(QWidget* window, bool minimise) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

}  // namespace vcl
