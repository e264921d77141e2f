/*
 * Checks the user settings and custom profile storage by driving them through a temporary portable
 * program folder and comparing the exact bytes of the INI files in its Config folder.
 * SettingsFixture creates the folder, points AppPaths at it and builds a ProgramParts whose
 * dialogs are scripted FakeUserDialogs. Tests call settings Load, Save, SaveInitDir and
 * LoadInitDir, or the outputOptions profile commands on the option lists, and then read the files
 * back. CustomProfileTest also fills the option lists and loads the settings first. An inotify
 * watch counts file replacements, and a child process with a file size limit stands in for a full
 * disk.
 */
#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "conversion/ParallelJobs.h"
#include "conversion/SizeLimit.h"
#include "settings/ConfigFolder.h"
#include "ChildRun.h"
#include "FakeUserDialogs.h"
#include "settings/IniFile.h"
#include "report/AppErrors.h"
#include "platform/AppPaths.h"
#include "shell/ProgramParts.h"

namespace {

// A program folder with a Config folder, the two controllers on it, the option lists
// filled as at start-up and the user's answers scripted.
class SettingsFixture : public ::testing::Test
{
protected:
    // ASSERTs here stop the test before any body runs if the temporary folder or its Config
    // subfolder cannot be made.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("Config"));
        // The trailing slash is required because config() appends "Config/" with no separator of
        // its own.
        m_proc.jobs.ProgramDir = m_dir.path() + '/';
        // From here on the settings and profile code read and write inside m_dir, which is where
        // config() and read() look for the files.
        AppPaths::SetCurrent(AppPaths::Portable(m_proc.jobs.ProgramDir));
    }

    // config("") gives the Config folder itself, ending in a slash; the inotify watch and the
    // folder-removal tests use that form.
    QString config(const QString &name) const { return m_proc.jobs.ProgramDir + "Config/" + name; }

