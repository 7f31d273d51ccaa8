#pragma once
// The class library's exception kinds and the guard around user-started handlers.
#include <QString>
#include <functional>
#include <stdexcept>

namespace vcl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

class EConvertError : public Exception {
    using Exception::Exception;
};
class EFOpenError : public Exception {
    using Exception::Exception;
};
class EFCreateError : public Exception {
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
class ERangeError : public Exception {
    using Exception::Exception;
};

using Handler = std::function<void()>;

// Runs a handler the user's action started: an exception is shown in the
// application's exception dialog and the program goes on.
void RunUserHandler(const Handler& handler);

// Shows an exception as the application's exception dialog does.
void ShowException(const std::exception& e);
void ShowExceptionMessage(const QString& message);

}  // namespace vcl
