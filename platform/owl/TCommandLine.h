#pragma once

#include <string>
#include <utility>
#include <vector>

// The program's command line in the habits of the platform: --help and --version, printed in
// the program's language, and the files to open. An unknown option or a second file is an error
// that is printed with the usage. The texts given are French, the sources of their translation
// under the context "LigneCommande".
class TCommandLine {
public:
    // description: what the program is, atop --help; version: what --version prints after the
    // program's name; file: the name and the description of the file argument.
    TCommandLine(std::string description, std::string version, std::string fileName, std::string fileDescription);

    // False when the program is to end at once with ExitCode(): help or version printed, or an
    // error. Works with or without an application object.
    bool Parse(int argc, char** argv);
    // Text printed after the usage's arguments (other forms of the command line).
    void SetEpilogue(std::string epilogue) { Epilogue = std::move(epilogue); }
    int ExitCode() const { return Exit; }
    // The file to open; empty for none.
    const std::string& File() const { return FilePath; }

private:
    std::string Description;
    std::string Version;
    std::string FileName;
    std::string FileDescription;
    std::string Epilogue;
    int Exit = 0;
    std::string FilePath;
};
