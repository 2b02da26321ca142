#include "screenshow.h"

#include "fadeoverlay.h"
#include "module1.h"
#include "showrequest.h"
#include "timer.h"
#include "twips.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace lumora {

qreal frameRate(const QScreen* screen)
{
    return screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
}

ScreenShow::ScreenShow(QWidget& window, PictureWorker::Options decoding, Timer* displayTimer)
    : m_window(window), m_decoding(std::move(decoding)), m_displayTimer(displayTimer),
      m_frames(new QTimer(&window))
{
    // Created bottom to top; the window's own widgets stay above every picture.
    for (const int index : {1, 3, 2, 0}) {
        auto* cell = new ImageControl(&window);
        // Every mouse event over a picture belongs to the window's input watch.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        cell->setObjectName(QStringLiteral("Image1_%1").arg(index));
        m_cells[static_cast<std::size_t>(index)] = cell;
    }
    // Over the pictures, under the window's own widgets.
    m_fade = new FadeOverlay(&window);
    m_frames->setObjectName(QStringLiteral("tmrTransition"));
    m_frames->setTimerType(Qt::PreciseTimer);
    connect(m_frames, &QTimer::timeout, this, &ScreenShow::nextFrame);
    m_clock.start();
    restart();
}

ScreenShow::~ScreenShow() = default;

void ScreenShow::setOverlays(QList<QWidget*> overlays)
{
    m_overlays = std::move(overlays);
}

double ScreenShow::twipsPerPixel() const
{
    return Twips::perPixel(m_window.screen());
}

layout::TwipsRect ScreenShow::windowTwips() const
{
    // Cells are children of the window, so the window's own origin is 0, 0.
    const double k = twipsPerPixel();
    return {
        0, 0, static_cast<float>(m_window.width() * k), static_cast<float>(m_window.height() * k)};
}

double ScreenShow::now() const
{
    return static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
}

float ScreenShow::captionScale() const
{
    const QScreen* screen = m_window.screen();
    return layout::captionScale(
        m_window.size().toSizeF(), screen ? screen->size().toSizeF() : QSizeF());
}

void ScreenShow::restart(int ahead)
{
    restart(std::make_shared<show::ShowList>(
                Module1::settings, show::ShowList::Lines::PicturesAndFolders),
        std::nullopt, ahead);
}

void ScreenShow::restart(
    std::shared_ptr<show::ShowList> list, std::optional<show::Reached> reached, int ahead)
{
    disconnect(m_listWatch);
    // The state goes before the list it reads.
    m_state = std::make_unique<show::ShowState>(
        Module1::settings, list, windowTwips(), twipsPerPixel());
    m_state->setCaptionScale(captionScale());
    m_list = std::move(list);
    m_listWatch = connect(m_list.get(), &show::ShowList::grown, this, &ScreenShow::listGrown);
    if (reached)
        m_state->continueAfter(*reached);
    m_state->skipAhead(ahead);
    m_stopped = false;
}

void ScreenShow::listGrown()
{
    m_state->listGrown();
    if (m_stopped)
        return;
    // A tick that waited for a list that turned out empty says so now.
    if (m_state->phase() == show::Phase::WaitingForPicture && m_list->complete()
        && m_list->count() == 0) {
        m_state->dropReady();
        apply(m_state->tick(now()));
        return;
    }
    if (!m_state->hasReady() && (!m_worker || !m_worker->busy()))
        requestNext();
}

show::Step ScreenShow::tick()
{
    const show::Step step = m_state->tick(now());
    switch (step) {
    case show::Step::Waiting:
        // Still decoding: the picture on screen stays until the next one is ready.
        if (!m_worker || !m_worker->busy())
            requestNext();
        break;
    case show::Step::Empty:
        apply(step);
        break;
    case show::Step::Shown:
    case show::Step::Failed:
        showPicture(step);
        break;
    case show::Step::Unchanged:
        break;
    }
    return step;
}

