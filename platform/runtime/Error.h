#pragma once
// The failure that layers throw inside a procedure; the procedure's boundary turns it
// into its warning box and the error box (number, source, description).

#include <QByteArray>
#include <QString>

#include <exception>

namespace runtime {

class Error : public std::exception {
public:
    Error(int number, QString source, QString description, QString cause = {})
        : number_(number), source_(std::move(source)), description_(std::move(description)),
          cause_(std::move(cause)), what_(description_.toUtf8())
    {
    }

    // The error number shown in the error box.
    int number() const { return number_; }
    // The component that raised the error ("the database driver", the program's name, …).
    const QString& source() const { return source_; }
    // The error's description.
    const QString& description() const { return description_; }
    // Why the system refused, in its words (a full disk, a denied access), where the failure
    // came from it; empty otherwise.
    const QString& cause() const { return cause_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString source_;
    QString description_;
    QString cause_;
    QByteArray what_;
};

// The cause that caught carries (Error::cause()); empty for any other exception.
inline QString causeOf(const std::exception& caught)
{
    const auto* error = dynamic_cast<const Error*>(&caught);
    return error != nullptr ? error->cause() : QString();
}

}  // namespace runtime
