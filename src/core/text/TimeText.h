#pragma once

#include <QString>

#include <optional>

// Durations as the windows show them.
namespace TimeText {

// Whole seconds as hh:mm:ss, hours taking more digits from 100 hours on; negative seconds
// give "00:00:00".
QString FromSeconds(qint64 seconds);

// The seconds of an hh:mm:ss text: three fields split at ":", each a whole number of
// digits (spaces around a field allowed, hours of any width). Any other text gives no
// value; badField then names the first field that is not a number, or stays empty when
// the text does not have three fields.
std::optional<qint64> ToSeconds(const QString &text, QString *badField = nullptr);

} // namespace TimeText
