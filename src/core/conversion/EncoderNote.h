#pragma once

#include "conversion/EncoderProcess.h"

#include <QString>

// What an encoder that succeeded reports about its output, from its keys: the file it was
// written to (output=) and its notes (note=), such as "Note: "<name>" was written by another
// program meanwhile; the output is "<other name>"". The window's log and clipwright-cli
// pass the notes on. The names come as they are, line breaks and quotes included.
namespace EncoderNote {

// The encoder's note about the output claimed having taken another name, for the log; else
// empty text.
QString MoveNote(const EncoderKeys &keys, const QString &claimed);

// The output's file when the encoder wrote it under another name than claimed, in the same
// folder; else empty text.
QString MovedOutput(const EncoderKeys &keys, const QString &claimed);

// The warning of an encoder whose source ended well before the length its header states (a
// cut-off download), in English for the log: "ended at 0:07 of 0:15: the file is
// incomplete"; else empty text.
QString Incomplete(const EncoderKeys &keys);

// That warning in the user's language, for the failure list.
QString IncompleteForUser(const QString &warning);

} // namespace EncoderNote