    // Truncate means each call replaces the whole file, so each loop case starts from only its own
    // bytes. An ASSERT failure here returns only from this helper, not from the calling test.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(config(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // "<missing>" is a sentinel, so a test can compare against it to prove that no file was
    // created.
    QByteArray read(const QString &name) const
    {
        QFile file(config(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    OptionLists &boxes() { return m_proc.optionLists; }

    // Declaration order matters. m_dialogs is constructed before m_proc takes its address and is
    // destroyed after it. m_dir is destroyed last, which deletes the folder and every file the
    // test wrote.
    QTemporaryDir m_dir;
    FakeUserDialogs m_dialogs;
    ProgramParts m_proc{&m_dialogs};
};

using UserSettingsTest = SettingsFixture;

// With no UserSettings.ini, Load must replace the window's initial states with the defaults and
// must not create the file.
TEST_F(UserSettingsTest, AFirstRunGivesTheDefaults)
{
    EXPECT_TRUE(m_proc.settings.showOutputFolder().isChecked()); // the window's design
    m_proc.settings.Load();
    EXPECT_FALSE(m_proc.settings.showOutputFolder().isChecked());
    EXPECT_FALSE(m_proc.settings.powerOffWhenDone().isChecked());
    EXPECT_EQ(m_proc.settings.outputFolder().text(), QDir::homePath() + "/Clipwright");
    // The default start folder is the home folder with a trailing slash, in the same form
    // LoadInitDir gives for stored folders.
    EXPECT_EQ(m_proc.settings.LoadInitDir(), QDir::homePath() + '/');
    EXPECT_EQ(read("UserSettings.ini"), "<missing>");
}

// In a freshly created file the section is preceded by an empty line. InitDir comes first because
// SaveInitDir wrote it before Save added the remaining keys, and only the folder part of the saved
// path is kept.
TEST_F(UserSettingsTest, TheWorkedExample)
{
    m_proc.settings.Load();
    m_proc.settings.SaveInitDir("/media/Video/first.avi");
    m_proc.settings.showOutputFolder().setChecked(true);
    m_proc.settings.Save();
    const QString out = QDir::homePath() + "/Clipwright";
    EXPECT_EQ(read("UserSettings.ini"),
              "\r\n[USRInfo]\r\nInitDir=/media/Video/\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=" +
                  out.toUtf8() + "\r\n");

    // A separate UserSettings reads the same file, which proves the values persisted. The "design"
    // text is set first so the test can see Load overwrite it with the stored OutDir.
    UserSettings next;
    next.outputFolder().setText("design");
    next.Load();
    EXPECT_TRUE(next.showOutputFolder().isChecked());
    EXPECT_FALSE(next.powerOffWhenDone().isChecked());
    EXPECT_EQ(next.outputFolder().text(), out);
    EXPECT_EQ(next.LoadInitDir(), "/media/Video/");
}

// Saving the settings replaces the file once, however many keys change, and not at all
// when nothing changed (each replacement is one rename into the Config folder).
TEST_F(UserSettingsTest, ASaveIsOneFileWrite)
{
    // Non-blocking, so read returns -1 once no events are pending and the drain loop ends instead
    // of waiting. IN_MOVED_TO reports files renamed into the folder.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(config("")).constData(), IN_MOVED_TO),
              0);
    // Each call drains every pending event, so the second call sees only the renames that happened
    // after the first call.
    const auto replacements = [watch] {
        int count = 0;
        // The alignment lets the reinterpret_cast below read inotify_event headers from the
        // buffer.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // The comparison yields 0 or 1, so only renames onto UserSettings.ini are counted.
                count += QByteArray(event->name) == "UserSettings.ini";
                // Each record is a fixed header followed by len bytes of padded name, and that is
                // how far the cursor advances to reach the next record.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    };
    m_proc.settings.Load();
    m_proc.settings.showOutputFolder().setChecked(true);
    m_proc.settings.powerOffWhenDone().setChecked(true);
    m_proc.settings.outputFolder().setText("/media/out");
    // Three values have changed, yet the save must show up as exactly one rename.
    m_proc.settings.Save();
    EXPECT_EQ(replacements(), 1);
    // Nothing changed since the last save, so no rename is expected.
    m_proc.settings.Save();
    EXPECT_EQ(replacements(), 0);
    ::close(watch);
}

// The size limit: an older file has none and keeps its bytes when saved without one; a
// limit set is kept as a number of MB; a value that is no limit counts as none.
TEST_F(UserSettingsTest, TheSizeLimitIsKeptOnceSet)
{
    // This older file has no SizeLimit key and no empty line before its section.
    write("UserSettings.ini", "[USRInfo]\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=/out\r\n");
    UserSettings &settings = m_proc.settings;
    settings.Load();
    EXPECT_EQ(settings.sizeLimit().text(), "None");
    EXPECT_EQ(m_proc.jobs.SizeLimitMB, 0);
    // Saving without a limit leaves the bytes identical: no SizeLimit key is added.
    settings.Save();
    EXPECT_EQ(read("UserSettings.ini"), "[USRInfo]\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=/out\r\n");

    // Setting the list's text is enough to update jobs.SizeLimitMB; no save is needed for that.
    settings.sizeLimit().setText("12.5 MB");
    EXPECT_EQ(m_proc.jobs.SizeLimitMB, 12.5); // the jobs follow at once
    settings.Save();
    EXPECT_TRUE(read("UserSettings.ini").endsWith("OutDir=/out\r\nSizeLimit=12.5\r\n"));
    // Once the key exists, choosing "None" writes SizeLimit=0 instead of removing the line.
    settings.sizeLimit().setText("None");
    settings.Save();
    EXPECT_TRUE(read("UserSettings.ini").endsWith("SizeLimit=0\r\n"));

    // Of these stored values only "25" is a usable limit. "abc", "-3" and "0" each load as "None".
    for (const char *stored : {"25", "abc", "-3", "0"}) {
        write("UserSettings.ini", QByteArray("[USRInfo]\r\nSizeLimit=") + stored + "\r\n");
        settings.Load();
        EXPECT_EQ(settings.sizeLimit().text(), QString(stored) == "25" ? "25 MB" : "None") << stored;
    }
}

// Conversions at the same time: an older file gives Automatic and keeps its bytes when saved
// without a choice; a number is kept once chosen; what the Options dialog cannot show (no
// number, below 1, above the cores) is Automatic.
TEST_F(UserSettingsTest, ConversionsAtTheSameTimeAreAutomaticUnlessChosen)
{
    const QByteArray older = "[USRInfo]\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=/out\r\n";
    write("UserSettings.ini", older);
    UserSettings &settings = m_proc.settings;
    // Setting 3 before Load proves that a missing key resets the choice to Automatic rather than
    // leaving the old value.
    settings.SetConversionsAtOnce(3);
    settings.Load();
    EXPECT_EQ(settings.ConversionsAtOnce(), ParallelJobs::kAutomatic);
    settings.Save();
    EXPECT_EQ(read("UserSettings.ini"), older);

    settings.SetConversionsAtOnce(1);
    settings.Save();
    EXPECT_TRUE(read("UserSettings.ini").endsWith("OutDir=/out\r\nConversionsAtOnce=1\r\n"));
    settings.SetConversionsAtOnce(ParallelJobs::kAutomatic);
    settings.Save();
    // Automatic is stored as 0.
    EXPECT_TRUE(read("UserSettings.ini").endsWith("ConversionsAtOnce=0\r\n"));

    // The upper bound depends on the machine's core count. For example, with 8 cores, "8" is kept
    // and "9" loads as Automatic.
    const QByteArray cores = QByteArray::number(ParallelJobs::Cores());
    const QByteArray tooMany = QByteArray::number(ParallelJobs::Cores() + 1);
    for (const QByteArray &stored : {QByteArray("1"), cores, QByteArray("0"), QByteArray("abc"),
                                     QByteArray("-2"), QByteArray(""), tooMany}) {
        write("UserSettings.ini", "[USRInfo]\r\nConversionsAtOnce=" + stored + "\r\n");
        // The value is reset to 1 before each Load, so every rejected stored value must actively
        // turn it back to Automatic.
        settings.SetConversionsAtOnce(1);
        settings.Load();
        const bool kept = stored == "1" || stored == cores;
        EXPECT_EQ(settings.ConversionsAtOnce(), kept ? stored.toInt() : ParallelJobs::kAutomatic)
            << stored.constData();
    }
}

// Copying streams that already fit: on for a file without the key, which keeps its bytes
// when saved so; off is written once chosen, and only "0" reads as off.
TEST_F(UserSettingsTest, CopyingFittingStreamsIsOnUnlessTurnedOff)
{
    const QByteArray older = "[USRInfo]\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=/out\r\n";
    write("UserSettings.ini", older);
    UserSettings &settings = m_proc.settings;
    // Setting false before Load proves that a missing key turns copying back on.
    settings.SetCopyFittingStreams(false);
    settings.Load();
    EXPECT_TRUE(settings.CopyFittingStreams());
    settings.Save();
    EXPECT_EQ(read("UserSettings.ini"), older);

    settings.SetCopyFittingStreams(false);
    settings.Save();
    EXPECT_TRUE(read("UserSettings.ini").endsWith("OutDir=/out\r\nCopyFittingStreams=0\r\n"));
    // Setting true and then loading proves that the stored "0" is what turns it off.
    settings.SetCopyFittingStreams(true);
    settings.Load();
    EXPECT_FALSE(settings.CopyFittingStreams());

    // Only a value that trims to "0" reads as off. For example, " 0 " is off, while "", "yes" and
    // "1" are on.
    for (const char *stored : {"1", "", "yes", " 0 "}) {
        write("UserSettings.ini", QByteArray("[USRInfo]\r\nCopyFittingStreams=") + stored + "\r\n");
        settings.Load();
        EXPECT_EQ(settings.CopyFittingStreams(), QByteArray(stored).trimmed() != "0") << stored;
    }
}

// Parse accepts "None" (in any case), an empty string, or a positive decimal with an optional "MB"
// in any case and surrounding blanks. It rejects zero, negatives, commas, exponents, inf and nan.
TEST(SizeLimitText, ReadsWhatTheUserTypes)
{
    const struct
    {
        const char *typed;
        bool accepted;
        double mb;
        const char *shown;
    } cases[] = {
        {"None", true, 0, "None"},   {"", true, 0, "None"},        {"none", true, 0, "None"},
        {"25", true, 25, "25 MB"},   {"25 MB", true, 25, "25 MB"}, {" 8mb ", true, 8, "8 MB"},
        {"12.5", true, 12.5, "12.5 MB"}, {"0", false, -1, ""},     {"-3", false, -1, ""},
        {"abc", false, -1, ""},      {"12,5", false, -1, ""},      {"1e9", false, -1, ""},
        {"inf", false, -1, ""},      {"nan", false, -1, ""},
    };
    for (const auto &c : cases) {
        // mb starts at -1 and the rejected cases expect -1 afterwards, so a failed Parse must
        // leave its output untouched. Accepted text yields 0 for no limit.
        double mb = -1;
        EXPECT_EQ(SizeLimit::Parse(c.typed, &mb), c.accepted) << c.typed;
        EXPECT_EQ(mb, c.mb) << c.typed;
        if (c.accepted) {
            // Text is checked only for accepted input. It renders 0 as "None" and other values as
            // the number plus " MB", for example 12.5 as "12.5 MB".
            EXPECT_EQ(SizeLimit::Text(mb), c.shown) << c.typed;
        }
    }
    EXPECT_EQ(SizeLimit::Choices(),
              QStringList({"None", "8 MB", "10 MB", "16 MB", "25 MB", "50 MB", "100 MB"}));
}

// After trimming, only "1" ticks the boxes. The last line has no line ending, which shows an
// unterminated final line is still read.
TEST_F(UserSettingsTest, OnlyOneTicksACheckBox)
{
    const struct
    {
        const char *value;
        bool ticked;
    } cases[] = {{"1", true},  {" 1 ", true}, {"true", false}, {"yes", false},
                 {"0", false}, {"", false},   {"01", false},   {"\x01", false}};
    for (const auto &c : cases) {
        write("UserSettings.ini",
              QByteArray("[USRInfo]\r\nSHWDDir=") + c.value + "\r\nSHUTDOWN=" + c.value);
        // Each box starts in the opposite state, so every case proves that Load actually set it.
        m_proc.settings.showOutputFolder().setChecked(!c.ticked);
        m_proc.settings.powerOffWhenDone().setChecked(!c.ticked);
        m_proc.settings.Load();
        EXPECT_EQ(m_proc.settings.showOutputFolder().isChecked(), c.ticked) << c.value;
        EXPECT_EQ(m_proc.settings.powerOffWhenDone().isChecked(), c.ticked) << c.value;
    }
}

// The file uses bare LF endings. An empty OutDir leaves the field's text as it was, while an empty
// InitDir falls back to the home folder.
TEST_F(UserSettingsTest, AnEmptyOutDirKeepsTheFieldsText)
{
    write("UserSettings.ini", "[USRInfo]\nOutDir=\nInitDir=");
    m_proc.settings.outputFolder().setText("/design/text");
    m_proc.settings.Load();
    EXPECT_EQ(m_proc.settings.outputFolder().text(), "/design/text");
    EXPECT_EQ(m_proc.settings.LoadInitDir(), QDir::homePath() + '/');
}

TEST_F(UserSettingsTest, SaveInitDirWritesOnlyAFolder)
{
    // An empty path and a path with no folder part both write nothing, so no file appears.
    m_proc.settings.SaveInitDir(QString()); // before the first confirmed dialog
    m_proc.settings.SaveInitDir("no-folder.avi");
    EXPECT_EQ(read("UserSettings.ini"), "<missing>");
    m_proc.settings.SaveInitDir("/a/b c/ünï/clip.avi");
    m_proc.settings.SaveInitDir("/a/b c/ünï/clip.avi"); // the Open command saves twice: one line stays
    // The non-ASCII folder name round-trips, and repeating the same path leaves a single InitDir
    // line.
    EXPECT_EQ(read("UserSettings.ini"), "\r\n[USRInfo]\r\nInitDir=/a/b c/ünï/\r\n");
    EXPECT_EQ(m_proc.settings.LoadInitDir(), "/a/b c/ünï/");
}

// A comment line, a lower-case section name, a lower-case key, blanks around "=", and a bare CR as
// a line end. Load finds SHWDDir, so the section name matched regardless of case and the blanks
// were trimmed. LoadInitDir ignores "initdir", so key names must match exactly.
TEST_F(UserSettingsTest, AHandWrittenFileIsReadAndUpdatedByItsRules)
{
    write("UserSettings.ini", "; by hand\n[usrinfo]\ninitdir=/small/\nSHWDDir = 1\r"
                              "OutDir=/out dir/\r\n[Other]\r\nx=y");
    EXPECT_EQ(m_proc.settings.LoadInitDir(), QDir::homePath() + '/');
    m_proc.settings.Load();
    EXPECT_TRUE(m_proc.settings.showOutputFolder().isChecked());
    EXPECT_EQ(m_proc.settings.outputFolder().text(), "/out dir/");
    m_proc.settings.SaveInitDir("/big/file.avi");
    m_proc.settings.Save();
    // Save keeps the comment and the unknown initdir line, rewrites every line end as CRLF and
    // "SHWDDir = 1" as "SHWDDir=1", and adds the new keys at the end of [USRInfo], ahead of
    // [Other].
    EXPECT_EQ(read("UserSettings.ini"),
              "; by hand\r\n[usrinfo]\r\ninitdir=/small/\r\nSHWDDir=1\r\nOutDir=/out dir/\r\n"
              "InitDir=/big/\r\nSHUTDOWN=0\r\n[Other]\r\nx=y\r\n");
}

TEST_F(UserSettingsTest, BadFilesGiveTheDefaults)
{
    // Fills 64 KiB with the bytes (i * 7919) % 251, all below 251 and including NUL. For example,
    // i = 1 gives 138.
    QByteArray junk(64 * 1024, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) % 251);
    const QByteArray files[] = {
        junk,
        QByteArray("[USRInfo]\0SHWDDir=1\0", 20),
        "[USRInfo]\r\nSHWDDir=" + QByteArray(2 * 1024 * 1024, '1'),
        "\r\r\n\n[USRInfo]\n\r\n\rOutDir=\xff\xfe\r",
    };
    for (const QByteArray &bytes : files) {
        write("UserSettings.ini", bytes);
        // The parsed lines are captured before Load and Save so the junk case can compare them
        // afterwards.
        const QList<QByteArray> lines = IniFile(config("UserSettings.ini")).Lines();
        // Ticking first means a bad file that left the state alone would fail the next
        // expectation.
        m_proc.settings.showOutputFolder().setChecked(true);
        m_proc.settings.Load();
        EXPECT_FALSE(m_proc.settings.showOutputFolder().isChecked());
        EXPECT_FALSE(m_proc.settings.powerOffWhenDone().isChecked());
        // Save must complete without throwing on each of these files.
        m_proc.settings.Save();
        if (&bytes == &files[0]) { // the junk stays, the section follows it
            EXPECT_EQ(IniFile(config("UserSettings.ini")).Lines().mid(0, lines.size()), lines);
        }
    }
}

TEST_F(UserSettingsTest, AMissingConfigFolderReadsDefaultsAndFailsToSave)
{
    // With the Config folder gone, reads must fall back to the defaults while writes must throw.
    ASSERT_TRUE(QDir(config("")).removeRecursively());
    m_proc.settings.Load();
    EXPECT_FALSE(m_proc.settings.showOutputFolder().isChecked());
    EXPECT_EQ(m_proc.settings.LoadInitDir(), QDir::homePath() + '/');
    EXPECT_TRUE(ConfigFolder::Sections("UserProfileInfo.ini").isEmpty());
    try {
        m_proc.settings.Save();
        // Reached only if Save returned normally instead of throwing.
        FAIL() << "no error";
    } catch (const EInOutError &error) {
        // The message begins with the full quoted path of the file that could not be created.
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith("Cannot create file \"" + config("UserSettings.ini") + "\". "));
    }
    EXPECT_THROW(m_proc.settings.SaveInitDir("/a/b.avi"), EInOutError);
    // Neither failed write recreated the Config folder.
    EXPECT_FALSE(QFileInfo::exists(config("")));
}

TEST_F(UserSettingsTest, ConfigReadersReadAnyFileOfTheConfigFolder)
{
    // Sections lists the section names in file order with blanks trimmed, so "[ A ]" gives "A". A
    // missing file gives an empty list.
    write("Other.ini", "[B]\r\nB=2\r\n[ A ]\r\nA=1\r\n[C]\r\nc=3\r\n");
    EXPECT_EQ(ConfigFolder::Sections("Other.ini"), QStringList({"B", "A", "C"}));
    EXPECT_TRUE(ConfigFolder::Sections("Missing.ini").isEmpty());
}

// The custom profiles, worked through the Options dialog's lists.
class CustomProfileTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The lists are filled before the settings load, so the six profile lists have items for
        // select and setSix to pick.
        m_proc.outputOptions.FillAll();
        m_proc.settings.Load();
    }

    // Selects the six lists by their items: size, frame rate, video bitrate, audio
    // bitrate, channels, sample rate.
    void select(const QStringList &items)
    {
        const auto lists = boxes().profileLists();
        for (int i = 0; i < 6; ++i) {
            // Each item is looked up by its text. A missing item fails the ASSERT, which returns
            // only from this helper.
            const int index = int(lists[i]->items().indexOf(items[i]));
            ASSERT_GE(index, 0) << items[i].toStdString();
            lists[i]->setSelectedIndex(index);
        }
    }

    // The current selections are joined with '|' in list order, as in "4|1|3|5|1|2".
    QString six() { return boxes().currentSelections(); }

    // Refills the custom profile list as the Options dialog does and selects name.
    void choose(const QString &name)
    {
        OptionListModel &list = boxes().customProfile();
        // The list is cleared and then refilled from the section names. A name that is not present
        // gives indexOf -1, which leaves nothing selected.
        list.clear();
        list.addItems(ConfigFolder::Sections("UserProfileInfo.ini"));
        list.setSelectedIndex(int(list.items().indexOf(name)));
    }

    void setSix(const QString &selections)
    {
        // Each field is taken as an index. A field that is no number gives toInt's 0.
        const QStringList fields = selections.split('|');
        const auto lists = boxes().profileLists();
        for (int i = 0; i < 6; ++i)
            lists[i]->setSelectedIndex(fields[i].toInt());
    }
};

