#pragma once

#include <QString>

// The note an encoder that succeeded writes as its last line when the user should know
// something about the output: "Note: "<name>" was written by another program meanwhile;
// the output is "<other name>"". The window's log and clipwright-cli pass it on.
namespace EncoderNote {

// The note in an encoder's last output, or empty text when it wrote none.
QString FromOutput(const QString &lastOutput);

// The output's file when the note says it took another name than the one claimed; else
// empty text.
QString MovedOutput(const QString &note);

// The warning of an encoder whose source ended well before the length its header states (a
// cut-off download), in English for the log: "ended at 0:07 of 0:15: the file is
// incomplete"; else empty text. The encoder writes it as a note before its last line.
QString Incomplete(const QString &lastOutput);

// That warning in the user's language, for the failure list.
QString IncompleteForUser(const QString &warning);

} // namespace EncoderNote
