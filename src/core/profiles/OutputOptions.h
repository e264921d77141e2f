#pragma once

#include "profiles/OutputChoice.h"

#include <QStringList>

class CustomProfiles;
class OptionListModel;
class OptionLists;

// Fills the option lists from the option tables and applies a profile, built in or the
// user's own, to them.
class OutputOptions
{
public:
    OutputOptions(OptionLists &lists, CustomProfiles &profiles) : m_lists(lists), m_profiles(profiles)
    {
    }

    OptionLists &lists() { return m_lists; }

    // Fill one list from its option table: appends every entry but the last, then selects
    // the index the last entry names. The list is not cleared first.
    static void FillOutputTypes(OptionListModel &list);
    static void FillVideoSizes(OptionListModel &list);
    static void FillVideoBitrates(OptionListModel &list);
    static void FillFrameRates(OptionListModel &list);
    static void FillAspectRatios(OptionListModel &list);
    static void FillAudioBitrates(OptionListModel &list);
    static void FillSampleRates(OptionListModel &list);
    static void FillAudioChannels(OptionListModel &list);
    static void FillVolumeGains(OptionListModel &list);
    // Appends the five quality names and the custom profile names, then selects "Normal
    // Quality". The list is not cleared first.
    void FillProfiles(OptionListModel &list);
    // Fills the output type, profile and eight option lists.
    void FillAll();

    // Applies the selected profile of the selected output type to the option lists and sets
    // the enabled states; a custom profile is applied through the custom profile list. With
    // no profile selected (settings of the user's own) the option lists stay as they are,
    // except for AMR files, which take the default level.
    void ApplyProfile();

    // The profile list entry whose values the six profile lists hold for the selected output
    // type: the first of preferred (entries' texts) that matches, else the first quality level
    // or custom profile that does; -1 when none does. A level's "none" fields and a custom
    // profile's empty pieces match anything.
    int ProfileInEffect(const QStringList &preferred);
    // Selects ProfileInEffect(preferred) in the profile list, so that the list never names a
    // level or profile whose values the next conversion does not use.
    void SelectProfileInEffect(const QStringList &preferred);

    // The output type and the level, custom profile or own settings in effect.
    OutputChoice CurrentChoice();
    // Selects the choice's output type and its level or custom profile and applies them, or
    // sets its own settings; a choice with no output type, and parts that no longer exist
    // (a deleted custom profile), apply the selections as filled. Throws as ApplyProfile
    // does.
    void ApplyChoice(const OutputChoice &choice);

    // The stored selections of the custom profile selected in the custom profile list, or
    // empty text.
    QString ReadCustomProfile();
    // Applies the selected custom profile to the six profile lists. A value without exactly
    // six pieces changes nothing; an empty piece leaves its list; a piece that is no integer
    // throws EConvertError after the lists before it have been set.
    void ApplyCustomProfile();
    // Asks for a name and stores the six current selections under it (CustomProfiles::Add).
    void AddCustomProfile();
    // Stores the six current selections under the name shown in the custom profile list.
    void SaveCustomProfile();
    // Removes the profile whose name is shown in the custom profile list, without asking.
    void DeleteCustomProfile();

private:
    // Sets the six profile lists from a value of six pieces joined by "|" (see
    // ApplyCustomProfile).
    void ApplySelections(const QString &value);

    OptionLists &m_lists;
    CustomProfiles &m_profiles;
};