TEST_F(CustomProfileTest, TheWorkedExample)
{
    select({"320x240", "15", "256", "128", "2 channels, Stereo", "44100"});
    // The prompt's initial text comes from the profile counter; it is "UserProfileInfo1" for the
    // first add.
    m_dialogs.inputAnswers = {{true, "UserProfileInfo1"}};
    m_proc.outputOptions.AddCustomProfile();
    ASSERT_EQ(m_dialogs.shown.size(), 1);
    EXPECT_EQ(m_dialogs.shown[0].text, "Plese input a name");
    EXPECT_EQ(m_dialogs.shown[0].initialText, "UserProfileInfo1");

    select({"176x144", "11", "128", "64", "1 channel, Mono", "22050"});
    m_dialogs.inputAnswers = {{true, "Phone"}};
    m_proc.outputOptions.AddCustomProfile();
    EXPECT_EQ(m_dialogs.shown[1].initialText, "UserProfileInfo2");

    // Each profile becomes a section and a key of the same name whose value is the six indices.
    // Each new section follows an empty line, and the counter file records the two adds.
    EXPECT_EQ(read("UserProfileInfo.ini"), "\r\n[UserProfileInfo1]\r\nUserProfileInfo1=4|1|3|5|1|2"
                                           "\r\n\r\n[Phone]\r\nPhone=2|0|2|3|0|0\r\n");
    EXPECT_EQ(read("UserProfileCount.ini"), "\r\n[count]\r\ncount=2\r\n");

    choose("UserProfileInfo1");
    // ReadCustomProfile returns the stored string for the selected name, and ApplyCustomProfile
    // selects those indices in the six lists.
    EXPECT_EQ(m_proc.outputOptions.ReadCustomProfile(), "4|1|3|5|1|2");
    m_proc.outputOptions.ApplyCustomProfile();
    EXPECT_EQ(six(), "4|1|3|5|1|2");

    m_proc.outputOptions.DeleteCustomProfile();
    // Deleting removes the section's header and key but leaves the empty line that preceded it.
    EXPECT_EQ(read("UserProfileInfo.ini"), "\r\n\r\n[Phone]\r\nPhone=2|0|2|3|0|0\r\n");
}

