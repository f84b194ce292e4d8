/*
 * Encodes a list of solid colours as Theora video in an Ogg file, one frame for each entry. The
 * encoder's header packets go first, then the frames, all through one Ogg stream whose finished
 * pages are appended to the file.
 */
#include "TestMovie.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cstdio>

namespace Engine::Testing {

void WriteMovie(const std::filesystem::path& file, const std::vector<Yuv>& frames)
{
    th_info info;
    th_info_init(&info);
    info.frame_width = 64;
    info.frame_height = 48;
    info.pic_width = 64;
    info.pic_height = 48;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    ASSERT_TRUE(encoder);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(out);
    // A flush forces out a page that is not yet full; the plain form waits until the stream has
    // gathered enough.
    auto writePages = [&](bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, page.header_len, out);
            std::fwrite(page.body, 1, page.body_len, out);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The headers must be drained before the first frame, and flushing them lets the video start
    // on a fresh page.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        writePages(true);
    }
    // 4:2:0 halves the chroma both ways: 3072 bytes of y, 768 each of u and v.
    std::vector<unsigned char> y(std::size_t{64} * 48), u(std::size_t{32} * 24), v(std::size_t{32} * 24);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::fill(y.begin(), y.end(), frames[i].y);
        std::fill(u.begin(), u.end(), frames[i].u);
        std::fill(v.begin(), v.end(), frames[i].v);
        th_ycbcr_buffer buffer = {{64, 48, 64, y.data()}, {32, 24, 32, u.data()}, {32, 24, 32, v.data()}};
        ASSERT_EQ(th_encode_ycbcr_in(encoder, buffer), 0);
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0) ogg_stream_packetin(&stream, &packet);
        // Packets short of a page wait here for the flush after the loop.
        writePages(false);
    }
    writePages(true);
    std::fclose(out);
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
}

}  // namespace Engine::Testing
