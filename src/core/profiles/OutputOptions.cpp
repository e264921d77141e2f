/*
 * Fills the option lists from ConfigInfo's tables and keeps the output type, the profile list and
 * the six profile lists consistent with one another. FillAll has to run first, so the lists hold
 * their items. ApplyProfile copies a quality level's profile string, or a custom profile, into the
 * six lists and enables or disables lists according to the output type. ProfileInEffect works the
 * other way, finding which level or custom profile the current six selections match. CurrentChoice
 * and ApplyChoice save and restore an OutputChoice through these steps, all sharing m_lists and
 * m_profiles.
 */
#include "profiles/OutputOptions.h"

#include "profiles/ConfigInfo.h"
#include "profiles/OptionLists.h"
#include "report/AppErrors.h"
#include "settings/CustomProfiles.h"
#include "settings/IniFile.h"
#include "text/TextSplit.h"

namespace {

// An empty table leaves the list untouched.
void fillFromTable(OptionListModel &list, const QStringList &table)
{
    if (table.isEmpty())
        return;
    // The table's last entry is the default index: AspectRatios {"4:3", "16:9", "0"} adds two
    // items and selects 4:3.
    list.addItems(table.mid(0, table.size() - 1));
    list.setSelectedIndex(table.last().toInt());
}

// Whether value holds six selections joined by "|", each an entry of its list.
bool fitsTheLists(const QString &value, const std::array<OptionListModel *, 6> &lists)
{
    // Exactly six pieces are needed, each a number within its own list's count; a piece that is no
    // number fails the whole value.
    const QStringList pieces = TextSplit::ByChar(value, QLatin1Char('|'));
    if (pieces.size() != int(lists.size()))
        return false;
    for (int i = 0; i < pieces.size(); ++i) {
        qint32 index = -1;
        if (!IniFile::TryStrToInt(pieces.at(i).trimmed(), index) || index < 0 ||
            index >= lists[i]->count())
            return false;
    }
    return true;
}

} // namespace

void OutputOptions::FillOutputTypes(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::OutputTypes());
}

void OutputOptions::FillVideoSizes(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::VideoSizes());
}

void OutputOptions::FillVideoBitrates(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::VideoBitrates());
}

void OutputOptions::FillFrameRates(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::FrameRates());
}

void OutputOptions::FillAspectRatios(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::AspectRatios());
}

void OutputOptions::FillAudioBitrates(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::AudioBitrates());
}

void OutputOptions::FillSampleRates(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::SampleRates());
}

void OutputOptions::FillAudioChannels(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::AudioChannels());
}

void OutputOptions::FillVolumeGains(OptionListModel &list)
{
    fillFromTable(list, ConfigInfo::VolumeSteps());
}

void OutputOptions::FillProfiles(OptionListModel &list)
{
    // The last entry of QualityNames is the default index, not a name; dropping it leaves the five
    // level names, so custom profile i lands at index kQualityCount + i.
    QStringList names = ConfigInfo::QualityNames();
    names.removeLast();
    list.addItems(names);
    list.addItems(m_profiles.Names());
    list.setSelectedIndex(2);
}

void OutputOptions::FillAll()
{
    OptionLists &lists = m_lists;
    FillOutputTypes(lists.outputType());
    FillProfiles(lists.profile());
    FillAspectRatios(lists.aspectRatio());
    FillVideoBitrates(lists.videoBitrate());
    FillAudioBitrates(lists.audioBitrate());
    FillAudioChannels(lists.audioChannels());
    FillFrameRates(lists.frameRate());
    FillSampleRates(lists.sampleRate());
    FillVolumeGains(lists.volumeGain());
    FillVideoSizes(lists.videoSize());
}

