/*
 * Tests the built-in profile tables of each output type and how applying a quality level or a
 * custom profile sets the six profile option lists. Each fixture owns a temporary program folder
 * with an empty Config folder, points AppPaths at it and drives one ProgramParts, whose
 * outputOptions, settings and optionLists act on the same list models. startUp fills the lists,
 * loads the settings and applies the selected profile. choose then picks an output type and a
 * profile entry and applies again, and sixValues reads the result back. Custom profiles come from
 * UserProfileInfo.ini, which must be written before startUp.
 */
#include "profiles/ConfigInfo.h"
#include "platform/AppPaths.h"
#include "shell/ProgramParts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder with an empty Config folder, and the two controllers on it.
class ProfilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Asserting here ends the test before any path is built from a folder that could not be
        // created.
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkdir("Config");
        // The trailing slash is needed because later paths are made by plain concatenation, such
        // as ProgramDir + "Config/UserProfileInfo.ini".
        m_proc.jobs.ProgramDir = m_dir.path() + '/';
        // The static current paths are set before any test calls startUp, so the settings and
        // profiles are read from this folder.
        AppPaths::SetCurrent(AppPaths::Portable(m_proc.jobs.ProgramDir));
            }

    // A failed ASSERT here returns only from this helper and not from the test. The bytes are
    // written as given, so each test chooses its own line endings ("\r\n" or "\n").
    void writeProfiles(const QByteArray &text)
    {
        QFile file(m_proc.jobs.ProgramDir + "Config/UserProfileInfo.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Fills the lists and applies the start-up profile, as the main window does.
    void startUp()
    {
        // The lists are filled before the settings are loaded and the profile is applied, matching
        // the start-up order.
        m_proc.outputOptions.FillAll();
        m_proc.settings.Load();
        m_proc.outputOptions.ApplyProfile();
    }

    // The output type is set before the profile entry, and ApplyProfile then reads both. An index
    // of -1 leaves that list with no selection.
    void choose(int outputType, int profile)
    {
        boxes().outputType().setSelectedIndex(outputType);
        boxes().profile().setSelectedIndex(profile);
        m_proc.outputOptions.ApplyProfile();
    }

    // Returns the same models the controllers change, so selections made here are the ones
    // ApplyProfile reads.
    OptionLists &boxes() { return m_proc.optionLists; }

    // The six profile lists as read: size, frame rate, video bitrate, audio bitrate,
    // channels, sample rate.
    QStringList sixValues()
    {
        QStringList values;
        // profileLists gives the lists in the field order of a profile string, which is why other
        // tests index lists[i] with fields[i].
        for (OptionListModel *list : boxes().profileLists())
            values << list->selectedText();
        return values;
    }

    // m_dir is declared before m_proc, so the folder exists before the program parts are built and
    // is removed only after they are destroyed.
    QTemporaryDir m_dir;
    ProgramParts m_proc;
};

} // namespace

TEST_F(ProfilesTest, FillingSelectsEachTablesDefault)
{
    struct Case
    {
        // The fill functions are taken as plain function pointers, so they are static members of
        // OutputOptions.
        void (*fill)(OptionListModel &);
        // The number of entries the fill appends, not counting the pre-existing entry.
        int count;
        const char *selected;
    };
    const Case cases[] = {
        {&OutputOptions::FillOutputTypes, 12, "3GPP - MP4 Codec (*.3gp)"},
        {&OutputOptions::FillVideoSizes, 14, "160x120"},
        {&OutputOptions::FillVideoBitrates, 13, "128"},
        {&OutputOptions::FillFrameRates, 6, "15"},
        {&OutputOptions::FillAspectRatios, 2, "4:3"},
        {&OutputOptions::FillAudioBitrates, 9, "48"},
        {&OutputOptions::FillSampleRates, 4, "44100"},
        {&OutputOptions::FillAudioChannels, 2, "2 channels, Stereo"},
        {&OutputOptions::FillVolumeGains, 21, "200"},
    };
    for (const Case &c : cases) {
        OptionListModel list;
        // A pre-existing entry shows that filling appends rather than replacing.
        list.addItem("kept");
        c.fill(list);
        // The list is not cleared, so the default index counts from the kept entry.
        EXPECT_EQ(list.count(), c.count + 1) << c.selected;
        EXPECT_EQ(list.itemAt(0), "kept");
        // selectedIndex is the default's index within the table alone. For example, if
        // FillVideoSizes selects 1 for "160x120", that text sits at item 2 after "kept".
        EXPECT_EQ(list.itemAt(list.selectedIndex() + 1), c.selected);
    }

    // The 21 volume gains rise in steps of 25: item 1 is 25 and item 20 is 20 × 25 = 500.
    OptionListModel volume;
    m_proc.outputOptions.FillVolumeGains(volume);
    EXPECT_EQ(volume.itemAt(0), "0");
    EXPECT_EQ(volume.itemAt(1), "25");
    EXPECT_EQ(volume.itemAt(20), "500");
}

