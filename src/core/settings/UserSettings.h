#pragma once

#include "conversion/TextFieldModel.h"
#include "profiles/OutputChoice.h"
#include "settings/CheckBoxModel.h"

#include <QString>

// The user's settings that the main window shows: "Show output directory when done",
// "Shutdown computer when job is finished.", the output folder field, and the folder the
// open dialog starts in. Kept in UserSettings.ini of the settings folder (AppPaths:
// Config/ in the program's folder when portable).
class UserSettings
{
public:
    // The check boxes and the output folder field; the windows bind to them. Their first
    // states (ticked, not ticked, ~/Clipwright) hold until Load.
    CheckBoxModel &showOutputFolder() { return m_showOutputFolder; }
    CheckBoxModel &powerOffWhenDone() { return m_powerOffWhenDone; }
    TextFieldModel &outputFolder() { return m_outputFolder; }
    // The "Size limit" box's text: "None", "25 MB" or what the user typed.
    TextFieldModel &sizeLimit() { return m_sizeLimit; }
    // The size limit in MB, 0 for none or for a text that is no limit.
    double SizeLimitMB() const;

    // "Conversions at the same time": ParallelJobs::kAutomatic (0, the default) or a number
    // of jobs. Load takes 1 up to the machine's cores from the file; anything else there,
    // or no value, is Automatic.
    int ConversionsAtOnce() const { return m_conversionsAtOnce; }
    void SetConversionsAtOnce(int jobs) { m_conversionsAtOnce = jobs < 0 ? 0 : jobs; }

    // "Copy streams that already fit": a source whose streams already are what the output
    // type and level write is copied, not converted. On unless the file says "0".
    bool CopyFittingStreams() const { return m_copyFittingStreams; }
    void SetCopyFittingStreams(bool copy) { m_copyFittingStreams = copy; }

    // The output type and level (or custom profile, or own settings) last chosen; none
    // until Load finds one or the window sets one.
    const OutputChoice &Choice() const { return m_choice; }
    void SetChoice(const OutputChoice &choice) { m_choice = choice; }

    // The output folder field's text before settings are loaded: ~/Clipwright.
    static QString DefaultOutputFolder();

    // The folder the open dialog starts in: the stored "InitDir", or the home folder.
    QString LoadInitDir();
    // Stores the folder of the open dialog's current file name (the first file chosen the
    // last time the dialog was confirmed) as "InitDir"; writes nothing when it has none.
    void SaveInitDir(const QString &dialogFileName);
    // Sets the two check boxes, the output folder field, the size limit, the conversions
    // at the same time and the output choice from the file; missing values untick the
    // boxes, keep the field's text, set no limit, leave the conversions Automatic and the
    // choice none.
    void Load();
    // Writes the two check boxes, the output folder field and (once one was set) the size
    // limit, the conversions at the same time and the output choice. Throws EInOutError when the file cannot be written.
    void Save();

private:
    CheckBoxModel m_showOutputFolder{true};
    CheckBoxModel m_powerOffWhenDone{false};
    TextFieldModel m_outputFolder{DefaultOutputFolder()};
    TextFieldModel m_sizeLimit{QStringLiteral("None")};
    int m_conversionsAtOnce = 0;
    bool m_copyFittingStreams = true;
    OutputChoice m_choice;
};