void OutputOptions::ApplyProfile()
{
    OptionLists &lists = m_lists;
    const int p = lists.profile().selectedIndex();
    // A profile entry past the five levels is a custom profile: p = 6 selects the second entry of
    // the custom list.
    if (p >= ConfigInfo::kQualityCount) {
        // A custom profile: its own list decides, and no enabled state changes.
        lists.customProfile().setSelectedIndex(p - ConfigInfo::kQualityCount);
        ApplyCustomProfile();
        return;
    }

    const int t = lists.outputType().selectedIndex();
    int level = p;
    // Without a valid output type, enabled states stay as they are.
    if (t >= 0 && t < ConfigInfo::kOutputTypeCount) {
        const bool audioOnly = !ConfigInfo::HoldsVideo(t);
        // AMR files take a level only; the lossless cut takes nothing at all.
        const bool fixed = t == ConfigInfo::kAmrOutputType || t == ConfigInfo::kCopyOutputType;
        lists.profile().setEnabled(!fixed);
        lists.setOptionsEnabled(!fixed);
        // Settings of the user's own (no entry selected) cannot be changed for these types.
        if (fixed && level < 0) {
            // The default level comes from QualityNames' last entry, so settings of the user's own
            // turn into that level for AMR and the lossless cut.
            level = ConfigInfo::QualityNames().last().toInt();
            lists.profile().setSelectedIndex(level);
        }
        // Audio-only types disable the four video lists, and any other type enables them.
        for (OptionListModel *video : {&lists.aspectRatio(), &lists.frameRate(),
                                       &lists.videoBitrate(), &lists.videoSize()})
            video->setEnabled(!audioOnly);
    }

    // Without an output type or a quality level nothing is selected.
    const QString profile =
        ConfigInfo::ProfileSetOf(t).value(level, QString::fromLatin1(ConfigInfo::kNoProfile));
    const QStringList fields = TextSplit::ByChar(profile, '|');
    const auto profileLists = lists.profileLists();
    for (int i = 0; i < fields.size() && i < int(profileLists.size()); ++i) {
        // A "none" field leaves that list's selection alone, for example the video lists of
        // sound-only types.
        if (fields.at(i) != QLatin1String("none"))
            profileLists[i]->setSelectedIndex(fields.at(i).toInt());
    }
}

int OutputOptions::ProfileInEffect(const QStringList &preferred)
{
    const auto lists = m_lists.profileLists();
    // Whether the fields of a profile string hold in the lists; a field that is "none" or
    // empty holds always, and a piece that is no number never does.
    const auto holds = [&lists](const QStringList &fields, const QString &any) {
        if (fields.size() != int(lists.size()))
            return false;
        for (int i = 0; i < fields.size(); ++i) {
            const QString field = fields.at(i).trimmed();
            // Levels pass "none" as the field that matches anything; custom profiles pass empty
            // text, so a "none" field in a stored custom profile fails TryStrToInt and never
            // matches.
            if (field.isEmpty() || field == any)
                continue;
            qint32 index = 0;
            if (!IniFile::TryStrToInt(field, index) || lists[i]->selectedIndex() != index)
                return false;
        }
        return true;
    };
    // For the lossless cut every level is kNoProfile, so every level matches and the first level
    // tried wins.
    const QStringList levels = ConfigInfo::ProfileSetOf(m_lists.outputType().selectedIndex());
    const QStringList &entries = m_lists.profile().items();
    const auto matches = [&](int entry) {
        // Covers the -1 that indexOf gives for names missing from the list.
        if (entry < 0 || entry >= entries.size())
            return false;
        if (entry < ConfigInfo::kQualityCount)
            return entry < levels.size() &&
                   holds(TextSplit::ByChar(levels.at(entry), '|'), QStringLiteral("none"));
        // A custom profile with no stored text never matches.
        const QString stored = m_profiles.Read(entries.at(entry));
        return !stored.isEmpty() && holds(TextSplit::ByChar(stored, '|'), QString());
    };
    // Preferred names are tried first, in their order; an empty name is skipped.
    for (const QString &name : preferred) {
        const int wanted = name.isEmpty() ? -1 : int(entries.indexOf(name));
        if (matches(wanted))
            return wanted;
    }
    // Otherwise the first matching entry wins, levels before custom profiles.
    for (int entry = 0; entry < entries.size(); ++entry) {
        if (matches(entry))
            return entry;
    }
    // -1 stands for settings of the user's own: no entry matches.
    return -1;
}