// This display order fixes the output type indices the other tables follow: 5 is AMR, 6 AAC, 8
// H.264, 9 H.265, 10 M4A and 11 the cut without converting.
TEST_F(ProfilesTest, OutputTypeListShowsTheDisplayNames)
{
    OptionListModel list;
    m_proc.outputOptions.FillOutputTypes(list);
    const QStringList expected = {"3GPP - MP4 Codec (*.3gp)",
                                  "3GPP - amr_nb Codec (*.3gp)",
                                  "3GPP2 - MP4 Codec (*.3g2)",
                                  "3GPP2 - amr_nb Codec (*.3g2)",
                                  "MPEG4 Video Files (*.mp4)",
                                  "AMR Audio Files (*.amr)",
                                  "AAC Advanced Audio Coding (*.aac)",
                                  "MP3 Files (*.mp3)",
                                  "MPEG4 - H.264 Codec (*.mp4)",
                                  "MPEG4 - H.265 Codec (*.mp4)",
                                  "MPEG4 Audio Files (*.m4a)",
                                  "Original format - cut without converting"};
    // Asserting the count first keeps the loop from reading past the end of the list.
    ASSERT_EQ(list.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list.itemAt(i), expected.at(i)) << i;
}

// startUp is needed first because the bounds below are the counts of the filled lists.
TEST_F(ProfilesTest, BuiltInProfilesStayInsideTheirLists)
{
    startUp();
    const auto lists = boxes().profileLists();
    for (int t = 0; t < ConfigInfo::kOutputTypeCount; ++t) {
        const QStringList set = ConfigInfo::ProfileSetOf(t);
        ASSERT_EQ(set.size(), ConfigInfo::kQualityCount);
        for (const QString &profile : set) {
            const QStringList fields = profile.split('|');
            ASSERT_EQ(fields.size(), 6) << profile.toStdString();
            for (int i = 0; i < 6; ++i) {
                // "none" marks a list that the profile leaves alone, so there is no index to
                // check.
                if (fields[i] == "none")
                    continue;
                EXPECT_GE(fields[i].toInt(), 0);
                EXPECT_LT(fields[i].toInt(), lists[i]->count()) << profile.toStdString();
            }
        }
    }
    // The per-type tables must each have one entry per output type. An index one past the last
    // type gives an empty profile set.
    EXPECT_EQ(ConfigInfo::Extensions().size(), ConfigInfo::kOutputTypeCount);
    EXPECT_EQ(ConfigInfo::CodecArgs().size(), ConfigInfo::kOutputTypeCount);
    EXPECT_EQ(ConfigInfo::FormatNames().size(), ConfigInfo::kOutputTypeCount);
    EXPECT_TRUE(ConfigInfo::ProfileSetOf(ConfigInfo::kOutputTypeCount).isEmpty());
}

// The levels are kept as values; the strings the settings files and custom profiles hold
// are derived from them and must stay what they always were.
TEST(LevelTables, GiveTheProfileStringsStoredFilesHold)
{
    // Fields follow the sixValues order. For example, "1|0|0|2|0|0" selects video size 1
    // (160x120), frame rate 0 (11), video bitrate 0 (40), audio bitrate 2 (48), channels 0 (Mono)
    // and sample rate 0 (22050).
    const QStringList phoneVideo = {"1|0|0|2|0|0", "1|0|1|4|1|1", "1|1|2|5|1|2", "1|1|3|7|1|2",
                                    "1|1|4|8|1|3"};
    const QStringList phoneVideoAmr = {"1|0|0|2|0|0", "1|0|1|4|0|0", "1|1|2|5|0|0",
                                       "1|1|3|7|0|0", "1|1|4|8|0|0"};
    const QStringList soundFile = {"none|none|none|2|0|0", "none|none|none|4|1|1",
                                   "none|none|none|5|1|2", "none|none|none|7|1|2",
                                   "none|none|none|8|1|3"};
    // Types 0, 2 and 4 share one set, types 1 and 3 share another, and types 6 and 7 share a
    // third. The copy type holds kNoProfile at every quality level.
    const QStringList expected[ConfigInfo::kOutputTypeCount] = {
        phoneVideo,
        phoneVideoAmr,
        phoneVideo,
        phoneVideoAmr,
        phoneVideo,
        {"none|none|none|2|0|0", "none|none|none|4|0|0", "none|none|none|5|0|0",
         "none|none|none|7|0|0", "none|none|none|8|0|0"},
        soundFile,
        soundFile,
        {"4|1|4|3|0|2", "10|5|5|4|1|2", "11|5|6|5|1|2", "12|5|8|6|1|3", "13|5|11|7|1|3"},
        {"4|1|3|3|0|2", "10|5|4|4|1|2", "11|5|5|5|1|2", "12|5|7|6|1|3", "13|5|9|7|1|3"},
        {"none|none|none|3|0|2", "none|none|none|4|1|2", "none|none|none|5|1|2",
         "none|none|none|6|1|3", "none|none|none|7|1|3"},
        QStringList(ConfigInfo::kQualityCount, ConfigInfo::kNoProfile),
    };
    for (int t = 0; t < ConfigInfo::kOutputTypeCount; ++t)
        EXPECT_EQ(ConfigInfo::ProfileSetOf(t), expected[t]) << t;
}

