/*
 * Turns the selected option-list entries and the output type's configured values into command-line
 * fragments, each starting with a blank so that they can simply be joined. Every builder goes
 * through fragment, so an empty entry gives a fixed default instead of an option with no value.
 * CopyExtension and IsMp4Family serve the lossless cut, choosing its container from the source's
 * extension.
 */
#include "conversion/EncoderArguments.h"

#include "profiles/ConfigInfo.h"
#include "profiles/OptionListModel.h"

namespace {

// The prefix and the text, or the default when the text is empty.
QString fragment(const QString &prefix, const QString &text, const QString &fallback)
{
    // Empty text gives the fallback exactly as written, without the prefix: Volume's single-blank
    // fallback adds no option, and Format's empty fallback adds nothing.
    return text.isEmpty() ? fallback : prefix + text;
}

} // namespace

namespace EncoderArguments {

QString Codec(int type)
{
    // The type's codec arguments get one leading blank; a type with none gets xvid video and mp3
    // sound.
    return fragment(QStringLiteral(" "), ConfigInfo::CodecArgs().value(type),
                    QStringLiteral(" -vcodec xvid -acodec mp3"));
}

QString VideoBitrate(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -b "), list.itemAt(index), QStringLiteral(" -b 512"));
}

QString VideoSize(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -s "), list.itemAt(index), QStringLiteral(" -s 320x240"));
}

QString FrameRate(const OptionListModel &list, int index)
{
    // The source's own rate, capped where phones stop.
    if (list.itemAt(index) == QLatin1String(ConfigInfo::kSameFrameRate))
        return QStringLiteral(" -fpsmax %1").arg(ConfigInfo::kSameFrameRateCap);
    return fragment(QStringLiteral(" -r "), list.itemAt(index), QStringLiteral(" -r 25"));
}

QString Aspect(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -aspect "), list.itemAt(index),
                    QStringLiteral(" -aspect 4:3"));
}

QString AudioBitrate(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -ab "), list.itemAt(index), QStringLiteral(" -ab 64"));
}

QString Volume(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -vol "), list.itemAt(index), QStringLiteral(" "));
}

QString Channels(const OptionListModel &list, int index)
{
    // Only the entry's first character is passed, so an entry beginning with 1 gives " -ac 1".
    return fragment(QStringLiteral(" -ac "), list.itemAt(index).left(1), QStringLiteral(" -ac 2"));
}

QString SampleRate(const OptionListModel &list, int index)
{
    return fragment(QStringLiteral(" -ar "), list.itemAt(index), QStringLiteral(" -ar 44100"));
}

QString Format(int type)
{
    const QString name = ConfigInfo::FormatNames().value(type);
    // A type whose format name is "none" gets no -f option, and neither does a type with no name,
    // since the fallback is empty.
    if (name == QLatin1String("none"))
        return QString();
    return fragment(QStringLiteral(" -f "), name, QString());
}

QString OutputExtension(int type)
{
    // With an empty prefix, the configured extension is returned as it is, or ".avi" when the type
    // has none.
    return fragment(QString(), ConfigInfo::Extensions().value(type), QStringLiteral(".avi"));
}

QString CopyExtension(const QString &source)
{
    const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
    // The dot counts only after the last slash: "/a.b/clip" has dot 2 and slash 4, so it has no
    // extension. With neither character, -1 > -1 fails as well. Lower-casing lets ".MP4" match.
    const QString ext = dot > slash ? source.mid(dot).toLower() : QString();
    // Files of the MP4 family keep their own kind; the single-stream and open formats keep
    // theirs. Anything else goes into Matroska, which holds the codecs of every container
    // read here.
    static const QStringList kOwnKind = {
        QStringLiteral(".mp4"),  QStringLiteral(".m4v"),  QStringLiteral(".mov"),
        QStringLiteral(".3gp"),  QStringLiteral(".3g2"),  QStringLiteral(".m4a"),
        QStringLiteral(".mkv"),  QStringLiteral(".webm"), QStringLiteral(".mp3"),
        QStringLiteral(".aac"),  QStringLiteral(".flac"), QStringLiteral(".ogg"),
        QStringLiteral(".opus")};
    // Any extension not in the list, including none at all, gives ".mkv".
    return kOwnKind.contains(ext) ? ext : QStringLiteral(".mkv");
}

bool IsMp4Family(const QString &ext)
{
    static const QStringList kFamily = {QStringLiteral(".mp4"), QStringLiteral(".m4v"),
                                        QStringLiteral(".mov"), QStringLiteral(".3gp"),
                                        QStringLiteral(".3g2"), QStringLiteral(".m4a")};
    // The comparison is exact and case-sensitive, so the caller passes lower case, as
    // CopyExtension returns it.
    return kFamily.contains(ext);
}

} // namespace EncoderArguments
