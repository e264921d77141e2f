#pragma once

#include <QString>

namespace platform {

// The program's version as the build stamped it: "1.1.0", or "1.1.0~git20261211.143012.bb95918"
// for a build between releases (cmake/Version.cmake).
QString BuildVersion();

} // namespace platform
