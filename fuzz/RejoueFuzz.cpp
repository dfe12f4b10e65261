#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs a fuzz target without libFuzzer, for the test suite: on each seed file given, then on a
// fixed number of inputs made from the seeds by a fixed sequence of mutations, so that every run
// sees the same inputs.
//   fuzz_<cible>_court <number of inputs> <seed file>...
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::uint64_t Etat = 0x9E3779B97F4A7C15ull;

std::uint64_t Hasard() {
    Etat ^= Etat << 13;
    Etat ^= Etat >> 7;
    Etat ^= Etat << 17;
    return Etat;
}

std::size_t Hasard(std::size_t n) {
    return n == 0 ? 0 : static_cast<std::size_t>(Hasard() % n);
}

// Words that the readers treat apart: numbers at the edges, separators, keywords.
const char* const Mots[] = {"nan", "inf", "-inf", "1e308", "-2e9", "2e9", "2147483648", "-1", "0", "9", "201",
                            "\t", " ", "\n", "\r\n", "\"", "POINT", "SEGMENT", "ARC", "ARCREVO", "AXEL",
                            "FIGURE", "ALLERA", "POSE", "ROT", "TEAM", "MUSIQUE", "xof 0303txt 0032",
                            "Frame", "Mesh", "{", "}", ";", ","};

std::string Mute(const std::vector<std::string>& graines) {
    std::string s = graines[Hasard(graines.size())];
    const std::size_t nb = 1 + Hasard(8);
    for (std::size_t i = 0; i < nb; ++i) {
        const std::size_t pos = Hasard(s.size() + 1);
        switch (Hasard(5)) {
        case 0:
            if (!s.empty())
                s[Hasard(s.size())] ^= static_cast<char>(1u << Hasard(8));
            break;
        case 1:
            s.insert(pos, 1, static_cast<char>(Hasard(256)));
            break;
        case 2:
            s.erase(pos, Hasard(32));
            break;
        case 3:
            s.insert(pos, Mots[Hasard(std::size(Mots))]);
            break;
        default: {
            const std::string& autre = graines[Hasard(graines.size())];
            const std::size_t debut = Hasard(autre.size() + 1);
            s.insert(pos, autre.substr(debut, Hasard(256)));
        }
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <nombre d'entrées> <graine>...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> graines;
    for (int i = 2; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        graines.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(graines.back().data()), graines.back().size());
    }
    const long nombre = std::strtol(argv[1], nullptr, 10);
    for (long i = 0; i < nombre; ++i) {
        const std::string entree = Mute(graines);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(entree.data()), entree.size());
    }
    std::printf("%zu graines et %ld entrées dérivées\n", graines.size(), nombre);
    return 0;
}
