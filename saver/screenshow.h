#pragma once

#include "imagecontrol.h"
#include "layout.h"
#include "pictureworker.h"
#include "showstate.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <array>
#include <memory>
#include <optional>

class QScreen;
class QTimer;
class QWidget;

namespace lumora {

class FadeOverlay;
class Timer;

/// The rate transitions and motion are drawn at on `screen`: its refresh rate, 60 Hz where it
/// tells none.
[[nodiscard]] qreal frameRate(const QScreen* screen);

/// Drives the show of one screen in one window: the show's state, the picture worker, the four
/// image cells, the fade overlay and the frame timer of transitions and pan and zoom. The
/// window that owns it adds only what is its own (the main window its caption, About button and
/// input watch) and calls in:
///   - restart() once the settings are read, tick() on each display tick, relayout() when the
///     window changes size, stopDecoding() when the show ends and stop() when the window goes;
///   - framed() tells it each time a step was put on screen, so it can place its own widgets;
///     pictureShown() when a tick's picture was shown or failed.
/// The cells are the window's children named "Image1_0" to "Image1_3", the overlay "fade" and
/// the frame timer "tmrTransition".
class ScreenShow : public QObject
{
    Q_OBJECT
public:
    /// Draws in `window`, which must outlive this. A picture that arrives after its tick
    /// restarts `displayTimer`, when there is one, so its display time counts from when it
    /// appeared; a window ticked by another's timer passes none.
    ScreenShow(QWidget& window, PictureWorker::Options decoding, Timer* displayTimer = nullptr);
    ~ScreenShow() override;

    /// Widgets of the window kept above the pictures and the fade, and left out of the still a
    /// transition starts from.
    void setOverlays(QList<QWidget*> overlays);

    /// A new show of the settings record for the window's present size, `ahead` pictures after
    /// the main screen's; its folder lines are read afresh.
    void restart(int ahead = 0);
    /// A new show of `list`, which the screens of one show share; it goes on after `reached`
    /// when that is given.
    void restart(std::shared_ptr<show::ShowList> list, std::optional<show::Reached> reached = {},
        int ahead = 0);
    /// The display time ended: the next picture is shown, or decoded when it is not ready.
    show::Step tick();
    /// Lays the pictures on screen out again for the window's present size.
    void relayout();
    /// Drops the picture decoded ahead and stops the one decoding.
    void stopDecoding();
    /// Stops everything the show runs: decoding, the transition and the frames.
    void stop();
    /// One frame of a transition or of the pictures' motion.
    void nextFrame();
    /// Puts the state's frame on the cells for `step`, then tells framed().
    void apply(show::Step step);

    [[nodiscard]] const show::ShowState& state() const noexcept { return *m_state; }
    /// The window's client area in twips, on the window's own screen.
    [[nodiscard]] layout::TwipsRect windowTwips() const;
    [[nodiscard]] double twipsPerPixel() const;

Q_SIGNALS:
    /// The state's frame for `step` is on the cells; the window puts its own parts.
    void framed(show::Step step);
    /// A tick's picture was shown (Shown) or could not be (Failed).
    void pictureShown(show::Step step);

private:
    [[nodiscard]] double now() const;
    /// A window smaller than its screen (a host's preview) shrinks the caption with it.
    [[nodiscard]] float captionScale() const;
    void requestNext();
    void pictureDecoded(const DecodeResult& result);
    /// More of the list is known: the picture the show waits for may be among it.
    void listGrown();
    void showPicture(show::Step step);
    void startFrames();
    void endTransition();

    QWidget& m_window;
    PictureWorker::Options m_decoding;
    Timer* m_displayTimer;
    std::array<ImageControl*, 4> m_cells {};
    FadeOverlay* m_fade;
    QTimer* m_frames;
    QList<QWidget*> m_overlays;
    std::shared_ptr<show::ShowList> m_list;
    QMetaObject::Connection m_listWatch;
    std::unique_ptr<show::ShowState> m_state;
    std::unique_ptr<PictureWorker> m_worker;
    QElapsedTimer m_clock;
    bool m_stopped = false;
};

} // namespace lumora
