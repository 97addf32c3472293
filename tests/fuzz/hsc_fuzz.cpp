// Feeds arbitrary bytes to the high-score loader as the file it reads, and checks that
// whatever loads, of a file of any size, saves to a file that loads again to the same
// table, within the most the loader reads: saved where no file is (the table as
// loaded), and saved into the file itself with an entry of this run applied to it.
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
        for (const std::string& file : {input, saved}) {
            std::remove(file.c_str());
        }
    }
};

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
std::string ReadBytes(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::abort();
    }
    for (int c; (c = std::getc(file)) != EOF;) {
        bytes += static_cast<char>(c);
    }
    std::fclose(file);
    return bytes;
}

// The file at path loads to the table that lines describe, and is no larger than a load
// takes.
void CheckLoadsAs(const std::string& path, const std::string& lines) {
    if (ReadBytes(path).size() > WHighScore::kLargestFile) {
        std::abort();
    }
    WHighScore reloaded;
    reloaded.LoadFromFile(WString(path.c_str()));
    if (Lines(reloaded) != lines) {
        std::abort();
    }
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFiles files;
    WriteBytes(files.input, data, size);

    WHighScore loaded;
    loaded.SetDefaults();
    loaded.LoadFromFile(WString(files.input.c_str()));
    std::remove(files.saved.c_str());
    loaded.SaveToFile(WString(files.saved.c_str()));
    CheckLoadsAs(files.saved, Lines(loaded));

    // The best score there is enters unless place 9 already holds it.
    loaded.EnterScore(2147483647, "fuzz");
    loaded.SaveToFile(WString(files.input.c_str()));
    WHighScore entered;
    entered.LoadFromFile(WString(files.input.c_str()));
    std::remove(files.saved.c_str());
    entered.SaveToFile(WString(files.saved.c_str()));
    if (ReadBytes(files.saved) != ReadBytes(files.input)) {
        std::abort();
    }
    CheckLoadsAs(files.input, Lines(entered));
    return 0;
}
