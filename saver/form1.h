#pragma once

#include "layout.h"
#include "picture.h"
#include "pictureworker.h"
#include "screenshow.h"
#include "showstate.h"

#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScreen;
class QWindow;

namespace lumora {

class OtherScreenWindows;
class Timer;

/// The saver window: start-up, the full-screen show, the input watch and the exit.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    /// What start-up takes from the program's environment; tests give their own.
    struct Startup
    {
        QString folder; ///< the program's folder, which holds "lumora.ini"
        QString command; ///< the command line after the program's name
        std::function<bool()> anotherCopy; ///< true when another copy already runs
        /// The window a saver manager gave the show to draw in, and its size (Qt knows no size
        /// for a window it did not make); none for the show's own full-screen window. It must
        /// outlive the form.
        QWindow* host = nullptr;
        QSize hostSize {};
        /// How the show's pictures are decoded.
        PictureWorker::Options decoding {};
        /// Where the show keeps the picture it reached, for the next show to go on from;
        /// none keeps nothing.
        QString stateFolder {};
        /// Shows the settings dialog for the program's folder and returns once it has closed;
        /// none for the settings dialog itself.
        std::function<void(const QString& folder)> configure {};
    };
    /// The environment of the running program.
    [[nodiscard]] static Startup fromProgram();

    explicit Form1(Startup startup = fromProgram());
    ~Form1() override;

    /// The whole start-up; with "/S" it runs the show and returns once the user has ended it.
    /// Raises the settings file's errors.
    void Form_Load();
    /// False once the window is unloaded: the program ends.
    [[nodiscard]] bool isLoaded() const noexcept { return m_loaded; }

    void tmrDisplay_Timer();
    void tmrExit_Timer();
    /// One frame of a transition, at the display's refresh rate while it runs.
    void tmrTransition_Timer();
    void cmdOK_Click();
    void Form_Click();
    void Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void Form_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);

    /// Ends the show as the user's input does, closing a panel or message open over it; for
    /// the end signals and the host's end of its window.
    void endShow();
    /// The host gave its window a new size: the show is laid out for it again.
    void hostResized(QSize size);

    [[nodiscard]] qint16 cellCount() const noexcept { return m_screen->state().cellCount(); }
    [[nodiscard]] qint16 exitFlag() const noexcept { return m_exitFlag; }
    [[nodiscard]] qint16 tileIndex() const noexcept { return m_screen->state().tileIndex(); }
    /// The picture the last successful tick loaded.
    [[nodiscard]] const PictureRef& tpic() const noexcept { return m_screen->state().tpic(); }
    /// True while a tick waits for its picture to finish decoding; it is shown the moment it
    /// is ready.
    [[nodiscard]] bool waitingForPicture() const noexcept
    {
        return m_screen->state().phase() == show::Phase::WaitingForPicture;
    }

    /// Lays the pictures on screen out again for the window's present size.
    void relayout();

Q_SIGNALS:
    /// The window was unloaded; nothing of the program is left to run.
    void unloaded();
    /// A tick showed its picture, or reported why it could not.
    void pictureShown();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void unload();
    void runShow();
    /// Sets the exit flag and lets the show's loop see it now.
    void stopLoop();
    /// Puts the caption and the About button where the show's step placed them; a completed
    /// tick also shows and focuses the button.
    void applyFrame(show::Step step);
    /// A tick's picture is on screen, or the reason it is not.
    void pictureOnScreen();
    /// Whether this show goes on where the last one stopped, and keeps where it stops.
    [[nodiscard]] bool continues() const;
    /// Keeps the picture the show reached, when it has not been kept yet.
    void keepPosition();
    /// Keeps the show on the primary screen, and as large, while the screens change.
    void followPrimaryScreen();
    /// Covers `screen` as it is now.
    void follow(QScreen& screen);
    /// Moves and sizes the window, and lays the show out again for it.
    void fitTo(const QRect& geometry);
    /// False inside a host's window, whose owner watches the input and ends the show.
    [[nodiscard]] bool watchesInput() const noexcept { return m_startup.host == nullptr; }
    /// Black until the background is shown, then the configured one.
    void applyBackground();
    /// Gives the window its configured background, once there is something to show over it.
    void showBackground();
    /// Says, over the whole window, why there is nothing to show and how to choose pictures.
    void showNotice();
    void placeNotice();
    /// Sizes the caption and the notice's font as the show's frame has them.
    void scaleCaption();

    Startup m_startup;
    Timer* tmrDisplay;
    Timer* tmrExit;
    /// The pictures, their decoding and their transitions.
    std::unique_ptr<ScreenShow> m_screen;
    QLabel* Label1;
    QPushButton* cmdOK;

    qint16 m_exitFlag = 0;
    // The first pointer position seen, in twips; (0, 0) counts as not yet recorded.
    float m_lastX = 0;
    float m_lastY = 0;
    bool m_loaded = true;
    bool m_backgroundShown = false;
    // Inside a host's window a settings file that cannot be read is told in the caption, as no
    // one could answer a message box there; the show then shows nothing else.
    QString m_settingsError;
    /// The settings file the show read, or looked for.
    QString m_settingsFile;
    QLabel* m_notice = nullptr;
    std::unique_ptr<OtherScreenWindows> m_otherScreens;
    QMetaObject::Connection m_screenWatch;
    /// The pictures of the show, shared by every screen that shows them.
    std::shared_ptr<show::ShowList> m_list;
    /// Where the previous show of the list stopped, when this one goes on from there.
    std::optional<show::Reached> m_continueAfter;
    /// The picture reached and not yet kept, and when one was last kept.
    std::optional<show::Reached> m_reached;
    QElapsedTimer m_sinceKept;
};

} // namespace lumora
