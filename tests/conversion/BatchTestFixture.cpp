// The batch tests' fixture: the program folder, the parts, the dialog and the helpers.
#include "BatchTest.h"
#include "ProcessTree.h"

// Runs once for the whole suite. It skips every test when no tcore is built under
// CLIPWRIGHT_APP_DIR. It then makes three one-second ffmpeg clips (a 96x64 test pattern at 10 fps
// with a 440 Hz tone) and the fifo in m_fixtures, which every test shares.
void BatchTest::initTestCase()
{
    const QString appDir = qEnvironmentVariable("CLIPWRIGHT_APP_DIR");
    if (!QFile::exists(appDir + "/tcore"))
        QSKIP("the encoder tcore is not built");
    for (int i = 0; i < 3; ++i) {
        m_clips[i] = m_fixtures.path() + QStringLiteral("/clip%1.mp4").arg(i + 1);
        const int rc = QProcess::execute(
            "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=96x64:rate=10",
                       "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", "1",
                       "-c:v", "mpeg4", "-c:a", "aac", "-shortest", m_clips[i]});
        QCOMPARE(rc, 0);
    }
    // A source that never delivers a byte: the encoder waits on it until it is stopped.
    m_fifo = m_fixtures.path() + "/endless.mp4";
    // mkfifo returns 0 on success; m_fixtures is a fresh folder, so the name cannot already be
    // taken.
    QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
}

// Runs before each test. The answerer is made first, so a box raised during set-up is answered
// instead of blocking. The program folder's name holds a blank, and both encoders are copied into
// it.
void BatchTest::init()
{
    g_events.clear();
    m_answerer = std::make_unique<MessageBoxAnswerer>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_appDir = m_dir->path() + "/Program Folder/";
    m_outDir = m_dir->path() + "/Out Folder";
    QVERIFY(QDir().mkpath(m_appDir + "Config"));
    const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
    for (const char *encoder : {"tcore", "mcore"})
        QVERIFY(QFile::copy(built + encoder, m_appDir + encoder));
    // The size of each log before the test is kept as the offset logLines reads from. QFileInfo
    // gives 0 for a log that does not exist yet, so such a log is read from its start.
    for (const QString &path : logFiles())
        m_logStart[path] = QFileInfo(path).size();

    m_proc = std::make_unique<ProgramParts>(&m_dialogs, &m_opener);
    m_proc->jobs.ProgramDir = m_appDir;
    // The power-off fake reports "settings saved" only when the user settings file in Config
    // exists at the moment of power-off.
    AppPaths::SetCurrent(AppPaths::Portable(m_appDir));
    m_proc->completion.SetPowerOff(&m_power);
    m_power.settingsFile = m_appDir + "Config/UserSettings.ini";
    m_proc->settings.outputFolder().setText(m_outDir);
    m_proc->outputOptions.FillAll();
    m_proc->settings.Load();
    // These tests follow one job at a time; BatchTestSideBySide.cpp runs several at once.
    m_proc->settings.SetConversionsAtOnce(1);
    m_proc->outputOptions.ApplyProfile();

    m_main = std::make_unique<QWidget>();
    m_main->resize(600, 400);
    m_main->show();
    // Made as the program makes it, so the test sees it usable beside a disabled main window.
    m_dialog = ProgressDialog::CreateForMainWindow(m_main.get());
    m_dialog->Bind(*m_proc, m_main.get());

    m_proc->settings.showOutputFolder().setChecked(true);
    m_proc->settings.powerOffWhenDone().setChecked(false);
    BatchEnvironment &env = m_proc->batch.Environment;
    env.View = m_dialog;
    // The batch reaches the window and the program's end only through these hooks. Enabling goes
    // to m_main, and ending the program is only recorded, so the test keeps running. Timings are
    // cut to tens of milliseconds.
    env.SetMainWindowEnabled = [this](bool enabled) { m_main->setEnabled(enabled); };
    env.EndProgram = [] { g_events << QStringLiteral("end program"); };
    env.Timings.showPauseMs = 50;
    env.Timings.startPauseMs = 100;
    env.Timings.pollMs = 20;
    env.Timings.runner = EncoderTimings{100, 50};
}

// Tears down in order: the answerer stops polling first. m_main takes the dialog with it, so
// m_dialog is cleared before the parts go, and the temporary folder goes last.
void BatchTest::cleanup()
{
    m_answerer.reset();
    m_main.reset();
    m_dialog = nullptr;
    m_proc.reset();
    m_dir.reset();
}

// Every row claims 1 KB and starts at 00:00:00, and end serves as both its shown duration and its
// end cell. The default 00:00:01 fits the one-second clips.
void BatchTest::addRow(const QString &path, bool checked, const QString &end)
{
    SourceRow row = SourceRow::ForNewSource(path, "1 KB", end);
    row.setCell(SourceRow::kStartColumn, "00:00:00");
    row.setCell(SourceRow::kEndColumn, end);
    row.setChecked(checked);
    m_proc->sources.appendRow(row);
}

QStringList BatchTest::logFiles() const
{
    return {m_appDir + "log.txt", QCoreApplication::applicationDirPath() + "/log.txt"};
}

// Collects from both logs the appended messages that begin with prefix. The text is split at CRLF
// and the part after the first '|' is matched, so "stamp|parameter: x" with prefix "parameter: "
// yields "parameter: x". A log that cannot be opened is skipped.
QStringList BatchTest::logLines(const QString &prefix) const
{
    QStringList found;
    for (const QString &path : logFiles()) {
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly))
            continue;
        // Only what this test wrote.
        log.seek(m_logStart.value(path));
        for (const QString &line : QString::fromUtf8(log.readAll()).split("\r\n")) {
            const int bar = static_cast<int>(line.indexOf('|'));
            if (bar >= 0 && line.mid(bar + 1).startsWith(prefix))
                found << line.mid(bar + 1);
        }
    }
    return found;
}

QStringList BatchTest::outputs() const
{
    return QDir(m_outDir).entryList(QDir::Files, QDir::Name);
}

QStringList BatchTest::allOutputFiles() const
{
    return QDir(m_outDir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Writes eleven bytes of text under an .avi name, replacing any earlier copy. The path is returned
// even when the file could not be opened.
QString BatchTest::writeBrokenSource()
{
    const QString broken = m_fixtures.path() + "/broken.avi";
    QFile file(broken);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a video");
    return broken;
}

// Polls every 5 ms for a running tcore; Find gives 0 while none runs. The timer is a child of the
// dialog, so it goes with the dialog. It stops and is scheduled for deletion before f runs, so f
// runs at most once.
void BatchTest::whenEncoderRuns(std::function<void()> f)
{
    auto *timer = new QTimer(m_dialog);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, m_dialog, [timer, f] {
        if (processtree::Find("tcore") == 0)
            return;
        timer->stop();
        timer->deleteLater();
        f();
    });
    timer->start();
}
