/*
 * Builds the path of the high-score file from the executable's path, the data folder and the
 * installed flag. The one-argument form gathers these afresh on each call and passes them to the
 * other, which chooses.
 */
#include "highscore/HighScoreLocation.h"

#include "w/core/WFilePath.h"
#include "w/system/WDataHome.h"
#include "w/system/WExecutable.h"
#include "w/system/WFolders.h"

namespace {
constexpr mode_t kDataFolderMode = 0700;

#ifdef KOBALWIG_INSTALLED_SCORES
constexpr bool kInstalled = true;
#else
constexpr bool kInstalled = false;
#endif
}  // namespace

HighScorePlaces ProgramHighScorePlaces() {
    return {GetExecutablePath(), GetDataHome(), kInstalled};
}

WString HighScoreFilePath(HighScoreUse use) {
    return HighScoreFilePath(use, ProgramHighScorePlaces());
}

WString HighScoreFilePath(HighScoreUse use, const HighScorePlaces& places) {
    // The working directory never stands in for an unknown executable's folder.
    if (places.executable.IsEmpty()) {
        return {};
    }
    WFilePath path(places.executable);
    path.SetFileName("kobalwig");
    path.SetExtension(".hsc");
    if (!places.installed && IsWritableFolder(path.GetDrive() + path.GetDirectory())) {
        return path.GetFullPath();
    }
    if (places.dataHome.IsEmpty()) {
        return {};
    }
    WString folder = places.dataHome;
    // One slash either way: "/d" and "/d/" both give "/d/kobalwig".
    if (!folder.EndsWith("/")) {
        folder += '/';
    }
    folder += "kobalwig";
    // A load skips this step and gets the path even where the folder is missing, so it creates
    // nothing.
    if (use == HighScoreUse::Save && !MakeFolders(folder, kDataFolderMode)) {
        return {};
    }
    return folder + "/kobalwig.hsc";
}
