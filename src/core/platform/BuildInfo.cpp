/*
 * Hands out the version string that the build's generated header defines.
 */
#include "platform/BuildInfo.h"

#include "BuildVersion.h"

namespace platform {

QString BuildVersion()
{
    // QStringLiteral needs CLIPWRIGHT_VERSION to be a string literal.
    return QStringLiteral(CLIPWRIGHT_VERSION);
}

} // namespace platform
