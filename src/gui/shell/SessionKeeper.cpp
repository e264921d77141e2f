#include "shell/SessionKeeper.h"

#include "platform/ProcessTable.h"
#include "preview/TrimMath.h"
#include "sources/SourceListModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Changes that come together (a drop of many files, a trim dragged) are written once.
constexpr int kSaveDelayMs = 200;
// The one file that versions before per-program lists kept.
const QString kSharedName = QStringLiteral("SourceList.txt");

QString ownName()
{
    const qint64 pid = ProcessTable::CurrentProcessId();
    return QStringLiteral("SourceList-%1-%2.txt").arg(pid).arg(ProcessTable::StartTime(pid));
}

// Whether the list file of that name belongs to a program that no longer runs.
bool ownerIsGone(const QString &name)
{
    if (name == kSharedName)
        return true;
    static const QRegularExpression pattern(QStringLiteral("^SourceList-(\\d+)-(\\d+)\\.txt$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    const qint64 pid = match.captured(1).toLongLong();
    const qint64 now = ProcessTable::StartTime(pid);
    return pid != ProcessTable::CurrentProcessId() &&
           (now == 0 || now != match.captured(2).toLongLong());
}
} // namespace

SessionKeeper::SessionKeeper(SourceListModel &list, const QString &folder, QObject *parent)
    : QObject(parent), m_list(list),
      m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')),
      m_path(m_folder + ownName())
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &SessionKeeper::save);
}

SessionListFile::Session SessionKeeper::Leftover()
{
    m_leftover.clear();
    // The newest list first: that is the session the user last worked in.
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("SourceList*.txt")},
                                     QDir::Files | QDir::System | QDir::Hidden, QDir::Time);
    for (const QFileInfo &file : files) {
        if (!ownerIsGone(file.fileName()))
            continue;
        const QString path = file.filePath();
        const SessionListFile::ReadResult read = SessionListFile::Read(path);
        switch (read.status) {
        case SessionListFile::Status::Ok:
            if (read.session.rows.isEmpty()) {
                QFile::remove(path);
                continue;
            }
            m_leftover = path;
            return read.session;
        case SessionListFile::Status::Missing:
            continue;
        default:
            m_setAside = SessionListFile::SetAside(path);
            continue;
        }
    }
    return {};
}

void SessionKeeper::Watch()
{
    if (!m_watching) {
        m_watching = true;
        // Rows added or removed shift the rows a batch converted: those marks are gone.
        auto rowsMoved = [this] {
            m_converted.clear();
            changed();
        };
        connect(&m_list, &QAbstractItemModel::rowsInserted, this, rowsMoved);
        connect(&m_list, &QAbstractItemModel::rowsRemoved, this, rowsMoved);
        connect(&m_list, &QAbstractItemModel::modelReset, this, rowsMoved);
        // Only the cells the file keeps: the estimated output size changes with every
        // choice of type or profile and is not kept.
        connect(&m_list, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    if (topLeft.column() <= SourceRow::kEndColumn ||
                        bottomRight.column() <= SourceRow::kEndColumn)
                        changed();
                });
        connect(&m_list, &SourceListModel::selectionChanged, this, &SessionKeeper::changed);
    }
    // The list a dead program left is this program's now: kept in its own file, or gone
    // when the user did not take it back. Until this program's own is safely written, the
    // old one stays.
    if (save() && !m_leftover.isEmpty()) {
        QFile::remove(m_leftover);
        m_leftover.clear();
    }
}

void SessionKeeper::JobEnded(int row, bool converted)
{
    if (converted)
        m_converted.insert(row);
    save();
}

void SessionKeeper::BatchStarting()
{
    m_converted.clear();
}

void SessionKeeper::Clear()
{
    m_watching = false;
    m_saveTimer.stop();
    disconnect(&m_list, nullptr, this, nullptr);
    QFile::remove(m_path);
}

QStringList SessionKeeper::Restore(const SessionListFile::Session &last,
                                   const std::function<void(const QStringList &)> &addFiles)
{
    QStringList present;
    QStringList gone;
    for (const SessionListFile::Entry &e : last.rows)
        (QFileInfo(e.path).isFile() ? present : gone) << e.path;
    if (!present.isEmpty() && addFiles)
        addFiles(present);

    for (const SessionListFile::Entry &e : last.rows) {
        const int i = m_list.indexOfFile(e.path);
        if (i < 0)
            continue;
        m_list.setCell(i, SourceRow::kTickColumn,
                       e.checked && !e.converted ? QStringLiteral("True") : QStringLiteral("False"));
        if (e.start.isEmpty() || e.end.isEmpty())
            continue;
        // Checked as typed times are, against the duration the file has now.
        const SourceRow &r = m_list.row(i);
        const TrimMath::TypedTimes times =
            TrimMath::CheckTypedTimes(r.cell(SourceRow::kDurationColumn), e.start, e.end,
                                      r.cell(SourceRow::kCutColumn));
        if (!times.error.isEmpty())
            continue;
        m_list.setCell(i, SourceRow::kStartColumn, times.start);
        m_list.setCell(i, SourceRow::kEndColumn, times.end);
        m_list.setCell(i, SourceRow::kCutColumn, times.cut);
    }
    const int selected =
        last.selected >= 0 ? m_list.indexOfFile(last.rows.at(last.selected).path) : -1;
    if (selected >= 0) {
        m_list.clearSelection();
        m_list.setSelected(selected, true);
        m_list.setFocusedRow(selected);
    }
    return gone;
}

SessionListFile::Session SessionKeeper::Snapshot() const
{
    SessionListFile::Session session;
    for (int i = 0; i < m_list.count(); ++i) {
        const SourceRow &row = m_list.row(i);
        session.rows << SessionListFile::Entry{row.fileName(), row.isChecked(), m_converted.contains(i),
                                               row.startTime(), row.endTime()};
        if (session.selected < 0 && m_list.isSelected(i))
            session.selected = i;
    }
    return session;
}

void SessionKeeper::changed()
{
    if (m_watching)
        m_saveTimer.start();
}

bool SessionKeeper::save()
{
    if (!m_watching)
        return false;
    m_saveTimer.stop();
    // An empty list is no session to come back to.
    if (m_list.count() == 0) {
        QFile::remove(m_path);
        return true;
    }
    return SessionListFile::Write(m_path, Snapshot());
}
