#include "platform/ProcessTable.h"

#include <unistd.h>

#include <QFile>

namespace {

struct StatLine
{
    qint64 startTime = 0; // clock ticks after boot
    bool finished = false;
};

// "/proc/<pid>/stat" reads "pid (name) state ppid pgrp ... starttime ..."; the name may hold blanks
// and parentheses, so the fields are taken after the last ")".
bool readStat(qint64 pid, StatLine &line)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.read(4096);
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return false;
    line.finished = fields[0] == "Z" || fields[0] == "X";
    line.startTime = fields.size() > 19 ? fields[19].toLongLong() : 0;
    return true;
}

} // namespace

qint64 ProcessTable::StartTime(qint64 pid)
{
    StatLine stat;
    return pid > 0 && readStat(pid, stat) && !stat.finished ? stat.startTime : 0;
}

qint64 ProcessTable::CurrentProcessId()
{
    return static_cast<qint64>(::getpid());
}