TEST_F(CustomProfileTest, TheCounterGrowsOnEveryAddCancelledOrNot)
{
    // There is no scripted answer here, so the dialog is cancelled; the counter still advances.
    m_proc.outputOptions.AddCustomProfile(); // cancelled
    m_proc.outputOptions.AddCustomProfile();
    ASSERT_EQ(m_dialogs.shown.size(), 2);
    EXPECT_EQ(m_dialogs.shown[0].initialText, "UserProfileInfo1");
    EXPECT_EQ(m_dialogs.shown[1].initialText, "UserProfileInfo2");
    EXPECT_EQ(m_dialogs.shown[1].caption, m_dialogs.shown[0].caption);
    // No profile was stored by either cancelled add, yet the counter file says 2.
    EXPECT_EQ(read("UserProfileInfo.ini"), "<missing>");
    EXPECT_EQ(read("UserProfileCount.ini"), "\r\n[count]\r\ncount=2\r\n");

    // A counter that is no number reads as 0.
    for (const QByteArray &counter :
         {QByteArray("[count]\r\ncount=many\r\n"), QByteArray("[count]\r\ncount=\0\0\0", 18),
          QByteArray("\xff\xfe\x00junk", 7)}) {
        write("UserProfileCount.ini", counter);
        m_proc.outputOptions.AddCustomProfile();
        EXPECT_EQ(m_dialogs.shown.last().initialText, "UserProfileInfo1");
    }
    // The largest counter starts over instead of turning negative.
    write("UserProfileCount.ini", "[count]\r\ncount=2147483647\r\n");
    m_proc.outputOptions.AddCustomProfile();
    EXPECT_EQ(m_dialogs.shown.last().initialText, "UserProfileInfo1");
}

