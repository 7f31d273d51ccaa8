#pragma once
// The old class library's look on Qt's widgets: the dialog font and the frame of
// group boxes, for the whole application.

class QString;

namespace vcl {

// Sets the application's font and style sheet; running it again changes nothing.
void InitialiseLookAndFeel();
// The style sheet that InitialiseLookAndFeel sets.
const QString& ApplicationStyleSheet();

}  // namespace vcl
