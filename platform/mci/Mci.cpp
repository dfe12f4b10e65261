/*
 * Runs text commands against a table of players keyed by device name. mciSendString parses the
 * command, Run finds the player and acts on it, and a status answer is copied back to the caller's
 * buffer. The functions taking an alias pass it through DeviceName first, so they reach the same
 * entries as the commands.
 */
#include "platform/mci/Mci.h"

#include <map>
#include <memory>
#include <string>

#include "platform/mci/AudioPlayer.h"
#include "platform/mci/MciCommand.h"

namespace {

// The map owns the players; the pointers Find returns last only until their entry is erased.
typedef std::map<std::string, std::unique_ptr<AudioPlayer>> TDevices;

TDevices& Devices() {
    static TDevices devices;
    return devices;
}

AudioPlayer* Find(const std::string& alias) {
    const auto it = Devices().find(alias);
    return it == Devices().end() ? nullptr : it->second.get();
}

AudioPlayer* FindByName(const char* alias) {
    return alias ? Find(MciCommand::DeviceName(alias)) : nullptr;
}

MCIERROR Open(const MciCommand& c) {
    if (Find(c.Device))
        return MciErrorAliasInUse;
    // The file is opened before the table is touched, so a failed open leaves the alias free.
    SoundFile sound;
    if (const MCIERROR e = sound.Open(c.Path))
        return e;
    Devices()[c.Device] = std::make_unique<AudioPlayer>(std::move(sound));
    return 0;
}

MCIERROR Run(const MciCommand& c, std::string& answer) {
    // Open goes first because its device is not in the table yet; the lookup below would refuse
    // it.
    if (c.Verb == MciCommand::TVerb::Open)
        return Open(c);
    AudioPlayer* player = Find(c.Device);
    if (!player)
        return MciErrorUnknownDevice;
    switch (c.Verb) {
    case MciCommand::TVerb::Play:
        player->Play(c.FromMs);
        break;
    case MciCommand::TVerb::Stop:
        player->Stop();
        break;
    case MciCommand::TVerb::Close:
        // Destroys the player, which closes its output; player must not be used after this.
        Devices().erase(c.Device);
        break;
    case MciCommand::TVerb::Status:
        answer = std::to_string(player->PositionMs());
        break;
    case MciCommand::TVerb::Open:
        break;
    }
    return 0;
}

} // namespace

MCIERROR mciSendString(const char* command, char* returnBuf, unsigned bufLen, void*) {
    // Emptied before parsing, so a failed command leaves an empty string and not an old answer.
    if (returnBuf && bufLen > 0)
        returnBuf[0] = '\0';
    MciCommand c;
    if (const MCIERROR e = MciCommand::Parse(command, c))
        return e;
    // A status whose answer cannot be returned is refused before it is run.
    if (c.Verb == MciCommand::TVerb::Status && (!returnBuf || bufLen == 0))
        return MciErrorParameterOverflow;
    std::string answer;
    if (const MCIERROR e = Run(c, answer))
        return e;
    if (!answer.empty()) {
        // The terminator counts: "12345" needs 6 bytes. Only status fills answer, so returnBuf is
        // known to be non-null here.
        if (answer.size() + 1 > bufLen)
            return MciErrorParameterOverflow;
        answer.copy(returnBuf, answer.size());
        returnBuf[answer.size()] = '\0';
    }
    return 0;
}

bool MciHasAudioOutput(const char* alias) {
    const AudioPlayer* player = FindByName(alias);
    return player && player->HasOutput();
}

int MciOutputLatencyMs(const char* alias) {
    const AudioPlayer* player = FindByName(alias);
    return player ? player->LatencyMs() : 0;
}

MCIERROR MciOpenClips(const char* alias) {
    if (!alias)
        return MciErrorMissingParameter;
    const std::string device = MciCommand::DeviceName(alias);
    if (Find(device))
        return MciErrorAliasInUse;
    Devices()[device] = std::make_unique<AudioPlayer>();
    return 0;
}

MCIERROR MciSetClips(const char* alias, const std::vector<AudioClip>& clips) {
    AudioPlayer* player = FindByName(alias);
    if (!player)
        return MciErrorUnknownDevice;
    player->SetClips(clips);
    return 0;
}
