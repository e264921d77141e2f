/*
 * Checks that the resource module exists in the data folder, telling the user and asking the
 * program to end when it does not. StartUp then reads the product information from the module into
 * the window's parts, sets the executable folder to the data folder and titles the window.
 */
#include "shell/StartUp.h"

#include "platform/ResourceModule.h"
#include "platform/AppPaths.h"
#include "report/MessageBoxes.h"
#include "shell/ProgramParts.h"
#include "shell/MainWindow.h"
#include "shell/ProductInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QCoreApplication>

QString ProgramDir()
{
    return AppPaths::Current().ProgramDir();
}

QString ResourceModulePath()
{
    return AppPaths::Current().DataDir() + QLatin1String(ResourceModule::kFileName);
}

QString MissingModuleMessage(const QString &modulePath)
{
    return QCoreApplication::translate("StartUp", "'%1' is not found. Please reinstall this program.")
        .arg(QDir::toNativeSeparators(modulePath));
}

bool CheckResourceModule(MessageBoxes &messages, const QString &modulePath,
                         const std::function<void()> &terminate)
{
    // The module is looked for in the program's folder, where the build and the
    // installation put it, whatever the current directory is.
    if (QFileInfo(modulePath).isFile())
        return true;
    // The user is told which file is missing before the program ends.
    messages.Ask(MissingModuleMessage(modulePath), 1);
    if (terminate)
        terminate();
    else
        QCoreApplication::exit(1);
    return false;
}

void StartUp(MainWindow &mainForm)
{
    ProgramParts &parts = mainForm.Parts();
    const QString modulePath = ResourceModulePath();
    // The result is not used here: the requested exit only takes effect back in the message loop,
    // so the steps below still run.
    CheckResourceModule(parts.messages, modulePath);
    QCoreApplication::processEvents();
    LoadProductInfo(parts.product, modulePath);
    parts.product.ExeDir = AppPaths::Current().DataDir();
    const QString title = parts.product.ProductName + QLatin1Char(' ') + parts.product.Version;
    mainForm.setWindowTitle(title);
    mainForm.SetTitle(title);
}