// Start-up selects type 0 at quality 2, whose string "1|1|2|5|1|2" gives the six values below.
// Aspect ratio and volume keep their table defaults.
TEST_F(ProfilesTest, StartUpReadsTheNormalQualityOfTheFirstType)
{
    startUp();
    EXPECT_EQ(boxes().outputType().selectedIndex(), 0);
    EXPECT_EQ(boxes().profile().selectedText(), "Normal Quality");
    EXPECT_EQ(boxes().profile().count(), 5);
    EXPECT_EQ(sixValues(),
              (QStringList{"160x120", "15", "128", "128", "2 channels, Stereo", "44100"}));
    EXPECT_EQ(boxes().aspectRatio().selectedText(), "4:3");
    EXPECT_EQ(boxes().volumeGain().selectedText(), "200");
}

// Only the five quality levels are tried here. Custom profile entries are covered by the custom
// profile tests.
TEST_F(ProfilesTest, EveryQualityOfEveryTypeSelectsItsValues)
{
    // Rows: quality level; per profile set the six values, "-" where the list is left as
    // it was (the test first moves those lists to their first entry).
    const QStringList mp4[] = {
        {"160x120", "11", "40", "48", "1 channel, Mono", "22050"},
        {"160x120", "11", "80", "80", "2 channels, Stereo", "32000"},
        {"160x120", "15", "128", "128", "2 channels, Stereo", "44100"},
        {"160x120", "15", "256", "192", "2 channels, Stereo", "44100"},
        {"160x120", "15", "512", "224", "2 channels, Stereo", "48000"},
    };
    const QStringList amrNb[] = {
        {"160x120", "11", "40", "48", "1 channel, Mono", "22050"},
        {"160x120", "11", "80", "80", "1 channel, Mono", "22050"},
        {"160x120", "15", "128", "128", "1 channel, Mono", "22050"},
        {"160x120", "15", "256", "192", "1 channel, Mono", "22050"},
        {"160x120", "15", "512", "224", "1 channel, Mono", "22050"},
    };
    const QStringList amr[] = {
        {"-", "-", "-", "48", "1 channel, Mono", "22050"},
        {"-", "-", "-", "80", "1 channel, Mono", "22050"},
        {"-", "-", "-", "128", "1 channel, Mono", "22050"},
        {"-", "-", "-", "192", "1 channel, Mono", "22050"},
        {"-", "-", "-", "224", "1 channel, Mono", "22050"},
    };
    const QStringList audio[] = {
        {"-", "-", "-", "48", "1 channel, Mono", "22050"},
        {"-", "-", "-", "80", "2 channels, Stereo", "32000"},
        {"-", "-", "-", "128", "2 channels, Stereo", "44100"},
        {"-", "-", "-", "192", "2 channels, Stereo", "44100"},
        {"-", "-", "-", "224", "2 channels, Stereo", "48000"},
    };
    const QStringList h264[] = {
        {"320x240", "15", "512", "64", "1 channel, Mono", "44100"},
        {"640x360", "Same as source", "1024", "80", "2 channels, Stereo", "44100"},
        {"854x480", "Same as source", "1500", "128", "2 channels, Stereo", "44100"},
        {"1280x720", "Same as source", "3000", "160", "2 channels, Stereo", "48000"},
        {"1920x1080", "Same as source", "6000", "192", "2 channels, Stereo", "48000"},
    };
    const QStringList h265[] = {
        {"320x240", "15", "256", "64", "1 channel, Mono", "44100"},
        {"640x360", "Same as source", "512", "80", "2 channels, Stereo", "44100"},
        {"854x480", "Same as source", "1024", "128", "2 channels, Stereo", "44100"},
        {"1280x720", "Same as source", "2000", "160", "2 channels, Stereo", "48000"},
        {"1920x1080", "Same as source", "4000", "192", "2 channels, Stereo", "48000"},
    };
    const QStringList m4a[] = {
        {"-", "-", "-", "64", "1 channel, Mono", "44100"},
        {"-", "-", "-", "80", "2 channels, Stereo", "44100"},
        {"-", "-", "-", "128", "2 channels, Stereo", "44100"},
        {"-", "-", "-", "160", "2 channels, Stereo", "48000"},
        {"-", "-", "-", "192", "2 channels, Stereo", "48000"},
    };
    // The lossless cut changes nothing.
    const QStringList untouched(6, "-");
    const QStringList copy[] = {untouched, untouched, untouched, untouched, untouched};
    // Indexed by output type in display order, so this array must keep 12 entries in that order.
    const QStringList *byType[] = {mp4,   amrNb, mp4,  amrNb, mp4, amr,
                                   audio, audio, h264, h265,  m4a, copy};

    startUp();
    const auto lists = boxes().profileLists();
    for (int t = 0; t < ConfigInfo::kOutputTypeCount; ++t) {
        for (int q = 0; q < 5; ++q) {
            // Every list is reset to entry 0 first, so a list the profile skips can be told apart
            // by still showing its first item.
            for (OptionListModel *list : lists)
                list->setSelectedIndex(0);
            choose(t, q);
            QStringList expected = byType[t][q];
            for (int i = 0; i < 6; ++i) {
                // "-" becomes the first item, because that is where the reset left a list the
                // profile does not touch.
                if (expected[i] == "-")
                    expected[i] = lists[i]->itemAt(0);
            }
            EXPECT_EQ(sixValues(), expected) << "type " << t << " quality " << q;
        }
    }
}

