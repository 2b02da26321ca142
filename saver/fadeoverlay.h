#pragma once

#include <QImage>
#include <QWidget>

namespace lumora {

/// The picture that a transition leaves: a still of the cells as they were, drawn over the new
/// ones and fading out. It holds the one screen-sized buffer a transition needs, and only
/// while the transition runs.
class FadeOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit FadeOverlay(QWidget* parent);

    /// Shows `still` over the window at full strength.
    void start(QImage still);
    /// How strongly the still covers what lies under it, 1 to 0.
    void setOpacity(qreal opacity);
    [[nodiscard]] qreal opacity() const noexcept { return m_opacity; }
    /// Hides the still and gives its buffer back.
    void finish();
    [[nodiscard]] bool running() const noexcept { return !m_still.isNull(); }
    [[nodiscard]] const QImage& still() const noexcept { return m_still; }

    /// A still of `window` as it is on screen now: its background and the child widgets it
    /// shows, bottom to top, all but those in `leaveOut`.
    [[nodiscard]] static QImage stillOf(
        const QWidget& window, const QList<const QWidget*>& leaveOut);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_still;
    qreal m_opacity = 1;
};

} // namespace lumora
