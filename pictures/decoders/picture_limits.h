#pragma once

#include <QImageReader>
#include <QSize>
#include <algorithm>

/// What decoding one picture may cost, shared by the loader's readers.
namespace lumora::picturelimits {

constexpr qint64 MiB = 1024 * 1024;

/// No picture is decoded into more than this, however plausible the file: beyond it a screen
/// saver would put the whole machine at risk for one slide.
constexpr qint64 hardLimit = 1024 * MiB;

/// What any file may make a decoder spend without its size vouching for the size its header
/// claims: twice a picture of the bound, and never less than small pictures need.
[[nodiscard]] inline qint64 unproven(QSize bound)
{
    return std::max<qint64>(16 * MiB, 2 * qint64(bound.width()) * bound.height() * 4);
}

/// Lets Qt's reader allocate `bytes` for one read, and puts its process-wide limit back after.
class AllocationLimit
{
public:
    explicit AllocationLimit(qint64 bytes) : m_previous(QImageReader::allocationLimit())
    {
        const qint64 needed = bytes / MiB + 2;
        if (m_previous > 0 && needed > m_previous)
            QImageReader::setAllocationLimit(int(std::min<qint64>(needed, hardLimit / MiB)));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_previous;
};

} // namespace lumora::picturelimits