TEST_F(ProfilesTest, OutputTypeSetsTheEnabledStates)
{
    startUp();
    OptionLists &b = boxes();
    // Returns whether the profile list, the Options button and the video lists are enabled. It
    // fails if the four video lists disagree, or if any audio list is disabled.
    const auto state = [&] {
        QList<bool> video;
        for (OptionListModel *list :
             {&b.aspectRatio(), &b.frameRate(), &b.videoBitrate(), &b.videoSize()})
            video << list->isEnabled();
        for (OptionListModel *list : {&b.audioBitrate(), &b.sampleRate(),
                                      &b.audioChannels(), &b.volumeGain()})
            EXPECT_TRUE(list->isEnabled()); // audio lists are never disabled
        // The count of the first value equals the size only when all four flags are the same.
        EXPECT_TRUE(video.count(video.first()) == video.size()) << "video lists disagree";
        return std::tuple(b.profile().isEnabled(), b.optionsEnabled(), video.first());
    };

    // In this order: AMR after MP4, AAC after AMR, 3GP after AMR, and the rest.
    const struct
    {
        int type;
        std::tuple<bool, bool, bool> expected; // profile list, Options button, video lists
    } cases[] = {
        {5, {false, false, false}}, {6, {true, true, false}}, {5, {false, false, false}},
        {0, {true, true, true}},    {1, {true, true, true}},  {2, {true, true, true}},
        {3, {true, true, true}},    {4, {true, true, true}},  {7, {true, true, false}},
        {8, {true, true, true}},    {10, {true, true, false}}, {9, {true, true, true}},
        {ConfigInfo::kCopyOutputType, {false, false, false}}, {0, {true, true, true}},
    };
    // Each step starts from the states the previous type left, so the case order tests
    // transitions. For example, AAC after AMR turns the profile list and Options back on while the
    // video lists stay off.
    for (const auto &c : cases) {
        choose(c.type, 2);
        EXPECT_EQ(state(), c.expected) << "type " << c.type;
    }

    // AMR keeps the quality selection although the list is disabled.
    choose(5, 4);
    // Quality 4 is Superb, and the AMR table's row 4 gives the audio bitrate 224.
    EXPECT_EQ(b.profile().selectedText(), "Superb Quality");
    EXPECT_EQ(b.audioBitrate().selectedText(), "224");
}

TEST_F(ProfilesTest, WithoutOutputTypeOrQualityNothingChanges)
{
    startUp();
    choose(0, 0);
    const QStringList before = sixValues();
    // With no output type selected, even a valid quality index changes nothing.
    choose(-1, 4);
    EXPECT_EQ(sixValues(), before);
    choose(0, -1);
    EXPECT_EQ(sixValues(), before);
}