void OutputOptions::SelectProfileInEffect(const QStringList &preferred)
{
    // A result of -1 leaves no entry selected.
    m_lists.profile().setSelectedIndex(ProfileInEffect(preferred));
}

QString OutputOptions::ReadCustomProfile()
{
    return m_profiles.Read(m_lists.customProfile().selectedText());
}

OutputChoice OutputOptions::CurrentChoice()
{
    OutputChoice choice;
    choice.outputType = m_lists.outputType().selectedIndex();
    const int p = m_lists.profile().selectedIndex();
    // Custom profiles are kept by name, levels by index, and anything else as the raw selections.
    if (p >= ConfigInfo::kQualityCount)
        choice.customProfile = m_lists.profile().selectedText();
    else if (p >= 0)
        choice.quality = p;
    else
        choice.settings = m_lists.currentSelections();
    return choice;
}

void OutputOptions::ApplyChoice(const OutputChoice &choice)
{
    OptionLists &lists = m_lists;
    // An invalid output type only reapplies the current profile selection.
    if (choice.outputType < 0 || choice.outputType >= lists.outputType().count()) {
        ApplyProfile();
        return;
    }
    lists.outputType().setSelectedIndex(choice.outputType);
    if (choice.quality >= 0 && choice.quality < ConfigInfo::kQualityCount) {
        lists.profile().setSelectedIndex(choice.quality);
    } else if (!choice.customProfile.isEmpty()) {
        // A name that is not found, or that lies among the level names, leaves the profile
        // selection as it is.
        const int at = int(lists.profile().items().indexOf(choice.customProfile));
        if (at >= ConfigInfo::kQualityCount)
            lists.profile().setSelectedIndex(at);
    } else if (fitsTheLists(choice.settings, lists.profileLists())) {
        // Clearing the profile makes ApplyProfile select nothing, except for fixed types, where it
        // forces the default level.
        lists.profile().setSelectedIndex(-1);
    }
    ApplyProfile();
    // Still unselected after ApplyProfile: the stored selections are applied, then a level or
    // custom profile equal to them is selected if there is one.
    if (lists.profile().selectedIndex() < 0) {
        ApplySelections(choice.settings);
        SelectProfileInEffect({});
    }
}

void OutputOptions::ApplyCustomProfile()
{
    ApplySelections(ReadCustomProfile());
}

void OutputOptions::ApplySelections(const QString &value)
{
    if (value.isEmpty())
        return;
    const QStringList pieces = TextSplit::ByChar(value, QLatin1Char('|'));
    // A value that is empty or has other than six pieces changes nothing.
    if (pieces.size() != 6)
        return;
    const auto lists = m_lists.profileLists();
    for (int i = 0; i < 6; ++i) {
        const QString &piece = pieces.at(i);
        // An empty piece leaves that list's selection as it is.
        if (piece.isEmpty())
            continue;
        qint32 index = 0;
        if (!IniFile::TryStrToInt(piece.trimmed(), index))
            throw EConvertError::InvalidInteger(piece);
        lists[i]->setSelectedIndex(index);
    }
}

void OutputOptions::AddCustomProfile()
{
    // Stores the current six selections as a new custom profile.
    m_profiles.Add(m_lists.currentSelections());
}

void OutputOptions::SaveCustomProfile()
{
    // Saved under the text of the custom profile list.
    m_profiles.Save(m_lists.customProfile().text(), m_lists.currentSelections());
}

void OutputOptions::DeleteCustomProfile()
{
    OptionListModel &list = m_lists.customProfile();
    // With no custom profiles listed there is nothing to delete.
    if (list.count() == 0)
        return;
    m_profiles.Delete(list.text());
}
