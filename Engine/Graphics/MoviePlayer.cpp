/*
 * Plays an Ogg Theora movie: bytes from the file become pages, pages become packets, and packets
 * become pictures drawn through an SDL texture. Open reads the headers and starts the decoder,
 * Update decodes as far as the passed time requires, and Draw uploads and shows the latest
 * picture. All of it works on one state object, which Open replaces whole. The end of the file, a
 * failure and a skip all set the same done flag, which stops Update but leaves the last picture
 * drawable.
 */
#include "Engine/Graphics/MoviePlayer.h"

#include <SDL.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureMemory.h"
#include "Engine/Graphics/TheoraLibrary.h"

namespace Engine {

struct MoviePlayer::State {
    std::ifstream file;
    std::filesystem::path path;
    // `sync` cuts the file's bytes into pages; `stream` joins the pages of one logical stream into
    // packets.
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    // Set when a movie is opened: the decoder's library, which made `info` and `comment`.
    const TheoraLibrary* theora = nullptr;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    // True until Open succeeds, so Update does nothing on a player without a movie.
    bool done = true;
    bool endOfFile = false;
    double clock = 0;
    int framesDecoded = 0;
    int framesShown = 0;
    bool frameReady = false;
    // Holds pointers into the decoder's own buffers, not a copy, so it is usable only while the
    // decoder lives.
    th_ycbcr_buffer frame{};
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    std::int64_t textureBytes = 0;
    Color background{0, 0, 0, 1};
    MoviePlayer::Scaling scaling = MoviePlayer::Scaling::Fit;

