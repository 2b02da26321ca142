#pragma once

#include "module1.h"
#include "regularfile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// The pictures a show goes through.
namespace lumora::show {

/// The pictures of one show, numbered from 1: each line of the list that names a picture, and
/// for each line that names a folder the pictures under it, read afresh (see
/// picturelist::walkPictures). The lines are read on a thread of their own, so a list of a
/// million lines or a folder of a hundred thousand pictures never holds up the window: the
/// list grows on the window's thread as they arrive, and grown() tells it.
class ShowList : public QObject
{
    Q_OBJECT
public:
    /// How the lines are taken.
    enum class Lines {
        Pictures, ///< every line is a picture, as lists were before folder lines: known at once
        PicturesAndFolders, ///< a line may name a folder; read on the list's own thread
    };

    /// The list of `settings`, which must outlive it and keep its lines while it lives.
    explicit ShowList(const Module1::Settings& settings, Lines lines = Lines::Pictures);
    /// Stops the reading; a folder that does not answer (a network share gone) is left to its
    /// thread, which ends on its own, so the show's end never waits on it for long.
    ~ShowList() override;

    /// The pictures known so far.
    [[nodiscard]] int count() const noexcept { return m_count; }
    /// True once every line has been read: count() is the show's whole list.
    [[nodiscard]] bool complete() const noexcept { return m_complete; }

    /// Picture `i` (from 1 to count()) as the openers take it.
    [[nodiscard]] FilePath path(int i) const;
    /// The name of picture `i` as the caption shows it.
    [[nodiscard]] QString name(int i) const;
    /// The line of the list that picture `i` comes from, from 1.
    [[nodiscard]] int line(int i) const;
    /// The caption text of picture `i`: its line's.
    [[nodiscard]] QString caption(int i) const;
    /// The first picture from `from` on (from 1) named `name`, or 0 when no known one is.
    [[nodiscard]] int find(const QString& name, int from = 1) const;

Q_SIGNALS:
    /// More pictures are known, or the list became complete.
    void grown();

private:
    /// A stretch of the show's pictures: consecutive picture lines, or pictures of one folder
    /// line.
    struct Run
    {
        int first = 1; ///< the show's number of its first picture
        int line = 0; ///< the list's line (from 1) of its first picture
        int count = 0;
        QStringList pictures; ///< a folder line's pictures; empty for picture lines
    };
    /// What the list and its reading thread share; it outlives whichever goes first.
    struct Channel;

    /// On the reading thread: the lines, handed over as they are read.
    static void read(const std::shared_ptr<Channel>& channel, const QStringList& lines);
    /// On the reading thread: hands pictures over, merging with what waits to be taken.
    static bool hand(Channel& channel, Run run, bool last);
    /// On the window's thread: takes what the reading thread handed over.
    void take();
    /// Adds `run` to `previous` when it goes on from it; false when it is a run of its own.
    static bool extend(Run& previous, const Run& run);
    void append(Run&& run);
    [[nodiscard]] const Run& runOf(int i) const;

    const Module1::Settings& m_settings;
    // What the reading thread works from: the lines as the show began.
    const QStringList m_lines;
    std::vector<Run> m_runs;
    int m_count = 0;
    bool m_complete = false;

    std::shared_ptr<Channel> m_channel;
};

} // namespace lumora::show
