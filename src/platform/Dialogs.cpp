/*
 * Puts message boxes, file dialogs and modal windows behind one replaceable object. Callers go
 * through AppDialogs, which reads a single owning slot; the slot fills itself with the Qt
 * implementation on first use, and SetAppDialogs puts another in its place. The Qt boxes and file
 * dialogs run a nested event loop through exec, so an answer comes back as a plain return value.
 */
#include "platform/Dialogs.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vcl {
namespace {

// A modal window comes first, so that a box opened from it stacks above it. With no active window
// either, the result is null and the box has no parent.
QWidget* ActiveOwner() {
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

class QtDialogs : public Dialogs {
public:
    void Information(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, ActiveOwner());
        box.exec();
    }

    bool Question(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, ActiveOwner());
        QPushButton* yes = box.addButton("Ano", QMessageBox::YesRole);
        box.addButton("Ne", QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        // Escape or the close box counts as Ne, the only button with a No role, so both give
        // false.
        return box.clickedButton() == yes;
    }

    void Message(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, ActiveOwner());
        box.exec();
    }

    void ShowException(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, ActiveOwner());
        box.exec();
    }

    bool OpenFile(QWidget* owner, const FileDialogRequest& r, QString& chosen) override {
        return Run(owner, r, QFileDialog::AcceptOpen, chosen);
    }

    bool SaveFile(QWidget* owner, const FileDialogRequest& r, QString& chosen) override {
        return Run(owner, r, QFileDialog::AcceptSave, chosen);
    }

    void ShowModal(TForm* form) override { form->RunModalLoop(); }

private:
    static bool Run(QWidget* owner, const FileDialogRequest& r, QFileDialog::AcceptMode mode,
                    QString& chosen) {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setNameFilters(r.filters);
        // Qt asks before replacing a file unless told not to, so a request that leaves
        // overwritePrompt at false needs this option.
        if (mode == QFileDialog::AcceptSave && !r.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(r.defaultSuffix);
        // A mask such as "*.vdp" is no file name and must not be preselected as one.
        if (!r.fileName.contains('*'))
            dialog.selectFile(r.fileName);
        // chosen is written on acceptance only; after a cancel the caller's value is as it was.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        chosen = dialog.selectedFiles().first();
        return true;
    }
};

std::unique_ptr<Dialogs>& Current() {
    static std::unique_ptr<Dialogs> current = CreateQtDialogs();
    return current;
}

}  // namespace

std::unique_ptr<Dialogs> CreateQtDialogs() { return std::make_unique<QtDialogs>(); }

Dialogs& AppDialogs() { return *Current(); }

std::unique_ptr<Dialogs> SetAppDialogs(std::unique_ptr<Dialogs> dialogs) {
    // On a first call Current() builds the Qt dialogs here, so old holds those. The replacement
    // must not be null, since AppDialogs dereferences the slot.
    std::unique_ptr<Dialogs> old = std::move(Current());
    Current() = std::move(dialogs);
    return old;
}

}  // namespace vcl