TEST_F(CustomProfileTest, AddingUnderAnExistingNameReplacesByTheMatchingRules)
{
    // An existing Phone profile whose stored value differs from the six selections.
    write("UserProfileInfo.ini", "\r\n[Phone]\r\nPhone=1|1|1|1|1|1\r\n");
    setSix("0|0|0|0|0|0");
    m_dialogs.inputAnswers = {{true, "Phone"}, {true, "phone"}};
    m_proc.outputOptions.AddCustomProfile();
    // The name "Phone" matches the stored section, so its value is replaced in place.
    EXPECT_EQ(read("UserProfileInfo.ini"), "\r\n[Phone]\r\nPhone=0|0|0|0|0|0\r\n");
    setSix("2|1|2|2|1|2");
    m_proc.outputOptions.AddCustomProfile();
    // "phone" matches the section "Phone" regardless of case but not its key, so a second key line
    // is added inside the same section.
    EXPECT_EQ(read("UserProfileInfo.ini"),
              "\r\n[Phone]\r\nPhone=0|0|0|0|0|0\r\nphone=2|1|2|2|1|2\r\n");
    EXPECT_EQ(ConfigFolder::Sections("UserProfileInfo.ini"), QStringList({"Phone"}));
    choose("Phone");
    // Reading by "Phone" returns the value of the key that matches exactly.
    EXPECT_EQ(m_proc.outputOptions.ReadCustomProfile(), "0|0|0|0|0|0");
}

