// The text helpers: splitting, numbers, sizes and durations.
#include "text/FileSizeText.h"
#include "text/NumberText.h"
#include "text/TextSplit.h"
#include "text/TimeText.h"
#include "report/AppErrors.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each case pairs a text with the pieces ByChar must return for ':': one trailing separator is
// dropped ("a:" gives one piece), yet "::" still gives two empty pieces and empty text gives none.
TEST(SplitByChar, KeepsInnerAndLeadingEmptyPiecesButNotATrailingOne)
{
    const struct
    {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"00:01:30", {"00", "01", "30"}},
        {"a::b", {"a", "", "b"}},
        {":a", {"", "a"}},
        {"a:", {"a"}},
        {"", {}},
        {":", {""}},
        {"abc", {"abc"}},
        {"::", {"", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextSplit::ByChar(c.text, ':'), c.pieces) << c.text.toStdString();
}

// The cases show that characters other than digits, signs and points are skipped and what is kept
// is read as one number: "5-3" reads 53 and "12,5" reads 125 because the comma is dropped. Text
// with nothing kept reads 0.
TEST(ParseNumber, ReadsNumbersLeniently)
{
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {" 12.5s", 12.5},   {"1.2.3", 1.23},
        {"5-3", 53},        {"--5", -5},
        {"+7", 7},          {"abc", 0},
        {"12,5", 125},      {"", 0},
        {"-", 0},           {"+", 0},
        {"-5-", -5},        {"+-5", 5},
        {"\t 42 \r\n", 42}, {"time=00.40", 0.4},
        {"-.5", -0.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NumberText::Parse(c.text), c.value) << c.text.toStdString();
}

// Unlike empty text or a lone sign, which read as 0, a kept remainder such as "." or "-." that
// forms no number raises EConvertError.
TEST(ParseNumber, WhatIsKeptMustFormANumber)
{
    for (const QString text : {".", "-.", "x.y", "+."})
        EXPECT_THROW(NumberText::Parse(text), EConvertError) << text.toStdString();
}

// Values are cut, not rounded: 1048575 bytes is 1023.999 KB and shows as 1023.99. Negative counts
// show as 0 B, and GB is the largest unit, so 4096 GB stays in GB.
TEST(FormatSize, TruncatesToTwoDecimalsWithTheUnit)
{
    const struct
    {
        qint64 count;
        const char *text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1023.99 KB"},
        {1048576, "1 MB"},
        {1073741823, "1023.99 MB"},
        {1073741824, "1 GB"},
        {qint64(5.5 * 1073741824.0), "5.5 GB"},
        {-5, "0 B"},
        {qint64(4096) * 1073741824, "4096 GB"},
    };
    // The C locale fixes the point as the decimal separator, since the default locale is
    // process-wide and another test changes it.
    QLocale::setDefault(QLocale::c());
    for (const auto &c : cases)
        EXPECT_EQ(FileSizeText::Of(c.count), c.text) << c.count;
}

// 5000000 bytes is 4.768 MB, cut to 4,76; "4096 GB" shows that no thousands separator is inserted.
TEST(FormatSize, WritesTheUsersDecimalSeparatorWithoutGroups)
{
    const struct
    {
        qint64 count;
        const char *text;
    } cases[] = {
        {1023, "1023 B"},
        {1536, "1,5 KB"},
        {1048575, "1023,99 KB"},
        {5000000, "4,76 MB"},
        {qint64(4096) * 1073741824, "4096 GB"},
    };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &c : cases)
        EXPECT_EQ(FileSizeText::Of(c.count), c.text) << c.count;
    // Restores the C locale for the tests that run after this one.
    QLocale::setDefault(QLocale::c());
}

// Hours are neither capped at 24 nor at two digits, so 360000 s is 100 hours; negative seconds
// read as zero, and the largest qint64 is converted without overflow.
TEST(FormatDuration, WritesHoursMinutesAndSeconds)
{
    const struct
    {
        qint64 seconds;
        const char *text;
    } cases[] = {
        {0, "00:00:00"},       {59, "00:00:59"},
        {60, "00:01:00"},      {3599, "00:59:59"},
        {3600, "01:00:00"},    {3661, "01:01:01"},
        {360000, "100:00:00"}, {-1, "00:00:00"},
        {-7200, "00:00:00"},   {Q_INT64_C(9223372036854775807), "2562047788015215:30:07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeText::FromSeconds(c.seconds), c.text) << c.seconds;
}

// Spaces around fields are allowed and exactly three fields are needed; badField holds the first
// field that is not a plain unsigned whole number, and stays empty for a wrong field count or an
// empty field.
TEST(ReadTime, ReadsThreeWholeNumberFieldsAndNamesTheOneThatIsNot)
{
    const struct
    {
        const char *text;
        qint64 seconds; // -1: no value
        const char *badField;
    } cases[] = {
        {"00:03:20", 200, ""},        {"100:00:01", 360001, ""}, {" 1: 2 :3 ", 3723, ""},
        {"00:20", -1, ""},            {"", -1, ""},              {"1:2:3:4", -1, ""},
        {"aa:00:00", -1, "aa"},       {"00:-1:00", -1, "-1"},    {"00:00:1.5", -1, "1.5"},
        {"00::00", -1, ""},           {"00:00:+5", -1, "+5"},
    };
    for (const auto &c : cases) {
        QString bad;
        const std::optional<qint64> seconds = TimeText::ToSeconds(QString::fromUtf8(c.text), &bad);
        EXPECT_EQ(seconds.value_or(-1), c.seconds) << c.text;
        EXPECT_EQ(bad, QString::fromUtf8(c.badField)) << c.text;
    }
}

// The third argument is divided by the second, the quotient is cut to a whole number and padded
// with zeros to the width given first: 90000 / 60000 gives 1, written "01". A quotient wider than
// the width is not cut, and a zero divisor throws.
TEST(PadQuotient, PadsTheQuotientWithZeros)
{
    EXPECT_EQ(NumberText::PadQuotient(2, 60000, 90000), "01");
    EXPECT_EQ(NumberText::PadQuotient(2, 1, 123), "123");
    EXPECT_EQ(NumberText::PadQuotient(5, 10, 420), "00042");
    EXPECT_EQ(NumberText::PadQuotient(0, 1, 0), "0");
    EXPECT_THROW(NumberText::PadQuotient(2, 0, 5), std::invalid_argument);
}

} // namespace
