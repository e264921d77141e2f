// clipwright-cli when another local user has taken the names it would use in the shared
// temporary folder: it must neither write through their links nor read their files.
// Needs the superuser, who plays both users (the other one is "nobody").
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 65534;

bool makeRealMediaNamedClip(const QString &path)
{
    // RealMedia by name, so the job goes through the program's script and mcore.
    return QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                        "color=c=red:size=96x64:rate=10", "-t", "1", "-c:v",
                                        "mpeg4", "-f", "mp4", path}) == 0;
}

bool giveToOtherUser(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::lchown(name.constData(), kOtherUser, kOtherUser) == 0 &&
           (mode == 0 || ::chmod(name.constData(), mode) == 0);
}

} // namespace

// The user's private folder name is taken, and a world-writable folder waits at every fixed
// name a program might fall back on, with links to the user's own file planted where the
// script and the job folders' scripts would go. The conversion runs in a fresh folder of
// its own, the linked file is untouched, and nothing of ours stays in the shared folder.
TEST(SharedTempFolder, PlantedLinksNeverRedirectTheScript)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "two users are needed: run as the superuser";
    const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
    QTemporaryDir dir;
    const QString appDir = dir.path() + "/Program Folder/";
    ASSERT_TRUE(QDir().mkpath(appDir + "Config"));
    for (const char *name : {"clipwright-cli", "tcore", "mcore"})
        ASSERT_TRUE(QFile::copy(built + name, appDir + name)) << name;
    const QString source = dir.path() + "/clips/movie.rm";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/clips"));
    ASSERT_TRUE(makeRealMediaNamedClip(source));
    const QString second = dir.path() + "/clips/second.rm";
    ASSERT_TRUE(QFile::copy(source, second));
    const QString precious = dir.path() + "/precious.txt";
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own words\n");
    }

    // A shared temporary folder as /tmp is: everyone writes, the sticky bit on.
    const QString shared = dir.path() + "/tmp";
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString taken = shared + QStringLiteral("/clipwright-%1").arg(::getuid());
    ASSERT_TRUE(QDir().mkpath(taken));
    ASSERT_TRUE(giveToOtherUser(taken, 0700));
    for (const QString &trap : {shared + "/clipwright-unavailable", taken + "-unavailable"}) {
        ASSERT_TRUE(QDir().mkpath(trap + "/job1"));
        for (const QString &script : {trap + "/VideoFile.avs", trap + "/job1/VideoFile.avs"}) {
            ASSERT_TRUE(QFile::link(precious, script));
            ASSERT_TRUE(giveToOtherUser(script, 0));
        }
        ASSERT_TRUE(giveToOtherUser(trap + "/job1", 0777));
        ASSERT_TRUE(giveToOtherUser(trap, 0777));
    }
    const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", shared);
    for (const QString &atOnce : {"1", "2"}) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(appDir + "clipwright-cli",
                  {"-t", "3gp", "-j", atOnce, "-o", dir.path() + "/out" + atOnce, source, second});
        ASSERT_TRUE(cli.waitForFinished(120000));
        const QString said = QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), 0) << said.toStdString();
        EXPECT_EQ(QDir(dir.path() + "/out" + atOnce).entryList(QDir::Files).size(), 2)
            << said.toStdString();
    }

    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own words\n"));
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}
