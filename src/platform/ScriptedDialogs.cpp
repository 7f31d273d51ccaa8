/*
 * Stands in for the real dialogs: each call is recorded in shown and answered at once from queues
 * filled beforehand. Questions take from questionAnswers, and open and save dialogs share
 * fileNames, so names must be queued in the order the dialogs will appear. A modal window is
 * really shown, but a script found by its object name takes the place of the modal loop.
 */
#include "platform/ScriptedDialogs.h"

#include "platform/Controls.h"

namespace vcl {

void ScriptedDialogs::Information(const QString& caption, const QString& text) {
    shown.push_back({"information", caption, text});
}

bool ScriptedDialogs::Question(const QString& caption, const QString& text) {
    shown.push_back({"question", caption, text});
    // With no answer left the question counts as answered No.
    if (questionAnswers.empty())
        return false;
    bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::Message(const QString& caption, const QString& text) {
    shown.push_back({"message", caption, text});
}

void ScriptedDialogs::ShowException(const QString& caption, const QString& text) {
    shown.push_back({"exception", caption, text});
}

static bool NextFileName(std::deque<QString>& names, QString& chosen) {
    if (names.empty())
        return false;
    chosen = names.front();
    names.pop_front();
    // An empty name in the queue scripts a cancelled dialog; it is used up like any other and also
    // overwrites chosen.
    return !chosen.isEmpty();
}

bool ScriptedDialogs::OpenFile(QWidget*, const FileDialogRequest& request, QString& chosen) {
    shown.push_back({"open", QString(), request.filters.join(";;")});
    // The whole request is kept, as shown records only its filters.
    fileRequests.push_back(request);
    return NextFileName(fileNames, chosen);
}

bool ScriptedDialogs::SaveFile(QWidget*, const FileDialogRequest& request, QString& chosen) {
    shown.push_back({"save", QString(), request.filters.join(";;")});
    fileRequests.push_back(request);
    return NextFileName(fileNames, chosen);
}

void ScriptedDialogs::ShowModal(TForm* form) {
    shown.push_back({"modal", form->windowTitle(), form->objectName()});
    form->show();
    // The script runs after this, so it meets the form in its shown state.
    form->NotifyShown();
    auto it = modalScripts.find(form->objectName());
    if (it != modalScripts.end() && it->second)
        it->second(form);
    // Ended as the modal loop ends it: through the close event, so that OnClose runs.
    if (!form->isHidden())
        form->close();
}

// Returns copies in the order the dialogs appeared.
std::vector<ShownDialog> ScriptedDialogs::Of(const QString& kind) const {
    std::vector<ShownDialog> out;
    for (const ShownDialog& d : shown)
        if (d.kind == kind)
            out.push_back(d);
    return out;
}

ScriptedDialogs& InstallScriptedDialogs() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the move, which hands ownership to the application's slot. The reference is
    // valid until the dialogs are replaced again and the returned old ones are destroyed.
    ScriptedDialogs& ref = *dialogs;
    SetAppDialogs(std::move(dialogs));
    return ref;
}

}  // namespace vcl
