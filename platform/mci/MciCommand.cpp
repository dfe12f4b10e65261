/*
 * Turns a command string into an MciCommand in two passes. Split cuts the text into words and
 * remembers which were quoted; Parse then reads the first word as the verb, the second as the path
 * or device, and the rest as options that depend on the verb. The first error ends the parse with
 * its code, and the caller's command is written only on success.
 */
#include "platform/mci/MciCommand.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

struct TWord {
    std::string Text;
    // Set for words that came in double quotes, which IsKeyword then refuses to match.
    bool Quoted = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, hence the unsigned char for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// For example, open "a b.wav" alias m gives four words, the second being a b.wav, marked as
// quoted. A quote counts as an opening one only at the start of a word; inside a plain word it is
// an ordinary character.
MCIERROR Split(const std::string& text, std::vector<TWord>& words) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos)
                return MciErrorUnterminatedString;
            words.push_back({text.substr(i + 1, end - i - 1), true});
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        words.push_back({text.substr(i, end - i), false});
        i = end;
    }
    return 0;
}

bool IsKeyword(const TWord& w, const char* keyword) {
    return !w.Quoted && Lower(w.Text) == keyword;
}

// The whole word must be a number that fits: "1500" and "-20" pass, while "15ms", "+5" and an
// empty word fail.
MCIERROR ParseInteger(const std::string& s, std::int64_t& value) {
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && ptr == end ? MCIERROR(0) : MciErrorBadInteger;
}

} // namespace

std::string MciCommand::DeviceName(std::string word) {
    return Lower(std::move(word));
}

MCIERROR MciCommand::Parse(const char* text, MciCommand& command) {
    if (!text)
        return MciErrorUnrecognizedCommand;
    std::vector<TWord> words;
    if (const MCIERROR e = Split(text, words))
        return e;
    if (words.empty() || words[0].Quoted)
        return MciErrorUnrecognizedCommand;

    MciCommand c;
    const std::string verb = Lower(words[0].Text);
    if (verb == "open")
        c.Verb = TVerb::Open;
    else if (verb == "play")
        c.Verb = TVerb::Play;
    else if (verb == "stop")
        c.Verb = TVerb::Stop;
    else if (verb == "close")
        c.Verb = TVerb::Close;
    else if (verb == "status")
        c.Verb = TVerb::Status;
    else
        return MciErrorUnrecognizedCommand;
    if (words.size() < 2 || words[1].Text.empty())
        return MciErrorMissingParameter;
    // A path keeps its case; the device name of an open comes later, with "alias".
    if (c.Verb == TVerb::Open)
        c.Path = words[1].Text;
    else
        c.Device = DeviceName(words[1].Text);

    // An option that takes a value consumes the next word with ++i, so that the value is not read
    // as a keyword in turn. A repeated "from" or "alias" replaces the earlier value.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const TWord& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (IsKeyword(w, "wait") && c.Verb != TVerb::Play) {
            c.Wait = true;
        } else if (IsKeyword(w, "alias") && c.Verb == TVerb::Open) {
            if (!hasValue || words[i + 1].Text.empty())
                return MciErrorMissingParameter;
            c.Device = DeviceName(words[++i].Text);
        } else if (IsKeyword(w, "from") && c.Verb == TVerb::Play) {
            if (!hasValue)
                return MciErrorMissingParameter;
            std::int64_t ms = 0;
            if (const MCIERROR e = ParseInteger(words[++i].Text, ms))
                return e;
            c.FromMs = ms;
        } else if (IsKeyword(w, "position") && c.Verb == TVerb::Status && c.Item.empty()) {
            c.Item = "position";
        } else {
            return MciErrorUnrecognizedKeyword;
        }
    }
    if (c.Verb == TVerb::Open && c.Device.empty())
        return MciErrorMissingParameter;
    if (c.Verb == TVerb::Status && c.Item.empty())
        return MciErrorMissingParameter;
    command = std::move(c);
    return 0;
}
