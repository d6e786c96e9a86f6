// Start-up reads kivet.ini once and exit writes it once; both must stay far below anything a
// user can notice.
#include "app/core/history.h"
#include "app/core/settings.h"
#include "app/core/settings_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// A file as a long-time user has it: every key, a full history and a few lines of others.
std::string typicalFile()
{
    std::string text = "; kivet settings\r\n"
                       "[kivet]\r\nVersion=kivet 0.1.0\r\n"
                       "[Display]\r\nFont=DejaVu Sans Mono\r\nFontSize=11\r\n"
                       "FontColor=-2147483640\r\nFontBold=0\r\nFontItal=0\r\nFontUnder=0\r\n"
                       "FontStrike=0\r\n"
                       "[BrowserPath]\r\nBrowser=/usr/bin/firefox-esr\r\n"
                       "[Toolbar]\r\nToolbar=T\r\n"
                       "[Doc Extension]\r\nDefault=1\r\n"
                       "[Show Hints]\r\nHints=1\r\n"
                       "[History]\r\n";
    for (int n = 1; n <= kivet::kHistorySize; ++n)
        text += std::to_string(n) + "=/home/user/sites/shop/pages/product-page-" +
                std::to_string(n) + ".htm\r\n";
    text += "[Other tool]\r\nWindow=10,10,640,480\r\nLast=/home/user\r\n";
    return text;
}

std::string benchFolder()
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kivet-settings-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void settingsReadAtStartUp(benchmark::State &state)
{
    const std::string dir = benchFolder();
    const std::string path = dir + "/kivet.ini";
    kivet::SettingsFile(typicalFile()).save(path);
    for (auto _ : state) {
        const kivet::SettingsFile file = kivet::SettingsFile::load(path);
        kivet::RunSettings shared;
        kivet::readSettings(file, shared);
        kivet::History history;
        history.fill(file);
        benchmark::DoNotOptimize(shared);
        benchmark::DoNotOptimize(history);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(settingsReadAtStartUp);

// What the exit writes: the file as read at start, the settings and the list of the run.
struct ExitState
{
    kivet::SettingsFile file{typicalFile()};
    kivet::RunSettings shared;
    kivet::History history;

    ExitState()
    {
        kivet::readSettings(file, shared);
        history.fill(file);
        history.push("/home/user/sites/shop/pages/closed.htm");
    }
    kivet::SettingsFile updated() const
    {
        kivet::SettingsFile updated = file;
        kivet::writeSettings(updated, shared);
        history.write(updated);
        return updated;
    }
};

// The exit's work without the disk: update every key and build the file's bytes.
void settingsBuildAtExit(benchmark::State &state)
{
    const ExitState exit;
    for (auto _ : state)
        benchmark::DoNotOptimize(exit.updated().bytes());
}
BENCHMARK(settingsBuildAtExit);

// The whole exit: the atomic write with its fsync and rename, which the disk dominates.
void settingsWriteAtExit(benchmark::State &state)
{
    const std::string dir = benchFolder();
    const std::string path = dir + "/kivet.ini";
    const ExitState exit;
    for (auto _ : state) {
        if (!exit.updated().save(path))
            state.SkipWithError("cannot write the settings file");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(settingsWriteAtExit);

} // namespace
