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
    MciErrorInvalidFile,             // unreadable, not audio, or more channels than an output takes
    MciErrorOutOfMemory,
    MciErrorParameterOverflow,       // the return buffer cannot hold the answer
};
