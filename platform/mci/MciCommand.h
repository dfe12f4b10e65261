#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mci/MciError.h"

// One command string, split into its verb, device name and options. Words are separated by
// blanks and compared without regard to case; a word in double quotes (a path) is taken exactly,
// blanks and command words included.
struct MciCommand {
    enum class TVerb { Open, Play, Stop, Close, Status };

    TVerb Verb = TVerb::Open;
    std::string Device;                  // the alias, in lower case; for open, the alias given
    std::string Path;                    // open only
    std::optional<std::int64_t> FromMs;  // play only
    std::string Item;                    // status only: "position"
    bool Wait = false;

    // Answers 0 and fills command, or the code of what is wrong with text.
    static MCIERROR Parse(const char* text, MciCommand& command);
    // The name under which a device is known: device names do not depend on case.
    static std::string DeviceName(std::string word);
};
