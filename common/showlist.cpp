#include "showlist.h"

#include "picturelist.h"

#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumora::show {

namespace {

// Picture lines are handed over at once for the first, then in ever larger batches: the first
// picture is known at once, and a million lines cost a few dozen hand-overs.
constexpr int firstBatch = 1;
constexpr int largestBatch = 1 << 16;
// How long the end of a show waits for the reading to stop before leaving it to its thread.
constexpr auto stopWait = std::chrono::milliseconds(500);

} // namespace

struct ShowList::Channel
{
    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::vector<Run> handed; // guarded by mutex
    bool handedLast = false; // guarded by mutex
    ShowList* receiver = nullptr; // guarded by mutex; none once the list is gone
    bool finished = false; // guarded by mutex
    std::atomic<bool> stop {false};
};

ShowList::ShowList(const Module1::Settings& settings, Lines lines)
    : m_settings(settings), m_lines(settings.imageFiles)
{
    if (lines == Lines::Pictures || m_lines.isEmpty()) {
        if (!m_lines.isEmpty())
            append(Run {1, 1, static_cast<int>(m_lines.size()), {}});
        m_complete = true;
        return;
    }
    m_channel = std::make_shared<Channel>();
    m_channel->receiver = this;
    std::thread([channel = m_channel, lines = m_lines] {
        read(channel, lines);
        const std::lock_guard lock(channel->mutex);
        channel->finished = true;
        channel->finishedChanged.notify_all();
    }).detach();
}

ShowList::~ShowList()
{
    if (!m_channel)
        return;
    m_channel->stop = true;
    std::unique_lock lock(m_channel->mutex);
    // From here on nothing more is posted to this list.
    m_channel->receiver = nullptr;
    m_channel->finishedChanged.wait_for(lock, stopWait, [&] { return m_channel->finished; });
}

void ShowList::read(const std::shared_ptr<Channel>& channel, const QStringList& lines)
{
    Channel& c = *channel;
    Run pictures;
    int batch = firstBatch;
    const auto handPictures = [&] {
        if (pictures.count == 0)
            return true;
        const bool going = hand(c, std::move(pictures), false);
        pictures = {};
        batch = std::min(batch * 16, largestBatch);
        return going;
    };
    for (int i = 0; i < lines.size(); ++i) {
        if (c.stop)
            return;
        const QString& line = lines[i];
        if (!picturelist::namesFolder(line)) {
            if (pictures.count == 0)
                pictures.line = i + 1;
            if (++pictures.count >= batch && !handPictures())
                return;
            continue;
        }
        if (!handPictures())
            return;
        const bool walked = picturelist::walkPictures(
            line,
            [&](QStringList found) {
                Run run;
                run.line = i + 1;
                run.count = static_cast<int>(found.size());
                run.pictures = std::move(found);
                return hand(c, std::move(run), false);
            },
            [&] { return c.stop.load(); });
        if (!walked)
            return;
    }
    hand(c, std::move(pictures), true);
}

bool ShowList::hand(Channel& c, Run run, bool last)
{
    const std::lock_guard lock(c.mutex);
    const bool wasEmpty = c.handed.empty() && !c.handedLast;
    // A run of no pictures is only the news that the list is complete.
    if (run.count > 0 && (c.handed.empty() || !extend(c.handed.back(), run)))
        c.handed.push_back(std::move(run));
    c.handedLast = last;
    // One call waits at a time: what comes meanwhile is merged into what it will take. Posted
    // under the lock, so never after the list has gone; Qt drops what a list leaves untaken.
    if (wasEmpty && c.receiver) {
        ShowList* receiver = c.receiver;
        QMetaObject::invokeMethod(
            receiver, [receiver] { receiver->take(); }, Qt::QueuedConnection);
    }
    return !c.stop;
}

void ShowList::take()
{
    std::vector<Run> handed;
    bool last = false;
    {
        const std::lock_guard lock(m_channel->mutex);
        handed.swap(m_channel->handed);
        last = m_channel->handedLast;
        m_channel->handedLast = false;
    }
    for (Run& run : handed)
        append(std::move(run));
    if (last)
        m_complete = true;
    Q_EMIT grown();
}

bool ShowList::extend(Run& previous, const Run& run)
{
    const bool folder = !run.pictures.isEmpty();
    if (folder != !previous.pictures.isEmpty())
        return false;
    // Picture lines that follow each other, or more pictures of the same folder line.
    if (folder ? previous.line != run.line : previous.line + previous.count != run.line)
        return false;
    previous.pictures += run.pictures;
    previous.count += run.count;
    return true;
}

void ShowList::append(Run&& run)
{
    const int count = run.count;
    if (m_runs.empty() || !extend(m_runs.back(), run)) {
        run.first = m_count + 1;
        m_runs.push_back(std::move(run));
    }
    m_count += count;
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
