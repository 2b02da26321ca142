#pragma once

// Small helpers shared by the test programs.

#include "errors.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumora::test {

/// The bytes of a file; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Writes a fixture file; fails the running test when it cannot.
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

/// Makes each of `names` under `root`, with the folders it lies in: a name ending in '/' is a
/// folder, any other a file holding `bytes`. Fails the running test when it cannot.
inline void makeFiles(const QDir& root, const QStringList& names, const QByteArray& bytes)
{
    for (const QString& name : names) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(root.mkpath(name));
            continue;
        }
        QVERIFY(root.mkpath(QFileInfo(name).path()));
        writeAll(root.filePath(name), bytes);
    }
}

#ifdef Q_OS_UNIX
/// Fixture files and folders under names of raw bytes, such as a Windows disk's Latin-1 names,
/// which no text names where Qt spells names in UTF-8. Removed again when it goes: a
/// QTemporaryDir cannot remove what it cannot name, so declare this after it.
class ByteNamedFiles
{
public:
    ByteNamedFiles() = default;
    ByteNamedFiles(const ByteNamedFiles&) = delete;
    ByteNamedFiles& operator=(const ByteNamedFiles&) = delete;
    ~ByteNamedFiles()
    {
        for (auto it = m_made.crbegin(); it != m_made.crend(); ++it)
            std::remove(it->constData());
    }

    /// Writes a file; fails the running test when it cannot.
    void write(const QByteArray& nativePath, const QByteArray& bytes)
    {
        const int fd
            = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY2(fd >= 0, nativePath.constData());
        m_made << nativePath;
        QFile f;
        QVERIFY(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    /// Makes a folder.
    [[nodiscard]] bool makeFolder(const QByteArray& nativePath)
    {
        if (::mkdir(nativePath.constData(), 0755) != 0)
            return false;
        m_made << nativePath;
        return true;
    }

private:
    QByteArrayList m_made;
};
#endif

/// The number of the error that `call` raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

/// Makes `folder` the user's Pictures folder (XDG_PICTURES_DIR) while it lives.
class PicturesFolder
{
public:
    explicit PicturesFolder(const QString& folder)
        : m_previous(qgetenv("XDG_CONFIG_HOME")),
          m_had(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        writeAll(m_config.filePath(QStringLiteral("user-dirs.dirs")),
            "XDG_PICTURES_DIR=\"" + folder.toUtf8() + "\"\n");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    ~PicturesFolder()
    {
        if (m_had)
            qputenv("XDG_CONFIG_HOME", m_previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    PicturesFolder(const PicturesFolder&) = delete;
    PicturesFolder& operator=(const PicturesFolder&) = delete;

private:
    QTemporaryDir m_config;
    QByteArray m_previous;
    bool m_had;
};

/// The first bytes of a BMP file: enough for the header check, which decodes nothing.
inline const QByteArray bmpHead = QByteArrayLiteral("BM") + QByteArray(30, '\0');

/// A folder of fixture files; names ending in '/' are folders, "a -> b" a link a to b.
class Tree
{
public:
    explicit Tree(const QStringList& entries)
    {
        QVERIFY(m_dir.isValid());
        for (const QString& entry : entries) {
            if (entry.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir(m_dir.path()).mkpath(entry));
            } else if (const qsizetype arrow = entry.indexOf(QStringLiteral(" -> ")); arrow > 0) {
                QVERIFY(QFile::link(entry.mid(arrow + 4), path(entry.left(arrow))));
            } else {
                QVERIFY(QDir(m_dir.path()).mkpath(QFileInfo(entry).path()));
                writeAll(path(entry), entry.endsWith(QStringLiteral(".txt")) ? "text" : bmpHead);
            }
        }
    }

    [[nodiscard]] QString path(const QString& name) const
    {
        return QDir::toNativeSeparators(QDir(m_dir.path()).filePath(name));
    }

    [[nodiscard]] QStringList paths(const QStringList& names) const
    {
        QStringList result;
        for (const QString& name : names)
            result << path(name);
        return result;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace lumora::test
