#pragma once
// Every message box, question, file dialog and modal show goes through one
// interface, so that tests can script the answers.
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace vcl {

class TForm;

struct FileDialogRequest {
    QString fileName;              // initial file name, e.g. "*.vdp"
    QStringList filters;           // Qt filter strings, e.g. "Soubor návrhu VDP (*.vdp)"
    QString defaultSuffix;         // without the dot
    bool overwritePrompt = false;  // save dialogs: ask before replacing a file
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information box with an OK button.
    virtual void Information(const QString& caption, const QString& text) = 0;
    // Yes/No question with Czech buttons, Yes the default, no icon; true for Yes.
    virtual bool Question(const QString& caption, const QString& text) = 0;
    // Plain message box with an OK button and no icon.
    virtual void Message(const QString& caption, const QString& text) = 0;
    // The application's exception dialog.
    virtual void ShowException(const QString& caption, const QString& text) = 0;
    // File dialogs: true and the chosen name, or false when cancelled.
    virtual bool OpenFile(QWidget* owner, const FileDialogRequest& request, QString& chosen) = 0;
    virtual bool SaveFile(QWidget* owner, const FileDialogRequest& request, QString& chosen) = 0;
    // Shows a window modally and returns when it is closed.
    virtual void ShowModal(TForm* form) = 0;
};

Dialogs& AppDialogs();
// Replaces the dialogs (tests install the scripted ones); returns the old ones.
std::unique_ptr<Dialogs> SetAppDialogs(std::unique_ptr<Dialogs> dialogs);

// The real dialogs on Qt's widgets.
std::unique_ptr<Dialogs> CreateQtDialogs();

}  // namespace vcl
