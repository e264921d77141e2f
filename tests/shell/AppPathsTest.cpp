/*
 * Tests how AppPaths picks between a portable layout, where settings and logs live in the program
 * folder, and an installed one, where they go to the XDG config and state folders under HOME. Each
 * fixture test builds a program folder lib/clipwright and a home folder in a fresh temporary
 * folder and passes its own QProcessEnvironment to AppPaths::Decide, so the environment of the
 * test run plays no part. The tests also check that only the Prepared… calls make folders, that
 * those folders are private to the owner, and which folder serves as the data folder. The last
 * test changes the process-wide current AppPaths and sets it back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/AppPaths.h"

namespace {

// A program folder and a home folder in a temporary folder.
class AppPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("lib/clipwright"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("home"));
        // HOME points into the temporary folder; home() has no trailing slash, so the expected
        // paths below append their own, as in home() + "/.config/Clipwright/".
        m_env.insert("HOME", home());
    }

    // Ends in a slash, the form ProgramDir returns even when Decide is given the folder without
    // one.
    QString program() const { return m_dir.path() + "/lib/clipwright/"; }
    QString home() const { return m_dir.path() + "/home"; }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

TEST_F(AppPathsTest, AProgramFolderWithAWritableConfigFolderIsPortable)
{
    ASSERT_TRUE(QDir(program()).mkdir("Config"));
    m_env.insert("XDG_CONFIG_HOME", home() + "/cfg");
    const AppPaths paths = AppPaths::Decide(m_dir.path() + "/lib/clipwright", m_env);
    EXPECT_TRUE(paths.IsPortable());
    EXPECT_EQ(paths.ProgramDir(), program());
    EXPECT_EQ(paths.ConfigDir(), program() + "Config/");
    // In the portable layout the logs go to the program folder itself, not to Config.
    EXPECT_EQ(paths.LogDir(), program());
    // The program never makes the Config folder of a portable program folder.
    ASSERT_TRUE(QDir(program()).rmdir("Config"));
    EXPECT_EQ(AppPaths::Portable(program()).ConfigFile("UserSettings.ini"),
              program() + "Config/UserSettings.ini");
    EXPECT_FALSE(QFileInfo::exists(program() + "Config"));
}

TEST_F(AppPathsTest, WithoutAConfigFolderItIsInstalledInTheXdgFolders)
{
    // Each row gives XDG_CONFIG_HOME and XDG_STATE_HOME and the expected config and log folders
    // below home; an "@" in a value stands for home, so "@/cfg" becomes an absolute path under
    // home.
    const struct
    {
        const char *configHome; // nullptr: unset
        const char *stateHome;
        QString configDir;
        QString logDir;
    } cases[] = {
        {nullptr, nullptr, "/.config/Clipwright/", "/.local/state/Clipwright/"},
        {"", "", "/.config/Clipwright/", "/.local/state/Clipwright/"},
        // Relative values are not valid base folders and count as unset.
        {"cfg", "st", "/.config/Clipwright/", "/.local/state/Clipwright/"},
        {"@/cfg", "@/st/", "/cfg/Clipwright/", "/st/Clipwright/"},
    };
    for (const auto &c : cases) {
        // A fresh copy of the fixture's environment per row, so variables of one row do not carry
        // into the next.
        QProcessEnvironment env = m_env;
        const auto set = [&](const char *name, const char *value) {
            // A null value leaves the variable unset, while the empty string is set, which is the
            // difference between the first two rows.
            if (value)
                env.insert(name, QString(value).replace("@", home()));
        };
        set("XDG_CONFIG_HOME", c.configHome);
        set("XDG_STATE_HOME", c.stateHome);
        const AppPaths paths = AppPaths::Decide(program(), env);
        // Failures name the row by its XDG_CONFIG_HOME value.
        SCOPED_TRACE(c.configHome ? c.configHome : "(unset)");
        EXPECT_EQ(paths.GetMode(), AppPaths::Mode::Installed);
        EXPECT_EQ(paths.ProgramDir(), program());
        EXPECT_EQ(paths.ConfigDir(), home() + c.configDir);
        EXPECT_EQ(paths.LogDir(), home() + c.logDir);
    }
}

TEST_F(AppPathsTest, AConfigFolderThisUserCannotWriteMeansInstalled)
{
    ASSERT_TRUE(QDir(program()).mkdir("Config"));
    // Read and search rights for the owner and others, none to write, so the current user cannot
    // write the Config folder.
    ASSERT_TRUE(QFile::setPermissions(program() + "Config",
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther));
    // Skipped only after the folder is made read-only, because root writes it anyway and would
    // find it portable.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root can write any folder";
    EXPECT_EQ(AppPaths::Decide(program(), m_env).GetMode(), AppPaths::Mode::Installed);
}

TEST_F(AppPathsTest, InstalledFoldersAreMadeOnFirstWritePrivateToTheUser)
{
    // Two levels that do not yet exist, so PreparedLogDir has to make the whole chain.
    m_env.insert("XDG_STATE_HOME", home() + "/state/deeper");
    const AppPaths paths = AppPaths::Decide(program(), m_env);
    EXPECT_FALSE(QFileInfo::exists(paths.ConfigDir()));
    EXPECT_FALSE(QFileInfo::exists(paths.LogDir()));

    // Reading makes no folder (clipwright-cli only reads the settings); writing does.
    EXPECT_EQ(paths.ConfigFile("UserProfileInfo.ini"), paths.ConfigDir() + "UserProfileInfo.ini");
    EXPECT_FALSE(QFileInfo::exists(paths.ConfigDir()));
    EXPECT_EQ(paths.PreparedConfigFile("UserProfileInfo.ini"),
              paths.ConfigDir() + "UserProfileInfo.ini");
    EXPECT_TRUE(QFileInfo(paths.ConfigDir()).isDir());
    EXPECT_EQ(paths.PreparedLogDir(), home() + "/state/deeper/Clipwright/");
    EXPECT_TRUE(QFileInfo(paths.LogDir()).isDir());
    // 0x0077 masks the group and other permission bits of QFileDevice::Permissions, so every
    // folder made, the in-between state folder included, must grant nothing beyond its owner.
    for (const QString &folder : {paths.ConfigDir(), paths.LogDir(), home() + "/state"})
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0) << folder.toStdString();
}

TEST_F(AppPathsTest, AFolderThatCannotBeMadeIsLeftToTheWriteToReport)
{
    // A file where the XDG folder should be: no folder can be made below it, for root too.
    QFile blocker(home() + "/blocked");
    // A plain file takes the place of the config base folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_env.insert("XDG_CONFIG_HOME", blocker.fileName());
    const AppPaths paths = AppPaths::Decide(program(), m_env);
    // The prepared path is still returned in full; the failure to make the folder is left for the
    // write of the file to meet.
    EXPECT_EQ(paths.PreparedConfigFile("UserSettings.ini"),
              blocker.fileName() + "/Clipwright/UserSettings.ini");
    EXPECT_FALSE(QFileInfo(paths.ConfigDir()).isDir());
}

TEST_F(AppPathsTest, TheDataFolderIsTheOneThatHoldsTheResourceModule)
{
    const QString shared = m_dir.path() + "/share/clipwright/";
    auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    const AppPaths paths = AppPaths::Decide(program(), m_env);
    // Neither holds it: the program folder, which the missing-module message names.
    EXPECT_EQ(paths.DataDir(), program());
    // The Debian package's layout: <prefix>/share/clipwright beside <prefix>/lib/clipwright.
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(touch(shared + "Res.rcc"));
    // With the module only in share/clipwright, that folder is the data folder.
    EXPECT_EQ(paths.DataDir(), shared);
    // A program folder with its own module (a build, a portable copy) reads its own.
    ASSERT_TRUE(touch(program() + "Res.rcc"));
    // Once the program folder has its own module it is chosen over share/clipwright.
    EXPECT_EQ(paths.DataDir(), program());
}

TEST(AppPathsCurrent, IsPortableInTheExecutablesFolderUntilStartUpDecides)
{
    // The executable's folder is read through /proc/self/exe, with a trailing slash added.
    const QString exeDir = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath() + '/';
    EXPECT_EQ(AppPaths::ExecutableDir(), exeDir);
    EXPECT_TRUE(AppPaths::Current().IsPortable());
    EXPECT_EQ(AppPaths::Current().ConfigDir(), exeDir + "Config/");

    QProcessEnvironment env;
    env.insert("HOME", "/home/someone");
    // A program folder that does not exist has no Config folder, so the decision is installed and
    // the logs go under the HOME given here.
    AppPaths::SetCurrent(AppPaths::Decide("/nonexistent/lib/clipwright", env));
    EXPECT_EQ(AppPaths::Current().LogDir(), "/home/someone/.local/state/Clipwright/");
    // Sets the current paths back to the portable default, so other tests in this process see the
    // state they started with.
    AppPaths::SetCurrent(AppPaths::Portable(exeDir));
}

} // namespace
