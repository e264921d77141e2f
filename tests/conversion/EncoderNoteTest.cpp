// The encoder's note about an output that took another name, read against the name the job
// claimed: names with line breaks, quotes and the note's own words in them come back whole.
#include "conversion/EncoderNote.h"

#include <gtest/gtest.h>

namespace {

QString noteFor(const QString &claimed, const QString &moved)
{
    return QStringLiteral("Note: \"") + claimed +
           QStringLiteral("\" was written by another program meanwhile; the output is \"") + moved +
           QStringLiteral("\"\n");
}

TEST(EncoderNote, TheMovedOutputComesBackWholeWhateverItsNameHolds)
{
    const struct
    {
        const char *claimed;
        const char *moved;
    } cases[] = {
        {"/out/clip.3gp", "/out/clip_1.3gp"},
        {"/out/two\nlines.aac", "/out/two\nlines_1.aac"},
        {"/out/\"quoted\"\nNote: \"x.aac", "/out/\"quoted\"\nNote: \"x_2.aac"},
        {"/out/a\"; the output is \"b.mp4", "/out/a\"; the output is \"b_1.mp4"},
    };
    for (const auto &c : cases) {
        const QString claimed = QString::fromUtf8(c.claimed);
        const QString moved = QString::fromUtf8(c.moved);
        SCOPED_TRACE(c.claimed);
        const QString output = QStringLiteral("size=  10kB time=3.00\r") + noteFor(claimed, moved);
        EXPECT_EQ(EncoderNote::MovedOutput(output, claimed).toStdString(), moved.toStdString());
        EXPECT_EQ(EncoderNote::FromOutput(output, claimed).toStdString(),
                  noteFor(claimed, moved).chopped(1).toStdString());
    }
}

TEST(EncoderNote, NoNoteOrAnotherJobsNoteNamesNoOutput)
{
    const QString claimed = QStringLiteral("/out/clip.3gp");
    EXPECT_TRUE(EncoderNote::MovedOutput(QStringLiteral("size=  10kB time=3.00\r"), claimed).isEmpty());
    // A note about another name, one that leaves the folder, and one cut short.
    EXPECT_TRUE(EncoderNote::MovedOutput(noteFor("/out/other.3gp", "/out/other_1.3gp"), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(noteFor(claimed, "/elsewhere/clip_1.3gp"), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(noteFor(claimed, "/out/clip_1.3gp").chopped(2), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(noteFor(claimed, "/out/clip_1.3gp"), QString()).isEmpty());
}

} // namespace