void ScreenShow::requestNext()
{
    const int next = m_state->upcoming();
    if (next <= 0)
        return;
    PictureWorker::Request request = decodeRequest(*m_state, m_window, m_state->list().path(next));
    // However short the interval, the picture is shown once it is ready.
    if (!m_worker)
        m_worker = std::make_unique<PictureWorker>(m_decoding);
    m_worker->request(std::move(request), [this](const DecodeResult& r) { pictureDecoded(r); });
}

void ScreenShow::pictureDecoded(const DecodeResult& result)
{
    const show::Step step = m_state->pictureDecoded(result, now());
    if (step == show::Step::Unchanged)
        return;
    showPicture(step);
    // The display time counts from when the picture appeared.
    if (m_displayTimer && m_displayTimer->isEnabled()) {
        m_displayTimer->setEnabled(false);
        m_displayTimer->setEnabled(true);
    }
}

void ScreenShow::showPicture(show::Step step)
{
    // A transition starts from what is on screen now; a window not yet shown has nothing to
    // start from.
    const bool transition
        = step == show::Step::Shown && m_state->phase() == show::Phase::InTransition;
    if (transition && m_window.isVisible()) {
        const QList<const QWidget*> leaveOut(m_overlays.cbegin(), m_overlays.cend());
        m_fade->start(FadeOverlay::stillOf(m_window, leaveOut));
    } else if (transition) {
        m_state->endTransition();
    }
    apply(step);
    if (m_fade->running() || (step == show::Step::Shown && m_state->pansAndZooms()))
        startFrames();
    Q_EMIT pictureShown(step);
    requestNext();
}

void ScreenShow::apply(show::Step step)
{
    if (step != show::Step::Failed) {
        const show::Frame& frame = m_state->frame();
        const QScreen* screen = m_window.screen();
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            ImageControl* cell = m_cells[i];
            const show::CellFrame& f = frame.cells[i];
            if (cell->picture() != f.picture)
                cell->setPicture(f.picture);
            cell->setSource(f.sourceAt(now(), m_state->motionMs()));
            cell->setGeometry(Twips::toPixels(f.rect.toRectF(), screen));
            cell->setVisible(f.visible);
        }
        for (const int index : frame.stacking)
            m_cells[static_cast<std::size_t>(index)]->raise();
        m_fade->raise();
        for (QWidget* overlay : std::as_const(m_overlays))
            overlay->raise();
    }
    Q_EMIT framed(step);
}

void ScreenShow::nextFrame()
{
    const double t = now();
    if (m_state->pansAndZooms()) {
        const show::Frame& frame = m_state->frame();
        for (std::size_t i = 0; i < m_cells.size(); ++i)
            if (frame.cells[i].picture)
                m_cells[i]->setSource(frame.cells[i].sourceAt(t, m_state->motionMs()));
    }
    if (m_fade->running()) {
        const double progress = m_state->progress(t);
        if (m_state->phase() == show::Phase::InTransition)
            m_fade->setOpacity(1 - progress);
        else
            endTransition();
    }
    if (!m_fade->running() && !m_state->pansAndZooms())
        m_frames->stop();
}

void ScreenShow::startFrames()
{
    m_frames->setInterval(
        std::max(1, static_cast<int>(std::lround(1000 / frameRate(m_window.screen())))));
    if (!m_frames->isActive())
        m_frames->start();
}

void ScreenShow::endTransition()
{
    // Nothing is drawn between transitions: the still's buffer goes with it.
    m_fade->finish();
    m_state->endTransition();
    // Pictures that pan and zoom keep moving while the show runs.
    if (!m_state->pansAndZooms() || m_stopped)
        m_frames->stop();
}

void ScreenShow::relayout()
{
    // A still of the old size would not match the pictures laid out anew.
    endTransition();
    m_state->resize(windowTwips(), twipsPerPixel());
    m_state->setCaptionScale(captionScale());
    apply(show::Step::Unchanged);
}

void ScreenShow::stopDecoding()
{
    m_state->dropReady();
    if (m_worker)
        m_worker->cancel();
}

void ScreenShow::stop()
{
    m_stopped = true;
    m_frames->stop();
    m_fade->finish();
    stopDecoding();
}

} // namespace lumora
