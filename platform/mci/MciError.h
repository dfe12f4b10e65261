#pragma once

#include "platform/win/WinTypes.h"

// The answer of a multimedia command: 0 for success, one of these codes otherwise.
typedef uint32 MCIERROR;

enum : MCIERROR {
    MciErrorUnrecognizedCommand = 1, // empty command or unknown verb
    MciErrorUnrecognizedKeyword,     // a word the verb does not take
    MciErrorMissingParameter,        // no device name, no alias, no value after "from"
    MciErrorUnterminatedString,      // a double quote without its closing one
    MciErrorBadInteger,
    MciErrorUnknownDevice,           // no device open under that name
    MciErrorAliasInUse,
    MciErrorFileNotFound,
    MciErrorInvalidFile,             // not a regular file, unreadable, or not audio
    MciErrorOutOfMemory,
    MciErrorParameterOverflow,       // the return buffer cannot hold the answer
    MciErrorUnsupportedRate,         // a sampling rate below 8 kHz or above 384 kHz
    MciErrorUnsupportedChannels,     // no channel, or more than 8
    MciErrorNoFrame,                 // not one whole frame of sound
};

// What went wrong, in French, for the user; empty for 0 and for the codes of a malformed command.
const char* MciErrorText(MCIERROR error);
