/*
 * Keeps custom profiles in the config folder's profile file, one section per profile, whose single
 * key is also named after the profile and holds the selections text. A second file holds a counter
 * that numbers the default name offered for a new profile. Reads use the plain config path and
 * writes use the prepared one, each through a short-lived IniFile.
 */
#include "settings/CustomProfiles.h"

#include "platform/AppPaths.h"
#include "platform/IUserDialogs.h"
#include "report/MessageBoxes.h"
#include "settings/ConfigFolder.h"
#include "settings/IniFile.h"

#include <limits>
#include <QCoreApplication>

namespace {

const QString kProfileFile = QStringLiteral("UserProfileInfo.ini");
const QString kCountFile = QStringLiteral("UserProfileCount.ini");
const QString kCount = QStringLiteral("count");

QString configFile(const QString &fileName)
{
    return AppPaths::Current().ConfigFile(fileName);
}

QString configFileToWrite(const QString &fileName)
{
    return AppPaths::Current().PreparedConfigFile(fileName);
}

} // namespace

QStringList CustomProfiles::Names()
{
    return ConfigFolder::Sections(kProfileFile);
}

QString CustomProfiles::Read(const QString &name) const
{
    // The section and key are both the profile's name; an absent or empty value gives empty text.
    return IniFile(configFile(kProfileFile)).ReadString(name, name, QString());
}

void CustomProfiles::Add(const QString &selections)
{
    qint64 count = 0;
    {
        IniFile counter(configFileToWrite(kCountFile));
        // A missing or non-numeric count reads as 0, so the first name offered is
        // "UserProfileInfo1". The counter is saved before the dialog, so a cancelled box still
        // uses up its number.
        count = qint64(counter.ReadInteger(kCount, kCount, 0)) + 1;
        // A counter at the top of its range starts over rather than turning negative.
        if (count > std::numeric_limits<qint32>::max())
            count = 1;
        counter.WriteInteger(kCount, kCount, qint32(count));
    }
    QString name = QStringLiteral("UserProfileInfo") + QString::number(count);
    IUserDialogs *dialogs = m_boxes.Dialogs();
    // Without dialogs, or when the box is not confirmed, no profile is stored.
    if (!dialogs || !dialogs->InputBox(MessageBoxes::Title(), QCoreApplication::translate("CustomProfiles", "Plese input a name"), name))
        return;
    IniFile(configFileToWrite(kProfileFile)).WriteString(name, name, selections);
}

void CustomProfiles::Save(const QString &name, const QString &selections)
{
    if (name.isEmpty())
        return;
    IniFile(configFileToWrite(kProfileFile)).WriteString(name, name, selections);
}

void CustomProfiles::Delete(const QString &name)
{
    // A name with no section leaves the file untouched.
    IniFile(configFileToWrite(kProfileFile)).EraseSection(name);
}
