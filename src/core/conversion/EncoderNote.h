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

// The warning of an encoder whose source ended well before the length its header states (a
// cut-off download), in English for the log: "ended at 0:07 of 0:15: the file is
// incomplete"; else empty text. The encoder writes it as a note before its last line.
QString Incomplete(const QString &lastOutput);

// That warning in the user's language, for the failure list.
QString IncompleteForUser(const QString &warning);

} // namespace EncoderNote
