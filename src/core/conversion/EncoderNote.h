#pragma once

#include <QString>

// The note an encoder that succeeded writes as its last line when the user should know
// something about the output: "Note: "<name>" was written by another program meanwhile;
// the output is "<other name>"". The window's log and clipwright-cli pass it on. The
// names in it are taken as they are, line breaks and quotes included: the note is read
// against the output name the job claimed, never split into lines first.
namespace EncoderNote {

// The note in an encoder's last output about the output claimed, or empty text when it
// wrote none.
QString FromOutput(const QString &lastOutput, const QString &claimed);

// The output's file when the encoder's note says it took another name than claimed, in the
// same folder; else empty text.
QString MovedOutput(const QString &lastOutput, const QString &claimed);

} // namespace EncoderNote
