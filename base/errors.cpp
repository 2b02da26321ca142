/*
 * Builds the numbered errors that the programs throw, with a text for the user derived from the
 * number. The constructors and both forFile overloads all end in the two-argument constructor,
 * which stores the number, the text and its UTF-8 copy. The text is translated when the error is
 * built, so a later change of language leaves it as it is.
 */
#include "errors.h"

#include <QCoreApplication>
#include <QDir>

namespace lumora {

QString classicDescription(int number)
{
    switch (number) {
    case ErrorNumber::InvalidCall:
        return QCoreApplication::translate("Error", "Invalid procedure call or argument");
    case ErrorNumber::Overflow:
        return QCoreApplication::translate("Error", "Overflow");
    case ErrorNumber::SubscriptOutOfRange:
        return QCoreApplication::translate("Error", "Subscript out of range");
    case ErrorNumber::TypeMismatch:
        return QCoreApplication::translate("Error", "Type mismatch");
    case ErrorNumber::FileNotFound:
        return QCoreApplication::translate("Error", "File not found");
    case ErrorNumber::DiskFull:
        return QCoreApplication::translate("Error", "Disk full");
    case ErrorNumber::InputPastEndOfFile:
        return QCoreApplication::translate("Error", "Input past end of file");
    case ErrorNumber::PermissionDenied:
        return QCoreApplication::translate("Error", "Permission denied");
    case ErrorNumber::PathFileAccessError:
        return QCoreApplication::translate("Error", "Path/File access error");
    case ErrorNumber::PathNotFound:
        return QCoreApplication::translate("Error", "Path not found");
    case ErrorNumber::InvalidPicture:
        return QCoreApplication::translate("Error", "Invalid picture");
    case ErrorNumber::Cancelled:
        return QCoreApplication::translate("Error", "Cancel was selected.");
    default:
        // A number without a case, such as 7, still gets a text, so the description is not left
        // empty.
        return QCoreApplication::translate("Error", "Application-defined or object-defined error");
    }
}

Error::Error(int number) : Error(number, classicDescription(number)) { }

// The UTF-8 copy is made from the member, since the parameter has been moved from by then; this
// relies on m_description being declared before m_utf8. The pointer from what() refers to that
// copy and lasts no longer than the error.
Error::Error(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_utf8(m_description.toUtf8())
{ }

Error Error::forFile(int number, const QString& fileName)
{
    return forFile(number, fileName, classicDescription(number));
}

Error Error::forFile(int number, const QString& fileName, const QString& what)
{
    return Error(number, what + QStringLiteral(": ") + QDir::toNativeSeparators(fileName));
}

} // namespace lumora
