/*
 * Synthesises the clips the audio tests play and gives each test a folder to put them in. A wave
 * function is sampled frame by frame, encoded with libvorbis, packed into Ogg pages and written to
 * disk. The three header packets must go out before the audio, and the encoder is drained after
 * each chunk so that finished packets move on to the file. Closing the stream needs an empty write
 * and a last flush, after which the codec states are cleared in reverse order of set-up.
 */
#include "TestClips.h"

#include <vorbis/vorbisenc.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace Engine::Testing {

void WriteOgg(const std::string& path, float seconds, int frequency, int channels, const Wave& wave)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, frequency, 0.8f) != 0) throw std::runtime_error("encoder set-up");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::ofstream out(path, std::ios::binary);

    auto writePage = [&](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    // Vorbis requires the audio to begin on a fresh page after the headers, so these are flushed
    // out at once and do not wait for a page to fill.
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) writePage(page);

    // Moves finished blocks through analysis and rate control into packets. Page-out yields pages
    // once enough data has gathered, so a partly filled one stays behind for the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage(page);
            }
        }
    };
    // Rounding makes up for seconds that a float cannot hold exactly: 0.08 s at 22050 Hz gives
    // 1764 frames, not 1763.
    int total = int(std::lround(double(seconds) * frequency));
    const int chunk = 4096;
    for (int at = 0; at < total; at += chunk) {
        int n = std::min(chunk, total - at);
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < n; ++i) buffer[c][i] = wave(at + i, c);
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    // Writing zero frames tells the encoder that the input has ended, so it can emit the remaining
    // blocks and mark the last packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) writePage(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

Wave Sine(float hertz, float amplitude, int frequency)
{
    // The channel is ignored, so all channels carry the same tone. The phase is worked out from
    // the frame number in double, so no error builds up over long clips.
    return
        [=](int frame, int) { return amplitude * float(std::sin(2.0 * std::numbers::pi * hertz * frame / frequency)); };
}

std::string TestFolder(const std::string& name)
{
    const char* home = std::getenv("ACORN_TEST_HOME");
    std::filesystem::path root = home ? home : std::filesystem::temp_directory_path() / "acorn-tests";
    // Test cases run in parallel processes: each gets its own folder.
    std::filesystem::path folder = root / (name + "-" + std::to_string(getpid()));
    // A process id can come round again, so leftovers of an earlier run are removed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace Engine::Testing
