// Feeds arbitrary bytes to the high-score loader as the file it reads, and checks that
// what it loaded survives a save and a second load unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "highscore/WHighScore.h"

namespace {
// One pair of scratch files per process, so that parallel fuzzing jobs do not meet.
struct ScratchFiles {
    std::string input;
    std::string saved;
    ScratchFiles() {
        const char* dir = std::getenv("TMPDIR");
        const std::string base =
            std::string(dir != nullptr ? dir : "/tmp") + "/hsc_fuzz." + std::to_string(getpid());
        input = base + ".in";
        saved = base + ".out";
    }
    ~ScratchFiles() {
        std::remove(input.c_str());
        std::remove(saved.c_str());
    }
};

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
}

std::string Lines(WHighScore& table) {
    std::string out;
    for (int p = 1; p <= WHighScore::kPlaces; ++p) {
        const WString score = table.GetScoreText(p);
        out += table.GetNameLine(p).View();
        out += '\0';
        out += score.View();
        out += '\0';
        out += std::to_string(WHighScore::GetScoreValue(score));
        out += '\0';
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFiles files;
    WriteBytes(files.input, data, size);

    WHighScore loaded;
    loaded.SetDefaults();
    loaded.LoadFromFile(WString(files.input.c_str()));
    const std::string lines = Lines(loaded);
    loaded.SaveToFile(WString(files.saved.c_str()));

    WHighScore reloaded;
    reloaded.LoadFromFile(WString(files.saved.c_str()));
    if (Lines(reloaded) != lines) {
        std::abort();
    }
    return 0;
}
