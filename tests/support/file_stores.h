#pragma once

#include <string>
#include <utility>

#include "highscores/high_score_files.h"
#include "settings/settings_file.h"

namespace testsupport {

// The program's own settings file and high-score files, for tests that check
// what ends up on disk. The high-score files are looked for under `folder`
// (a name ending in '/', or empty for the working folder).
struct FileStores {
    explicit FileStores(const std::string& settingsFile, std::string folder = "")
        : settings(settings::SettingsFile::At(settingsFile)), highScores(std::move(folder)) {}

    settings::SettingsFile& settings;
    highscores::HighScoreFiles highScores;
};

}  // namespace testsupport
