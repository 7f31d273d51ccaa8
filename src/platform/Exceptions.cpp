/*
 * Turns an exception that escapes a user-started handler into a message box, so that it does not
 * reach the handler's caller. RunUserHandler catches it, ShowException picks the text, and
 * ShowExceptionMessage completes the text and shows it through AppDialogs.
 */
#include "platform/Exceptions.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace vcl {

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

void ShowExceptionMessage(const QString& message) {
    // The class library ends a message with a full stop when it has none.
    QString text = message;
    // Compared by character code: a letter, a digit or '?' gets a full stop added, while '.', '!'
    // and ')' do not.
    if (!text.isEmpty() && text.back() > QChar('.'))
        text += '.';
    AppDialogs().ShowException(QCoreApplication::applicationName(), text);
}

void ShowException(const std::exception& e) {
    // The class library's own kinds keep their QString, so their text needs no decoding from
    // what().
    if (auto* own = dynamic_cast<const Exception*>(&e))
        ShowExceptionMessage(own->Message());
    else
        ShowExceptionMessage(QString::fromLocal8Bit(e.what()));
}

void RunUserHandler(const Handler& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowExceptionMessage(QString());
    }
}

}  // namespace vcl
