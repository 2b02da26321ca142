#pragma once

#include "pictureworker.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QScreen;

namespace lumora {

class ScreenShow;

/// Windows over every screen but the primary one, which holds the show: on top like the show,
/// and following screens that come, go or change size while it runs. Input over them reaches
/// the show window as if it had happened there, so the same rules end the show. They are black,
/// or with `pictures` each shows pictures of its own on black: the pictures that follow the
/// main screen's, laid out for its own size, each window driven by a ScreenShow of its own.
class OtherScreenWindows : public QObject
{
    Q_OBJECT
public:
    /// Starts a screen's show `ahead` pictures after the main screen's.
    using StartShow = std::function<void(ScreenShow& screen, int ahead)>;

    /// Covers the other screens at once; `show` receives their input and outlives this. With
    /// `pictures`, `start` starts each screen's show (by default on a list of its own).
    explicit OtherScreenWindows(QWidget& show, bool pictures = false,
        PictureWorker::Options decoding = {}, StartShow start = {});
    ~OtherScreenWindows() override;

    /// The windows, one a screen, in no particular order.
    [[nodiscard]] QList<QWidget*> windows() const;
    /// The show's display timer fired: each screen that shows pictures moves on to its next.
    void tick();

private:
    void sync();

    QWidget& m_show;
    bool m_pictures = false;
    PictureWorker::Options m_decoding;
    StartShow m_start;
    std::map<QScreen*, std::unique_ptr<QWidget>> m_windows;
};

} // namespace lumora