TEST_F(ProfilesTest, CustomProfilesFollowTheFiveQualityLevels)
{
    // The file holds a custom profile with the same name as a built-in level, to show the two stay
    // apart.
    writeProfiles("\r\n[Phone]\r\nPhone=2|0|2|3|0|0\r\n\r\n[Normal Quality]\r\n"
                  "Normal Quality=4|1|3|5|1|2\r\n");
    startUp();
    OptionListModel &profiles = boxes().profile();
    // Custom names follow the five levels in file order, and a name that repeats a level is kept
    // as its own entry.
    EXPECT_EQ(profiles.items(),
              (QStringList{"Low Quality", "Acceptable Quality", "Normal Quality",
                           "Excellent Quality", "Superb Quality", "Phone", "Normal Quality"}));
    // The built-in Normal Quality at index 2 is chosen, not the custom entry with the same name.
    EXPECT_EQ(profiles.selectedIndex(), 2);

    // The Options dialog's custom profile list, as that dialog fills it.
    boxes().customProfile().addItems({"Phone", "Normal Quality"});

    // A custom profile named like a quality level is still a custom profile.
    choose(5, 2); // AMR disables the lists; a custom profile must leave that alone
    // Profile entry 6 is custom entry 6 − 5 = 1. Its string "4|1|3|5|1|2" gives 320x240, 15, 256,
    // 128, Stereo and 44100.
    choose(5, 6);
    EXPECT_EQ(boxes().customProfile().selectedIndex(), 1);
    EXPECT_EQ(sixValues(),
              (QStringList{"320x240", "15", "256", "128", "2 channels, Stereo", "44100"}));
    EXPECT_FALSE(boxes().profile().isEnabled());
    EXPECT_FALSE(boxes().optionsEnabled());

    // Changing the output type applies the custom profile again and keeps the states.
    choose(0, 5);
    // Phone's "2|0|2|3|0|0" gives 176x144, 11, 128, 64, Mono and 22050.
    EXPECT_EQ(sixValues(), (QStringList{"176x144", "11", "128", "64", "1 channel, Mono", "22050"}));
    // Type 0 enables the video lists when a quality level is chosen, but applying a custom profile
    // keeps the disabled state AMR left.
    EXPECT_FALSE(boxes().videoSize().isEnabled());
    EXPECT_FALSE(boxes().optionsEnabled());
}

TEST_F(ProfilesTest, CustomProfileWithoutItsListEntryAppliesNothing)
{
    writeProfiles("[Phone]\nPhone=2|0|2|3|0|0\n");
    // The file is written with "\n" line endings and still yields a profile entry.
    startUp();
    const QStringList before = sixValues();
    choose(0, 5); // the Options dialog has not filled its custom profile list yet
    EXPECT_EQ(boxes().customProfile().selectedIndex(), -1);
    // The lists keep what start-up selected, because the custom profile cannot be found without
    // its list entry.
    EXPECT_EQ(sixValues(), before);
}

// The option lists grew at their ends only: a custom profile stored by a release that knew
// only the first entries of each list still selects what it selected there.
TEST_F(ProfilesTest, ProfileStoredBeforeTheListsGrewMeansTheSame)
{
    // "9|1|5|8|1|3" and "0|0|0|0|0|0" are the largest and smallest indices the test treats as old.
    writeProfiles("[Old Largest]\r\nOld Largest=9|1|5|8|1|3\r\n"
                  "[Old Smallest]\r\nOld Smallest=0|0|0|0|0|0\r\n");
    startUp();
    boxes().customProfile().addItems({"Old Largest", "Old Smallest"});
    // The same stored indices must give the same values under a phone type and under H.264.
    for (int type : {0, ConfigInfo::kH264OutputType}) {
        choose(type, 5);
        EXPECT_EQ(sixValues(),
                  (QStringList{"704x576", "15", "1024", "224", "2 channels, Stereo", "48000"}));
        choose(type, 6);
        EXPECT_EQ(sixValues(),
                  (QStringList{"128x96", "11", "40", "16", "1 channel, Mono", "22050"}));
    }
    // The lists' old defaults stand where they stood.
    EXPECT_EQ(boxes().videoSize().itemAt(1), "160x120");
    // Frame rate entry 1 is still "15", the value shown as the start-up default.
    EXPECT_EQ(boxes().frameRate().itemAt(1), "15");
    // Video bitrate entry 2 is still "128", the value shown as the start-up default.
    EXPECT_EQ(boxes().videoBitrate().itemAt(2), "128");
}
