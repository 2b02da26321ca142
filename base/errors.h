#pragma once

#include <QString>
#include <exception>

namespace lumora {

/// Numbers of the errors the programs raise; the descriptions are the classic ones.
namespace ErrorNumber {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPicture = 481;
constexpr int Cancelled = 32755;
} // namespace ErrorNumber

/// The classic description of an error number ("File not found" for 53).
[[nodiscard]] QString classicDescription(int number);

/// A numbered error: thrown where a routine fails, shown to the user by its description.
class Error : public std::exception
{
public:
    /// An error with the classic description of its number.
    explicit Error(int number);
    Error(int number, QString description);

    /// An error about a file: the classic description followed by the file's name.
    [[nodiscard]] static Error forFile(int number, const QString& fileName);
    /// An error about a file with a description of its own, followed by the file's name.
    [[nodiscard]] static Error forFile(int number, const QString& fileName, const QString& what);

    [[nodiscard]] int number() const noexcept { return m_number; }
    [[nodiscard]] const QString& description() const noexcept { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_utf8;
};

} // namespace lumora
