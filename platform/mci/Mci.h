#pragma once

#include <vector>

#include "platform/mci/AudioClip.h"
#include "platform/mci/MciError.h"

// The multimedia command strings, for sound files:
//   open <path> alias <name> [wait]   decodes the file; a path with blanks or command words is
//                                     written in double quotes
//   play <name> [from <ms>]           plays from that position, or from where it stopped
//   stop <name> [wait]                stops, keeping the position
//   close <name> [wait]               stops and releases the device
//   status <name> position            the position being heard, in ms, into returnBuf
// Words are compared without regard to case; every command is done when it returns, with or
// without "wait". The answer is 0, or one of the codes of MciError.h. A missing, unreadable or
// non-audio file fails the open.
//
// A machine with no audio output: the open of a valid file still succeeds, and the device plays
// silently, keeping its position in time; MciHasAudioOutput tells the caller, who can tell the
// user. returnBuf (bufLen bytes, may be null) receives the command's answer text, empty for all
// but status. No notification is ever sent: callbackWindow is not used.
MCIERROR mciSendString(const char* command, char* returnBuf, unsigned bufLen, void* callbackWindow);

// Whether the device open under alias sends its sound to an audio output (false when none is open).
bool MciHasAudioOutput(const char* alias);

// How long a played sample of that device takes to be heard, in ms (0 with no output or device).
// Positions that status answers already allow for it.
int MciOutputLatencyMs(const char* alias);

// Opens a device under alias that has no file: it plays the clips laid on it over silence, on
// the same commands as a music. MciErrorAliasInUse when the alias is taken.
MCIERROR MciOpenClips(const char* alias);

// Lays clips on the music of the device open under alias, in place of those laid before: they are
// heard at their positions whenever the music plays there. MciErrorUnknownDevice when none is open.
MCIERROR MciSetClips(const char* alias, const std::vector<AudioClip>& clips);
