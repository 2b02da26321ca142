#include "showlist.h"

#include "picturelist.h"

#include <QMetaObject>
#include <algorithm>

namespace lumora::show {

namespace {

// Picture lines are handed over at once for the first, then in ever larger batches: the first
// picture is known at once, and a million lines cost a few dozen hand-overs.
constexpr int firstBatch = 1;
constexpr int largestBatch = 1 << 16;

} // namespace

ShowList::ShowList(const Module1::Settings& settings, Lines lines)
    : m_settings(settings), m_lines(settings.imageFiles)
{
    if (lines == Lines::Pictures || m_lines.isEmpty()) {
        if (!m_lines.isEmpty())
            append(Run {1, 1, static_cast<int>(m_lines.size()), {}});
        m_complete = true;
        return;
    }
    m_reader = std::thread([this] { read(); });
}

ShowList::~ShowList()
{
    m_stop = true;
    if (m_reader.joinable())
        m_reader.join();
}

void ShowList::read()
{
    Run pictures;
    int batch = firstBatch;
    const auto handPictures = [&] {
        if (pictures.count == 0)
            return true;
        const bool going = hand(std::move(pictures), false);
        pictures = {};
        batch = std::min(batch * 16, largestBatch);
        return going;
    };
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_stop)
            return;
        const QString& line = m_lines[i];
        if (!picturelist::namesFolder(line)) {
            if (pictures.count == 0)
                pictures.line = i + 1;
            if (++pictures.count >= batch && !handPictures())
                return;
            continue;
        }
        if (!handPictures())
            return;
        const bool walked = picturelist::walkPictures(line, [&](QStringList found) {
            Run run;
            run.line = i + 1;
            run.count = static_cast<int>(found.size());
            run.pictures = std::move(found);
            return hand(std::move(run), false);
        });
        if (!walked)
            return;
    }
    hand(std::move(pictures), true);
}

bool ShowList::hand(Run run, bool last)
{
    bool wasEmpty = false;
    {
        const std::lock_guard lock(m_mutex);
        wasEmpty = m_handed.empty() && !m_handedLast;
        Run* previous = m_handed.empty() ? nullptr : &m_handed.back();
        const bool folder = !run.pictures.isEmpty();
        if (run.count == 0) {
            // Nothing but the news that the list is complete.
        } else if (previous && !folder && previous->pictures.isEmpty()
            && previous->line + previous->count == run.line) {
            previous->count += run.count;
        } else if (previous && folder && !previous->pictures.isEmpty()
            && previous->line == run.line) {
            previous->pictures += run.pictures;
            previous->count += run.count;
        } else {
            m_handed.push_back(std::move(run));
        }
        m_handedLast = last;
    }
    // One call waits at a time: what comes meanwhile is merged into what it will take.
    if (wasEmpty)
        QMetaObject::invokeMethod(
            this, [this] { take(); }, Qt::QueuedConnection);
    return !m_stop;
}

void ShowList::take()
{
    std::vector<Run> handed;
    bool last = false;
    {
        const std::lock_guard lock(m_mutex);
        handed.swap(m_handed);
        last = m_handedLast;
        m_handedLast = false;
    }
    for (Run& run : handed)
        append(std::move(run));
    if (last)
        m_complete = true;
    Q_EMIT grown();
}

void ShowList::append(Run&& run)
{
    if (!m_runs.empty()) {
        Run& previous = m_runs.back();
        const bool folder = !run.pictures.isEmpty();
        if (!folder && previous.pictures.isEmpty() && previous.line + previous.count == run.line) {
            previous.count += run.count;
            m_count += run.count;
            return;
        }
        if (folder && !previous.pictures.isEmpty() && previous.line == run.line) {
            previous.pictures += run.pictures;
            previous.count += run.count;
            m_count += run.count;
            return;
        }
    }
    run.first = m_count + 1;
    m_count += run.count;
    m_runs.push_back(std::move(run));
}

const ShowList::Run& ShowList::runOf(int i) const
{
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), i,
        [](int number, const Run& run) { return number < run.first; });
    return *(after - 1);
}

FilePath ShowList::path(int i) const
{
    const Run& run = runOf(i);
    if (run.pictures.isEmpty())
        return m_settings.picturePath(run.line + (i - run.first));
    return run.pictures[i - run.first];
}

QString ShowList::name(int i) const
{
    const Run& run = runOf(i);
    return run.pictures.isEmpty() ? m_lines[run.line + (i - run.first) - 1]
                                  : run.pictures[i - run.first];
}

int ShowList::line(int i) const
{
    const Run& run = runOf(i);
    return run.pictures.isEmpty() ? run.line + (i - run.first) : run.line;
}

QString ShowList::caption(int i) const
{
    return m_settings.imageCaptions.value(line(i) - 1);
}

int ShowList::find(const QString& wanted, int from) const
{
    for (const Run& run : m_runs) {
        if (run.first + run.count <= from)
            continue;
        for (int k = std::max(0, from - run.first); k < run.count; ++k) {
            const QString& candidate
                = run.pictures.isEmpty() ? m_lines[run.line + k - 1] : run.pictures[k];
            if (candidate == wanted)
                return run.first + k;
        }
    }
    return 0;
}

} // namespace lumora::show
