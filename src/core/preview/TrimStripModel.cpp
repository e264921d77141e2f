/*
 * Keeps the trim strip's two outer widths and turns every handle move, key step or click into
 * Start, End and Cut cells of the selected rows and into marks and seeks for the preview player.
 * Each path changes a width through SetLeft or SetRight, which emit geometryChanged only on a real
 * change, and then runs SetStartTimeAndPlay or endHandleMoved. Those two read the width back as a
 * time within Marks.DurationSeconds, so LoadSelectedRow has to set that duration before any move
 * means anything. CheckEditedTimes goes the other way, from typed cells to marks and seeks.
 */
#include "preview/TrimStripModel.h"

#include "preview/PreviewPlayer.h"
#include "preview/TrimMath.h"

#include "sources/SourceListModel.h"
#include "text/TimeText.h"

#include <QCoreApplication>

#include <functional>

using namespace TrimMath;

TrimStripModel::TrimStripModel(SourceListModel &list, PreviewPlayer &player, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_player(player)
{
}

int TrimStripModel::Middle() const
{
    // Whatever the strip's width leaves after both outer images and both handles; it goes negative
    // once m_left + m_right + 2 * kHandleWidth exceeds kStripWidth.
    return kStripWidth - m_left - m_right - 2 * kHandleWidth;
}

void TrimStripModel::SetLeft(int left)
{
    // An unchanged width returns here, so geometryChanged fires only on a real change.
    if (m_left == left)
        return;
    m_left = left;
    Q_EMIT geometryChanged();
}

void TrimStripModel::SetRight(int right)
{
    if (m_right == right)
        return;
    m_right = right;
    Q_EMIT geometryChanged();
}

void TrimStripModel::processPending()
{
    // Posted paints and timers run before the widths and the selection are read; user input stays
    // queued, so a new click cannot start another move while this one is halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TrimStripModel::HandleTime(bool start) const
{
    // Only the first selected row is read; with several rows selected, the others may hold other
    // times.
    const QList<int> rows = m_list.selectedRows();
    if (rows.isEmpty())
        return QString();
    const SourceRow &row = m_list.row(rows.first());
    return start ? row.startTime() : row.endTime();
}

void TrimStripModel::LoadSelectedRow()
{
    // Every selected row is handled in turn, so the last one whose file is not in the preview sets
    // the marks and the handles.
    for (int row : m_list.selectedRows()) {
        const SourceRow &r = m_list.row(row);
        // The file in the preview keeps its handles where they are.
        if (r.fileName() == m_player.LoadedFile)
            continue;
        m_player.StopPreview();
        // A cell that does not parse counts as 0 seconds, and a duration of 0 leaves both handles
        // where they are.
        const qint64 d = TimeText::ToSeconds(r.cell(SourceRow::kDurationColumn)).value_or(0);
        const qint64 s = TimeText::ToSeconds(r.startTime()).value_or(0);
        const qint64 e = TimeText::ToSeconds(r.endTime()).value_or(0);
        // TimelineLoaded stays false while the marks are rewritten, so a move handled meanwhile
        // does not seek; it is set again after the handles.
        Marks.DurationSeconds = int(d);
        Marks.TimelineLoaded = false;
        // The player starts and ends where this row's own cut does, never where the row
        // loaded before had its handles; a row cut at its end plays to the end.
        Marks.StartSeconds = int(s);
        // The end mark is empty when the end is 0 or reaches the duration: with d = 120, e = 90
        // gives the text for 90 seconds, and e = 120 gives empty, so the preview plays to the
        // file's end.
        Marks.EndTimeText = e > 0 && e < d ? FormatDuration(e) : QString();
        // A row never has a zero duration once added; an odd one leaves the handles alone.
        if (d > 0) {
            // The new widths are applied only when LeftMoves or RightMoves accept them against the
            // current widths.
            const int left = LeftForStart(s, d);
            if (LeftMoves(left, m_left))
                SetLeft(left);
            const int right = RightForEnd(e, d);
            if (RightMoves(right, m_right))
                SetRight(right);
        }
        Marks.TimelineLoaded = true;
    }
}

void TrimStripModel::ResetTrimStrip()
{
    SetLeft(kResetWidth);
    SetRight(kResetWidth);
}

void TrimStripModel::SetStartTimeAndPlay()
{
    processPending();
    // When the handles touch, the left image shrinks by one first, so the start time is read one
    // step short of the end handle.
    if (HandlesTouch(m_left, m_right))
        SetLeft(m_left - 1);
    Marks.StartSeconds = SecondsAtPercent(StartPercent(m_left), Marks.DurationSeconds);
    const QString start = FormatDuration(Marks.StartSeconds);
    for (int row : m_list.selectedRows()) {
        m_list.setCell(row, SourceRow::kStartColumn, start);
        const QString path = m_list.row(row).fileName();
        // The cut is recomputed after the start cell is written, because GetRowCutSeconds reads
        // the cells back, from the last row with that file.
        m_list.setCell(row, SourceRow::kCutColumn,
                       FormatDuration(GetRowCutSeconds(path)));
        // The seek takes milliseconds; the qint64 cast keeps the multiplication by 1000 from
        // overflowing int.
        if (Marks.TimelineLoaded && m_player.GraphActive())
            PreviewPlayer::SeekGraph(m_player.FilterGraph(), qint64(Marks.StartSeconds) * 1000);
    }
}

void TrimStripModel::endHandleMoved()
{
    processPending();
    // Mirrors the start handle: the right image shrinks by one when the handles touch.
    if (HandlesTouch(m_left, m_right))
        SetRight(m_right - 1);
    const int endSeconds = SecondsAtPercent(EndPercent(m_right), Marks.DurationSeconds);
    const QString end = FormatDuration(endSeconds);
    for (int row : m_list.selectedRows()) {
        m_list.setCell(row, SourceRow::kEndColumn, end);
        // The end mark changes only when at least one row is selected.
        Marks.EndTimeText = end;
        const QString path = m_list.row(row).fileName();
        m_list.setCell(row, SourceRow::kCutColumn,
                       FormatDuration(GetRowCutSeconds(path)));
    }
    // The end face is redrawn even when no row is selected.
    Q_EMIT endFaceDrawRequested();
}

void TrimStripModel::DragStartHandle(int wantedLeft)
{
    // DragLeft limits the wanted width against the end handle; a drag that lands on the same width
    // runs no procedure.
    const int left = DragLeft(wantedLeft, m_right);
    if (left == m_left)
        return;
    SetLeft(left);
    SetStartTimeAndPlay();
}

void TrimStripModel::DragEndHandle(int wantedRight)
{
    const int right = DragRight(wantedRight, m_left);
    if (right == m_right)
        return;
    SetRight(right);
    endHandleMoved();
}

void TrimStripModel::EndStartHandleDrag()
{
    // Ending the drag always runs the procedure once more, even when the last move changed
    // nothing.
    SetStartTimeAndPlay();
}

void TrimStripModel::EndEndHandleDrag()
{
    endHandleMoved();
}

namespace {

// The outer image's width after a move by `seconds`: the nearest width the asked way whose
// time is at least that far from the time shown now, or the end of the strip. Times come in
// whole percents of the file, so a step always changes the time shown, by a second or more.
int SteppedWidth(int width, int seconds, bool growsRight, const std::function<qint64(int)> &timeAt)
{
    // The start handle grows its width for later times, and the end handle shrinks its width for
    // them: StepEndHandle(+5) gives (true == false), so the direction is -1.
    const int direction = (seconds > 0) == growsRight ? 1 : -1;
    // kToEnd or more sends the width to the far end: kStripWidth, or 1 at the near end.
    if (qAbs(seconds) >= TrimStripModel::kToEnd)
        return direction > 0 ? kStripWidth : 1;
    // The loop walks one width at a time until the shown time reaches the target or the strip
    // ends: from a width showing 20 s with seconds = 3, it stops at the first width showing 23 s
    // or more.
    const qint64 target = timeAt(width) + seconds;
    int w = width + direction;
    while (w > 1 && w < kStripWidth &&
           (seconds > 0 ? timeAt(w) < target : timeAt(w) > target))
        w += direction;
    return w;
}

} // namespace

void TrimStripModel::StepStartHandle(int seconds)
{
    const int d = Marks.DurationSeconds;
    // Without a loaded duration, or with a zero step, nothing moves and no procedure runs.
    if (d <= 0 || seconds == 0)
        return;
    DragStartHandle(SteppedWidth(m_left, seconds, true, [d](int left) {
        return qint64(SecondsAtPercent(StartPercent(left), d));
    }));
    // DragStartHandle runs the procedure only if the width changed; this runs it again in every
    // case.
    EndStartHandleDrag();
}

void TrimStripModel::StepEndHandle(int seconds)
{
    const int d = Marks.DurationSeconds;
    if (d <= 0 || seconds == 0)
        return;
    DragEndHandle(SteppedWidth(m_right, seconds, false, [d](int right) {
        return qint64(SecondsAtPercent(EndPercent(right), d));
    }));
    EndEndHandleDrag();
}

void TrimStripModel::leftPartPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    const int step = ClickStep(modifiers);
    // ClickStep picks the step from the modifier keys, and CanStep decides whether the handle may
    // move that far.
    if (!CanStep(m_left, m_left, m_right, step))
        return;
    // Shrinking the left image moves the start handle toward the click.
    SetLeft(m_left - step);
    SetStartTimeAndPlay();
}

void TrimStripModel::rightPartPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    const int step = ClickStep(modifiers);
    if (!CanStep(m_right, m_left, m_right, step))
        return;
    // Shrinking the right image moves the end handle toward the click.
    SetRight(m_right - step);
    endHandleMoved();
}

