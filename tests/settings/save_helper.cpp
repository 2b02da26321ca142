// Saves the bytes on its standard input to the file its first argument names, as the account it
// runs under, and prints "0" or the error's number and description. The settings tests run it as
// an unprivileged user, where file permissions bind (the tests themselves run as root in CI).
//   save_helper FILE [SIZE_LIMIT]
// SIZE_LIMIT caps the size of any file written (RLIMIT_FSIZE): a full disk where none can be
// mounted.

#include "errors.h"
#include "filewrite.h"

#include <QFile>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // Strict, so a mode that survives a save was kept on purpose.
    ::umask(077);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = in.readAll();
    if (argc > 2) {
        // A write past the limit then fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::strtoull(argv[2], nullptr, 10);
        const rlimit lim {limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
            return 2;
    }
    try {
        lumora::writeFileAtomically(QFile::decodeName(argv[1]), bytes);
        std::puts("0");
    } catch (const lumora::Error& e) {
        std::printf("%d %s\n", e.number(), qPrintable(e.description()));
    }
    return 0;
}
