#pragma once
// The old class library's look on Qt's widgets: the dialog font and the frame of
// group boxes, for the whole application.

class QString;
class QWidget;

namespace vcl {

// Sets the application's font and style sheet; running it again changes nothing.
void InitialiseLookAndFeel();
// The style sheet that InitialiseLookAndFeel sets.
const QString& ApplicationStyleSheet();
// A window's border icons: the system menu with its close box, a minimise box
// where asked, never a maximise box.
void SetBorderIcons(QWidget* window, bool minimise);

}  // namespace vcl