TEST_F(CustomProfileTest, OddNamesAreStoredUnchangedAndApplyNothing)
{
    // An empty name writes a bare "[]" header with no key line. " Lead" keeps its leading blank in
    // both the header and the key.
    m_dialogs.inputAnswers = {{true, ""}, {true, " Lead"}};
    m_proc.outputOptions.AddCustomProfile();
    m_proc.outputOptions.AddCustomProfile();
    EXPECT_EQ(read("UserProfileInfo.ini"),
              "\r\n[]\r\n\r\n[ Lead]\r\n Lead=" + six().toUtf8() + "\r\n");
    // Sections trims " Lead" to "Lead", so choosing "Lead" no longer matches the stored key "
    // Lead".
    EXPECT_EQ(ConfigFolder::Sections("UserProfileInfo.ini"), QStringList({"", "Lead"}));
    for (const QString name : {"", "Lead"}) {
        choose(name);
        setSix("0|0|0|0|0|0");
        // Neither name yields a stored value, so ApplyCustomProfile leaves the reset selections
        // alone.
        EXPECT_EQ(m_proc.outputOptions.ReadCustomProfile(), "");
        m_proc.outputOptions.ApplyCustomProfile();
        EXPECT_EQ(six(), "0|0|0|0|0|0");
    }
}

