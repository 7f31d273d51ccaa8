// "Otevřít" and "Uložit" of the main window.
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

// A refused file changes nothing: its lines are all checked before the first
// control is set.
void TForm1::Button2Click() {
    QString chosen;
    if (!vcl::AppDialogs().OpenFile(this, OpenDialog1, chosen))
        return;
    OpenDialog1.fileName = chosen;
    const QStringList lines = vcl::LoadStringList(chosen);
    designfile::CheckDesignLines(chosen, lines);
    designfile::ApplyDesignLines(lines);
}

void TForm1::Button3Click() {
    QString chosen;
    if (!vcl::AppDialogs().SaveFile(this, SaveDialog1, chosen))
        return;
    SaveDialog1.fileName = chosen;
    vcl::SaveStringList(chosen, designfile::DesignLines());
}
