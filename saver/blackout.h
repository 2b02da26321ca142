#pragma once

#include <QObject>
#include <QWidget>
#include <map>
#include <memory>

class QScreen;

namespace lumora {

/// Plain black windows over every screen but the primary one, which holds the show: on top
/// like the show, and following screens that come, go or change size while it runs. Input over
/// them reaches the show window as if it had happened there, so the same rules end the show.
class Blackout : public QObject
{
    Q_OBJECT
public:
    /// Covers the other screens at once; `show` receives their input and outlives this.
    explicit Blackout(QWidget& show);
    ~Blackout() override;

    /// The black windows, one a screen, in no particular order.
    [[nodiscard]] QList<QWidget*> windows() const;

private:
    void sync();

    QWidget& m_show;
    std::map<QScreen*, std::unique_ptr<QWidget>> m_windows;
};

} // namespace lumora