void TrimStripModel::middlePartPressed(Qt::MouseButton, Qt::KeyboardModifiers)
{
}

QString TrimStripModel::CheckEditedTimes(QString *note)
{
    // For each row the corrected start and end are written before the error check, so the row that
    // fails still gets them, but not its cut; rows after it are untouched.
    for (int row : m_list.selectedRows()) {
        const SourceRow &r = m_list.row(row);
        const TypedTimes t = CheckTypedTimes(r.cell(SourceRow::kDurationColumn),
                                             r.startTime(), r.endTime(),
                                             r.cell(SourceRow::kCutColumn));
        m_list.setCell(row, SourceRow::kStartColumn, t.start);
        m_list.setCell(row, SourceRow::kEndColumn, t.end);
        if (!t.error.isEmpty())
            return t.error;
        if (note && !t.note.isEmpty())
            *note += (note->isEmpty() ? QString() : QStringLiteral("\n")) + t.note;
        // The player follows the typed cut as it follows the handles.
        const qint64 end = TimeText::ToSeconds(t.end).value_or(0);
        Marks.StartSeconds = int(TimeText::ToSeconds(t.start).value_or(0));
        // Same rule as LoadSelectedRow: there is no end mark when the end is 0 or at or past the
        // duration.
        Marks.EndTimeText = end > 0 && end < Marks.DurationSeconds ? FormatDuration(end) : QString();
        if (Marks.TimelineLoaded && m_player.GraphActive())
            PreviewPlayer::SeekGraph(m_player.FilterGraph(), t.seekMs);
        m_list.setCell(row, SourceRow::kCutColumn, t.cut);
    }
    return QString();
}

int TrimStripModel::GetRowCutSeconds(const QString &path) const
{
    // The last row with that file, letter case ignored; unparsed times count as 0.
    const int row = m_list.lastIndexOfFile(path, Qt::CaseInsensitive);
    if (row < 0)
        return 0;
    const SourceRow &r = m_list.row(row);
    return int(TimeText::ToSeconds(r.endTime()).value_or(0)
               - TimeText::ToSeconds(r.startTime()).value_or(0));
}
