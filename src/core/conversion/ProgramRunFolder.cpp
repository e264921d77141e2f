#include "conversion/ProgramRunFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "platform/PrivateFolder.h"
#include "platform/ProcessTable.h"

namespace {

const QString kClaims = QStringLiteral("claims/");

QString userFolder()
{
    return PrivateFolder::ForUser(QProcessEnvironment::systemEnvironment(), ::getuid());
}

// The name of a run folder made in the shared temporary folder when the user's private
// folder cannot be had: the user's id keeps apart what each user sweeps.
QString sharedRunPrefix()
{
    return QStringLiteral("clipwright-%1-run-").arg(qulonglong(::getuid()));
}

// Writes a new file of ours, never through a link planted at its name nor into a file
// that someone else made there first.
bool writeNewFile(const QString &path, const QByteArray &content)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const int error = done == content.size() ? 0 : (errno ? errno : EIO);
    ::close(fd);
    if (error != 0) {
        // A half-written file of ours is no use to anyone.
        ::unlink(QFile::encodeName(path).constData());
        errno = error;
        return false;
    }
    return true;
}

QString claimNote(dev_t device, ino_t inode)
{
    return QStringLiteral("%1-%2").arg(qulonglong(device)).arg(qulonglong(inode));
}

// Removes the output name a dead program held, if it is still that program's empty file.
void giveBackClaim(const QString &note)
{
    QFile file(note);
    const QStringList id = QFileInfo(note).fileName().split(QLatin1Char('-'));
    if (id.size() != 2 || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray path = file.read(4097);
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 &&
        info.st_uid == ::getuid() && qulonglong(info.st_dev) == id[0].toULongLong() &&
        qulonglong(info.st_ino) == id[1].toULongLong())
        ::unlink(path.constData());
}

} // namespace

ProgramRunFolder::ProgramRunFolder()
{
    make();
}

void ProgramRunFolder::make()
{
    m_made = false;
    m_path.clear();
    // The process's id and start time name its owner, so that a later start can tell a
    // folder whose program died from one whose program still runs.
    const qint64 pid = ProcessTable::CurrentProcessId();
    const QString owner =
        QStringLiteral("run-%1-%2-XXXXXX").arg(pid).arg(ProcessTable::StartTime(pid));
    // Without the user's private folder (another user took its name first), a fresh folder
    // in the temporary folder: mkdtemp gives a name no one could have planted, made
    // readable by us alone. There is no shared fixed name to fall back on.
    const QString parent = userFolder();
    QByteArray pattern = QFile::encodeName(
        parent.isEmpty() ? QDir::tempPath() + QLatin1Char('/') + sharedRunPrefix() + owner.mid(4)
                         : parent + owner);
    if (::mkdtemp(pattern.data())) {
        m_path = QFile::decodeName(pattern) + QLatin1Char('/');
        m_made = true;
    }
}

ProgramRunFolder::~ProgramRunFolder()
{
    if (m_made)
        QDir(m_path).removeRecursively();
}

ProgramRunFolder &ProgramRunFolder::instance()
{
    // Made on first use, removed with the program's other static objects at its end.
    static ProgramRunFolder folder;
    return folder;
}

QString ProgramRunFolder::Path()
{
    ProgramRunFolder &folder = instance();
    // A cleaner that empties the runtime or temporary folder takes ours with it.
    if (!folder.m_made || !PrivateFolder::IsPrivate(folder.m_path, ::getuid()))
        folder.make();
    return folder.m_path;
}

QString ProgramRunFolder::JobPath(int slot)
{
    const QString path = Path();
    if (slot <= 0 || path.isEmpty())
        return path;
    const QString folder = path + QStringLiteral("job%1/").arg(slot);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return PrivateFolder::IsPrivate(folder, ::getuid()) ? folder : QString();
}

void ProgramRunFolder::NoteClaim(const QString &path, dev_t device, ino_t inode)
{
    const QString run = Path();
    if (run.isEmpty())
        return;
    const QString folder = run + kClaims;
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (PrivateFolder::IsPrivate(folder, ::getuid()))
        writeNewFile(folder + claimNote(device, inode), QFile::encodeName(path));
}

void ProgramRunFolder::ForgetClaim(dev_t device, ino_t inode)
{
    const ProgramRunFolder &folder = instance();
    if (folder.m_made)
        QFile::remove(folder.m_path + kClaims + claimNote(device, inode));
}

bool ProgramRunFolder::WriteNewFile(const QString &path, const QByteArray &content)
{
    // The previous job's file goes first; the new one is made afresh.
    ::unlink(QFile::encodeName(path).constData());
    return writeNewFile(path, content);
}

QStringList ProgramRunFolder::RemoveLeftovers()
{
    QStringList removed;
    static const QRegularExpression ownerName(QStringLiteral("^run-(\\d+)-(\\d+)-.{6}$"));
    const QRegularExpression sharedName(QLatin1Char('^') +
                                        QRegularExpression::escape(sharedRunPrefix()) +
                                        QStringLiteral("(\\d+)-(\\d+)-.{6}$"));
    // Run folders live in the user's private folder, or, when that could not be had, in
    // the temporary folder under a name that carries the user's id.
    const QString parent = userFolder();
    const QList<std::pair<QString, const QRegularExpression *>> places = {
        {parent, &ownerName}, {QDir::tempPath() + QLatin1Char('/'), &sharedName}};
    for (const auto &[place, name] : places) {
        if (place.isEmpty())
            continue;
        for (const QString &entry : QDir(place).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QRegularExpressionMatch match = name->match(entry);
            if (!match.hasMatch())
                continue;
            const qint64 pid = match.captured(1).toLongLong();
            const qint64 started = match.captured(2).toLongLong();
            const qint64 now = ProcessTable::StartTime(pid);
            // A folder whose start time could not be read is kept while its id runs at all.
            if (pid == ProcessTable::CurrentProcessId() || (now != 0 && (started == 0 || now == started)))
                continue;
            const QString folder = place + entry + QLatin1Char('/');
            if (!PrivateFolder::IsPrivate(folder, ::getuid()))
                continue;
            for (const QString &note : QDir(folder + kClaims).entryList(QDir::Files))
                giveBackClaim(folder + kClaims + note);
            QDir(folder).removeRecursively();
            removed << folder;
        }
    }
    return removed;
}