TEST_F(CustomProfileTest, AppliesOnlyWellFormedValues)
{
    const struct
    {
        const char *stored, *after;
    } cases[] = {
        {"1|1|2", "0|0|0|0|0|0"},
        {"1|1|2|5|1|2|", "1|1|2|5|1|2"},    // a trailing empty piece is dropped
        {"1||2|5|1|2", "1|0|2|5|1|2"},      // an empty piece leaves its list
        {"99|1|2|5|1|-1", "-1|1|2|5|1|-1"}, // beyond the list: no selection
        {"1|1|2|5|1|2|3", "0|0|0|0|0|0"},
        {"$1| 1|2|5|1|2 ", "1|1|2|5|1|2"}, // hexadecimal, blanks around a piece
    };
    // Each case starts from all-zero selections, so any list left unchanged shows 0.
    for (const auto &c : cases) {
        write("UserProfileInfo.ini", QByteArray("[P]\r\nP=") + c.stored + "\r\n");
        choose("P");
        setSix("0|0|0|0|0|0");
        m_proc.outputOptions.ApplyCustomProfile();
        EXPECT_EQ(six(), c.after) << c.stored;
    }
}

TEST_F(CustomProfileTest, APieceThatIsNoIntegerStopsWithTheConversionError)
{
    // Pieces are applied left to right, so the five lists before "x" are already set when the
    // conversion error is thrown.
    write("UserProfileInfo.ini", "[P]\r\nP=1|1|2|5|1|x\r\n");
    choose("P");
    setSix("0|0|0|0|0|0");
    try {
        m_proc.outputOptions.ApplyCustomProfile();
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(six(), "1|1|2|5|1|0"); // the lists before the piece are set
}

TEST_F(CustomProfileTest, SaveAndDeleteWorkOnTheNameShown)
{
    // Both saves work on the name shown in the list: first the chosen "A", then the typed "Typed".
    write("UserProfileInfo.ini", "[A]\r\nA=0|0|0|0|0|0\r\n[B]\r\nB=1|1|1|1|1|1\r\n");
    choose("A");
    setSix("2|1|2|3|1|2");
    m_proc.outputOptions.SaveCustomProfile();
    boxes().customProfile().setText("Typed"); // a new name typed into the list
    m_proc.outputOptions.SaveCustomProfile();
    // A's value is replaced in place, and the new name gets its own section at the end, preceded
    // by an empty line.
    EXPECT_EQ(read("UserProfileInfo.ini"), "[A]\r\nA=2|1|2|3|1|2\r\n[B]\r\nB=1|1|1|1|1|1\r\n"
                                           "\r\n[Typed]\r\nTyped=2|1|2|3|1|2\r\n");
    // Saving by name never touches the counter file.
    EXPECT_EQ(read("UserProfileCount.ini"), "<missing>");

    const QByteArray before = read("UserProfileInfo.ini");
    boxes().customProfile().setText("NotStored");
    // Deleting a name that is not stored leaves the file byte for byte.
    m_proc.outputOptions.DeleteCustomProfile();
    EXPECT_EQ(read("UserProfileInfo.ini"), before);
    boxes().customProfile().setText("");
    m_proc.outputOptions.SaveCustomProfile(); // an empty name saves nothing
    EXPECT_EQ(read("UserProfileInfo.ini"), before);

    choose("B");
    m_proc.outputOptions.DeleteCustomProfile();
    EXPECT_EQ(read("UserProfileInfo.ini"), "[A]\r\nA=2|1|2|3|1|2\r\n\r\n[Typed]\r\n"
                                           "Typed=2|1|2|3|1|2\r\n");

    // The list is cleared and then given the text "A", so deletion finds nothing even though "A"
    // is stored.
    boxes().customProfile().clear();
    boxes().customProfile().setText("A");
    m_proc.outputOptions.DeleteCustomProfile(); // an empty list deletes nothing
    EXPECT_TRUE(read("UserProfileInfo.ini").startsWith("[A]"));
}

TEST_F(CustomProfileTest, AMissingConfigFolderFailsTheWritesButNotTheReads)
{
    ASSERT_TRUE(QDir(config("")).removeRecursively());
    // "P" is not among the refilled items, so nothing is selected, and Apply on a missing file
    // must not throw.
    choose("P");
    m_proc.outputOptions.ApplyCustomProfile();
    // The add fails before any dialog is shown.
    EXPECT_THROW(m_proc.outputOptions.AddCustomProfile(), EInOutError);
    EXPECT_TRUE(m_dialogs.shown.isEmpty());
    boxes().customProfile().setText("P");
    EXPECT_THROW(m_proc.outputOptions.SaveCustomProfile(), EInOutError);
    boxes().customProfile().addItem("P");
    // Deleting with no file stored completes without an error.
    m_proc.outputOptions.DeleteCustomProfile(); // nothing stored, nothing to erase
}

// A full disk during a save: the settings, the profiles and the counter each keep their old
// file byte for byte, and the save reports the file it could not write.
TEST_F(CustomProfileTest, AFullDiskKeepsEveryFileAsItWas)
{
    const QByteArray settings =
        "\r\n[USRInfo]\r\nSHWDDir=1\r\nSHUTDOWN=0\r\nOutDir=/home/u/Out\r\n";
    const QByteArray profiles = "\r\n[Phone]\r\nPhone=2|0|2|3|0|0\r\n";
    // Every planned save makes its file longer. For example, the counter goes from 9 to 10, which
    // adds one byte.
    const QByteArray counter = "\r\n[count]\r\ncount=9\r\n";
    write("UserSettings.ini", settings);
    write("UserProfileInfo.ini", profiles);
    write("UserProfileCount.ini", counter);
    m_proc.settings.showOutputFolder().setChecked(true);
    m_proc.settings.outputFolder().setText("/home/u/Converted/For the phone");
    boxes().customProfile().setText("Phone");
    // The new selections make the Phone value one character longer than the stored one.
    setSix("10|1|3|5|1|2"); // one character longer than the stored value

    struct Save
    {
        const char *file;
        std::function<void()> run;
    };
    const Save saves[] = {
        {"UserSettings.ini", [&] { m_proc.settings.Save(); }},
        {"UserProfileInfo.ini", [&] { m_proc.outputOptions.SaveCustomProfile(); }},
        {"UserProfileCount.ini", [&] { m_proc.outputOptions.AddCustomProfile(); }},
    };
    for (const Save &save : saves) {
        // Each file may keep its size but not grow by a byte.
        const auto outcome = childrun::Run([&]() -> std::string {
            // The limit equals the file's current size, so a replacement that needs even one more
            // byte fails to write.
            if (!childrun::LimitFileSize(rlim_t(QFileInfo(config(save.file)).size())))
                return "cannot limit the file size";
            try {
                save.run();
            } catch (const EInOutError &error) {
                // An empty string marks success. Any other message is reported through
                // outcome.message.
                const QString prefix = "Cannot create file \"" + config(save.file) + "\". ";
                return QString::fromUtf8(error.what()).startsWith(prefix)
                           ? std::string()
                           : std::string("other error: ") + error.what();
            }
            return "no error raised";
        });
        EXPECT_TRUE(outcome.passed) << save.file << ": " << outcome.message;
    }
    // The parent reads every file after all three children, so each file must still hold its
    // original bytes.
    EXPECT_EQ(read("UserSettings.ini"), settings);
    EXPECT_EQ(read("UserProfileInfo.ini"), profiles);
    EXPECT_EQ(read("UserProfileCount.ini"), counter);
    // Only the three INI files remain, including hidden ones, so no failed save left a partial
    // file behind.
    EXPECT_EQ(QDir(config("")).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

} // namespace