    State() { ogg_sync_init(&sync); }
    ~State()
    {
        // SDL destroys a renderer's textures along with it, so the handle is touched only while
        // the renderer that made it is still the current one.
        if (texture && textureOwner && Renderer::Current() && Renderer::Current()->Handle() == textureOwner) {
            SDL_DestroyTexture(texture);
            TextureMemory::Remove(textureBytes);
        }
        if (theora) {
            if (decoder) theora->decodeFree(decoder);
            if (setup) theora->setupFree(setup);
            theora->commentClear(&comment);
            theora->infoClear(&info);
        }
        if (streamOpen) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // A short read still counts as success; only a read of nothing marks the end. A file of 10000
    // bytes gives 4096, 4096, 1808, then false.
    bool ReadMore()
    {
        if (endOfFile) return false;
        char* buffer = ogg_sync_buffer(&sync, 4096);
        file.read(buffer, 4096);
        auto got = file.gcount();
        ogg_sync_wrote(&sync, static_cast<long>(got));
        if (got == 0) endOfFile = true;
        return got > 0;
    }

    // The next page of the Theora stream, opening the stream at its first header page.
    bool NextPage(ogg_page& page)
    {
        for (;;) {
            // Pages already buffered are used up before more is read. The first
            // beginning-of-stream page fixes the serial number, and pages of other streams, such
            // as sound, are dropped.
            while (ogg_sync_pageout(&sync, &page) == 1) {
                if (!streamOpen && ogg_page_bos(&page)) {
                    ogg_stream_init(&stream, ogg_page_serialno(&page));
                    streamOpen = true;
                }
                if (streamOpen && ogg_page_serialno(&page) == stream.serialno) return true;
            }
            if (!ReadMore()) return false;
        }
    }

    bool NextPacket(ogg_packet& packet)
    {
        for (;;) {
            // One page can hold several packets and one packet can span pages, so waiting packets
            // are taken first and pages are added until one is complete.
            if (streamOpen && ogg_stream_packetout(&stream, &packet) == 1) return true;
            ogg_page page;
            if (!NextPage(page)) return false;
            ogg_stream_pagein(&stream, &page);
        }
    }

    // Returns false so that Open can report and leave in one statement.
    bool Fail(std::string_view why)
    {
        Log::Error("cannot play the movie {}: {}", path.string(), why);
        done = true;
        return false;
    }
};

MoviePlayer::MoviePlayer() : state_(std::make_unique<State>()) {}
MoviePlayer::~MoviePlayer() = default;

bool MoviePlayer::Open(const std::filesystem::path& file)
{
    // A new movie keeps how the player was told to show it.
    auto background = state_->background;
    auto scaling = state_->scaling;
    // Frees the previous movie before the new file is tried, so a failed Open does not leave the
    // old one playing.
    state_ = std::make_unique<State>();
    State& s = *state_;
    s.background = background;
    s.scaling = scaling;
    s.path = file;
    s.file.open(file, std::ios::binary);
    if (!s.file) return s.Fail("the file is missing");
    s.theora = Theora();
    if (!s.theora) return s.Fail("the movie decoder cannot be opened");
    // Must follow directly once `theora` is set: the destructor clears both structures whenever it
    // is non-null.
    s.theora->infoInit(&s.info);
    s.theora->commentInit(&s.comment);
    ogg_packet packet;
    int headers = 0;
    // Stops after the third header without taking another packet, so the first picture's packet is
    // left for Update.
    while (headers < 3) {
        if (!s.NextPacket(packet)) return s.Fail("it is not an Ogg Theora file");
        int result = s.theora->decodeHeaderin(&s.info, &s.comment, &s.setup, &packet);
        if (result < 0) return s.Fail("its Theora headers are damaged");
        if (result == 0) break;  // a data packet: headers ended early
        ++headers;
    }
    if (headers < 3) return s.Fail("its Theora headers are incomplete");
    // Draw depends on this: it uploads to an IYUV texture, whose colour planes are half size both
    // ways.
    if (s.info.pixel_fmt != TH_PF_420) return s.Fail("only 4:2:0 movies are played");
    s.decoder = s.theora->decodeAlloc(&s.info, s.setup);
    if (!s.decoder) return s.Fail("the decoder would not start");
    s.done = false;
    return true;
}

void MoviePlayer::Update(float seconds)
{
    State& s = *state_;
    if (s.done) return;
    // Negative time counts as zero, so the clock never runs back.
    s.clock += std::max(seconds, 0.f);
    double frameTime = FramesPerSecond() > 0 ? 1.0 / FramesPerSecond() : 1.0 / 25;
    // Frames whose time has come are decoded; those between are skipped over.
    while (s.framesDecoded * frameTime <= s.clock) {
        ogg_packet packet;
        // The packet after the last is asked for only when its time comes, so the last picture
        // keeps its full duration. At 25 frames a second, frame n is due at n * 0.04: a first
        // Update of 0.1 decodes frames 0, 1 and 2, and frame 3 waits for 0.12.
        if (!s.NextPacket(packet)) {
            s.done = true;
            return;
        }
        ogg_int64_t granule = 0;
        int result = s.theora->decodePacketin(s.decoder, &packet, &granule);
        if (result == 0) {
            // Every due packet is decoded even if its picture is never drawn, since later frames
            // build on earlier ones. A duplicate frame keeps the picture before it but still takes
            // up its time.
            s.theora->decodeYcbcrOut(s.decoder, s.frame);
            s.frameReady = true;
        } else if (result != TH_DUPFRAME) {
            s.Fail("a frame is damaged");
            return;
        }
        ++s.framesDecoded;
    }
}

void MoviePlayer::Draw(Renderer& renderer)
{
    State& s = *state_;
    // Clears to the background even before the first picture is ready.
    renderer.BeginFrame(s.background);
    if (!s.frameReady) return;
    SDL_Renderer* r = renderer.Handle();
    int w = static_cast<int>(s.info.pic_width), h = static_cast<int>(s.info.pic_height);
    if (!s.texture || s.textureOwner != r) {
        s.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, w, h);
        s.textureOwner = r;
        if (!s.texture) {
            s.Fail(SDL_GetError());
            return;
        }
        // A full plane of brightness and two quarter planes of colour.
        s.textureBytes = static_cast<std::int64_t>(w) * h * 3 / 2;
        TextureMemory::Add(s.textureBytes);
    }
    // The picture may sit inside a larger coded frame; chroma planes are half size.
    int x = static_cast<int>(s.info.pic_x), y = static_cast<int>(s.info.pic_y);
    const th_img_plane* p = s.frame;
    auto plane = [&](int i, int row, int column) { return p[i].data + std::ptrdiff_t(row) * p[i].stride + column; };
    SDL_UpdateYUVTexture(s.texture, nullptr, plane(0, y, x), p[0].stride, plane(1, y / 2, x / 2), p[1].stride,
                         plane(2, y / 2, x / 2), p[2].stride);
    auto outW = static_cast<float>(renderer.OutputWidth()), outH = static_cast<float>(renderer.OutputHeight());
    // Fit shows the whole picture with bars, Fill covers the output and cuts the overflow. For
    // 640x480 on 1920x1080 the ratios are 3 and 2.25: Fit draws 1440x1080 at x = 240, Fill draws
    // 1920x1440 at y = -180.
    float scale = s.scaling == Scaling::Fill ? std::max(outW / w, outH / h) : std::min(outW / w, outH / h);
    renderer.DrawTexture(s.texture, {(outW - w * scale) / 2, (outH - h * scale) / 2, w * scale, h * scale});
    // Counts draws rather than distinct pictures: one picture drawn twice adds two.
    ++s.framesShown;
}

void MoviePlayer::SetBackground(Color background)
{
    state_->background = background;
}

void MoviePlayer::SetScaling(Scaling scaling)
{
    state_->scaling = scaling;
}

void MoviePlayer::Skip()
{
    state_->done = true;
}
bool MoviePlayer::Done() const
{
    return state_->done;
}
int MoviePlayer::Width() const
{
    return static_cast<int>(state_->info.pic_width);
}
int MoviePlayer::Height() const
{
    return static_cast<int>(state_->info.pic_height);
}
float MoviePlayer::FramesPerSecond() const
{
    const th_info& i = state_->info;
    // 0 stands for an unknown rate, and Update then assumes 25.
    return i.fps_denominator ? static_cast<float>(i.fps_numerator) / static_cast<float>(i.fps_denominator) : 0.f;
}
int MoviePlayer::FramesShown() const
{
    return state_->framesShown;
}

}  // namespace Engine
