// What an encoder's keys say about its output, read against the name the job claimed: the
// file it was written to comes back whole whatever its name holds, and only a move within
// the claimed name's folder counts.
#include "conversion/EncoderNote.h"

#include <gtest/gtest.h>

namespace {

// Both names are put into the note exactly as given, with nothing escaped, so the later cases can
// place quotes, a line break and the note's own wording inside the names themselves.
QString noteFor(const QString &claimed, const QString &moved)
{
    return QStringLiteral("Note: \"") + claimed +
           QStringLiteral("\" was written by another program meanwhile; the output is \"") + moved +
           QStringLiteral("\"");
}

// Keys of an encoder that has ended with `output` as the file it wrote and `notes` as what it said
// about it.
EncoderKeys written(const QString &output, const QStringList &notes = {})
{
    EncoderKeys keys;
    keys.output = output;
    keys.notes = notes;
    keys.ended = true;
    return keys;
}

TEST(EncoderNote, TheMovedOutputComesBackWholeWhateverItsNameHolds)
{
    // Each claimed name is paired with the name in the same folder that the encoder wrote instead.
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
        const EncoderKeys keys = written(moved, {noteFor(claimed, moved)});
        // The moved name must come back whole, and the note unchanged, even when the name contains
        // text that looks like the end of the note.
        EXPECT_EQ(EncoderNote::MovedOutput(keys, claimed).toStdString(), moved.toStdString());
        EXPECT_EQ(EncoderNote::MoveNote(keys, claimed).toStdString(),
                  noteFor(claimed, moved).toStdString());
    }
}

TEST(EncoderNote, NoMoveOrAMoveElsewhereNamesNoOutput)
{
    const QString claimed = QStringLiteral("/out/clip.3gp");
    // No move is named when the output is the claimed name, or is empty, or sits in another folder
    // or in a subfolder of the claimed one, or when no name was claimed.
    EXPECT_TRUE(EncoderNote::MovedOutput(written(claimed), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(written(QString()), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(written("/elsewhere/clip_1.3gp"), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(written("/out/sub/clip_1.3gp"), claimed).isEmpty());
    EXPECT_TRUE(EncoderNote::MovedOutput(written("/out/clip_1.3gp"), QString()).isEmpty());
    EXPECT_TRUE(EncoderNote::MoveNote(written(claimed), claimed).isEmpty());
}

TEST(EncoderNote, ACutOffSourceIsToldByItsNote)
{
    const EncoderKeys keys =
        written("/out/a.mp4", {"Note: ended at 0:07 of 0:15: the file is incomplete"});
    // Incomplete gives the note's text without its leading "Note: ", and gives nothing when there
    // is no such note.
    EXPECT_EQ(EncoderNote::Incomplete(keys), "ended at 0:07 of 0:15: the file is incomplete");
    EXPECT_TRUE(EncoderNote::Incomplete(written("/out/a.mp4")).isEmpty());
}

} // namespace
