// sound-report: prints a line of measures for each Ogg Vorbis file and, when asked, writes a
// spectrogram picture of each beside the others in a folder.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Tools/SoundReport/SoundMeasure.h"
#include "Tools/SoundReport/Spectrogram.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    CLI::App app{"Measures sounds: length, peak, loudness, clipping, clicks at the ends, spectrogram."};
    std::vector<std::string> files;
    std::string pictures;
    app.add_option("files", files, "Ogg Vorbis files")->required()->check(CLI::ExistingFile);
    app.add_option("--spectrogram", pictures, "folder for <name>.png spectrograms");
    CLI11_PARSE(app, argc, argv);

    // Made before the loop because WritePng opens its file with fopen, which creates no folders. A
    // failure here throws, so nothing is measured.
    if (!pictures.empty()) std::filesystem::create_directories(pictures);
    int failures = 0;
    for (const std::string& file : files) {
        auto clip = Engine::AudioClip::Load(file);
        if (!clip) {
            // A clip that does not load is counted and skipped, so the remaining files still get
            // their lines.
            ++failures;
            continue;
        }
        // Read once and used for both the measures and the spectrogram.
        std::vector<float> samples = clip->ReadSamples();
        auto m = Tools::SoundMeasure::Of(samples, clip->Channels(), clip->Frequency());
        fmt::print("{}: {:.3f} s, {} Hz, {} ch, peak {:.1f} dBFS, RMS {:.1f} dBFS, clipped {}, ends {:.3f} {:.3f}\n",
                   clip->Name(), m.seconds, m.frequency, m.channels, m.peakDb, m.rmsDb, m.clipped, m.startLevel,
                   m.endLevel);
        if (!pictures.empty()) {
            // The name comes from the clip, so two clips with equal names share one path and the
            // later picture replaces the earlier.
            std::string path = (std::filesystem::path(pictures) / (clip->Name() + ".png")).string();
            if (!Tools::Spectrogram::Of(samples, clip->Channels(), clip->Frequency()).WritePng(path)) {
                Engine::Log::Error("{}: could not write the spectrogram", path);
                ++failures;
            }
        }
    }
    // One failed load or picture makes the exit status 1, even though a file whose picture failed
    // has already had its line printed.
    return failures == 0 ? 0 : 1;
}
