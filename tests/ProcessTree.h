#pragma once

// The processes that descend from a process (by default this test), read from /proc, for
// tests that look for the encoders a batch started. The program itself never looks
// processes up by name: each job owns its encoder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <unistd.h>

namespace processtree {

struct Entry
{
    qint64 pid = 0;
    qint64 parentPid = 0;
    qint64 processGroup = 0;
    QString exeName; // the executable's file name, else the kernel's short name
};

namespace detail {

struct Stat
{
    qint64 parentPid = 0;
    qint64 processGroup = 0;
    bool finished = false;
};

// "/proc/<pid>/stat" reads "pid (name) state ppid pgrp ..."; the name may hold blanks and
// parentheses, so the fields are taken after the last ")".
inline bool readStat(qint64 pid, Stat &stat)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return false;
    stat.finished = fields[0] == "Z" || fields[0] == "X";
    stat.parentPid = fields[1].toLongLong();
    stat.processGroup = fields[2].toLongLong();
    return true;
}

inline QString exeName(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

} // namespace detail

// The living descendants of root, in ascending process id order.
inline QList<Entry> Descendants(qint64 root = ::getpid())
{
    QList<qint64> pids;
    for (const QString &name :
         QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (ok && pid > 0)
            pids << pid;
    }
    std::sort(pids.begin(), pids.end());
    QHash<qint64, detail::Stat> stats;
    QHash<qint64, QList<qint64>> children;
    for (qint64 pid : pids) {
        detail::Stat stat;
        if (!detail::readStat(pid, stat))
            continue;
        stats.insert(pid, stat);
        children[stat.parentPid] << pid;
    }
    // A finished process still passes its living children on.
    QSet<qint64> family;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        for (qint64 child : children.value(pending.takeLast())) {
            if (child != root && !family.contains(child)) {
                family.insert(child);
                pending << child;
            }
        }
    }
    QList<Entry> result;
    for (qint64 pid : pids) {
        if (!family.contains(pid) || stats.value(pid).finished)
            continue;
        const detail::Stat stat = stats.value(pid);
        result << Entry{pid, stat.parentPid, stat.processGroup, detail::exeName(pid)};
    }
    return result;
}

inline QList<Entry> WithName(const QList<Entry> &entries, const QString &name)
{
    QList<Entry> result;
    for (const Entry &entry : entries) {
        if (!name.isEmpty() && entry.exeName.compare(name, Qt::CaseInsensitive) == 0)
            result << entry;
    }
    return result;
}

// The last descendant of root running name, or 0.
inline qint64 Find(const QString &name, qint64 root = ::getpid())
{
    const QList<Entry> found = WithName(Descendants(root), name);
    return found.isEmpty() ? 0 : found.last().pid;
}

} // namespace processtree
