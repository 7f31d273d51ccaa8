#pragma once
// Dialogs that answer from a script and record what was shown; used by the tests.
#include "platform/Dialogs.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace vcl {

struct ShownDialog {
    QString kind;  // "information", "question", "message", "exception", "open", "save", "modal"
    QString caption;
    QString text;  // the message, the file dialog's filters joined by ";;", or the window's name
};

class ScriptedDialogs : public Dialogs {
public:
    std::vector<ShownDialog> shown;
    std::deque<bool> questionAnswers;  // an unscripted question is answered No
    std::deque<QString> fileNames;     // an empty or missing name cancels the dialog
    // Run while a window is shown modally, keyed by its objectName; the window is
    // closed when the script returns.
    std::map<QString, std::function<void(TForm*)>> modalScripts;
    std::vector<FileDialogRequest> fileRequests;

    void Information(const QString& caption, const QString& text) override;
    bool Question(const QString& caption, const QString& text) override;
    void Message(const QString& caption, const QString& text) override;
    void ShowException(const QString& caption, const QString& text) override;
    bool OpenFile(QWidget* owner, const FileDialogRequest& request, QString& chosen) override;
    bool SaveFile(QWidget* owner, const FileDialogRequest& request, QString& chosen) override;
    void ShowModal(TForm* form) override;

    // What was shown of one kind, in order.
    std::vector<ShownDialog> Of(const QString& kind) const;
};

// Installs fresh scripted dialogs and returns them (owned by the platform).
ScriptedDialogs& InstallScriptedDialogs();

}  // namespace vcl
