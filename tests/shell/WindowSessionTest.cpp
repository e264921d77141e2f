// The main window's start after programs that did not close normally: a list of many files
// that are gone is named in a box that fits the screen, an unreadable list (here a FIFO) is
// set aside with one word to the user and never hangs the start, and a list that a running
// program keeps is left to it. And its end by signal, which never waits on a box.
#include "../FakeUserDialogs.h"
#include "platform/AppPaths.h"
#include "platform/IDesktopOpener.h"
#include "platform/ProcessTable.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "sources/SessionListFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class NoOpener final : public IDesktopOpener
{
public:
    bool OpenAddress(const QString &) override { return true; }
    bool OpenPath(const QString &) override { return true; }
};

} // namespace

class WindowSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manyGoneFilesAnUnreadableListAndALivingProgramsList()
    {
        QTemporaryDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        const QString config = app + QStringLiteral("Config/");
        QVERIFY(QDir().mkpath(config));
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
        QVERIFY(QFile::copy(built + QStringLiteral("Res.rcc"), app + QStringLiteral("Res.rcc")));

        // A program gone long ago (no process has id 0's start time 1) left 300 files of an
        // unplugged drive; another one left a FIFO where its list would be.
        SessionListFile::Session unplugged;
        for (int i = 0; i < 300; ++i)
            unplugged.rows << SessionListFile::Entry{QStringLiteral("/media/gone/clip %1.mp4").arg(i),
                                                     true, false, QString(), QString()};
        const QString deadList = config + QStringLiteral("SourceList-4194303-1.txt");
        QVERIFY(SessionListFile::Write(deadList, unplugged));
        const QString fifo = config + QStringLiteral("SourceList-4194302-1.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The list of a program that still runs (this test's parent) is not ours to take.
        const qint64 parent = ::getppid();
        const QString living = config + QStringLiteral("SourceList-%1-%2.txt")
                                            .arg(parent)
                                            .arg(ProcessTable::StartTime(parent));
        SessionListFile::Session theirs;
        theirs.rows << SessionListFile::Entry{app + QStringLiteral("Res.rcc"), true, false, {}, {}};
        QVERIFY(SessionListFile::Write(living, theirs));

        FakeUserDialogs dialogs;
        dialogs.confirmAnswers = {true};
        NoOpener opener;
        AppPaths::SetCurrent(AppPaths::Portable(app));
        ProgramParts parts(&dialogs, &opener);
        MainWindow form(parts);
        form.SetEndProgram([] {});
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(form.IsReady(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 3, 10000);

        QCOMPARE(dialogs.shown[0].kind, QStringLiteral("message"));
        QVERIFY2(dialogs.shown[0].text.contains(fifo + QStringLiteral(".bad")),
                 qPrintable(dialogs.shown[0].text));
        QVERIFY(QFileInfo(fifo + QStringLiteral(".bad")).exists());
        QCOMPARE(dialogs.shown[1].kind, QStringLiteral("confirm"));
        QVERIFY(dialogs.shown[1].text.contains(QStringLiteral("300")));
        const QString gone = dialogs.shown[2].text;
        QVERIFY2(gone.count(QLatin1Char('\n')) <= 14, qPrintable(gone));
        QVERIFY(gone.contains(QStringLiteral("/media/gone/clip 0.mp4")));
        QVERIFY(gone.contains(QStringLiteral("290 more")));

        // The dead program's list is taken over; the living one's is untouched.
        QTRY_VERIFY(!QFile::exists(deadList));
        QCOMPARE(SessionListFile::Read(living).session, theirs);
    }

    // The settings cannot be saved (their name is taken by a folder, which no save can
    // replace, not even the superuser's): an end by signal logs it and shows no box.
    void anEndBySignalShowsNoBoxWhenTheSettingsCannotBeSaved()
    {
        QTemporaryDir dir;
        const QString app = dir.path() + QStringLiteral("/app/");
        QVERIFY(QDir().mkpath(app + QStringLiteral("Config/UserSettings.ini")));
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QLatin1Char('/');
        QVERIFY(QFile::copy(built + QStringLiteral("Res.rcc"), app + QStringLiteral("Res.rcc")));
        FakeUserDialogs dialogs;
        NoOpener opener;
        AppPaths::SetCurrent(AppPaths::Portable(app));
        ProgramParts parts(&dialogs, &opener);
        MainWindow form(parts);
        bool ended = false;
        form.SetEndProgram([&ended] { ended = true; });
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(form.IsReady(), 10000);
        const qsizetype before = dialogs.shown.size();
        form.EndSession();
        QVERIFY(ended);
        QCOMPARE(dialogs.shown.size(), before);
        QFile log(app + QStringLiteral("log.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("UserSettings.ini"));
    }
};

QTEST_MAIN(WindowSessionTest)
#include "WindowSessionTest.moc"
