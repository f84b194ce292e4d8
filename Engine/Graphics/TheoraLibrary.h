#pragma once
// The movie decoder's library, opened when the first movie is opened rather than linked: it brings
// a 2D drawing library and its pixel library, which a run without movies need not map. Only the
// movie player includes this.

#include <theora/theoradec.h>

namespace Engine {

struct TheoraLibrary {
    void (*infoInit)(th_info* info);
    void (*infoClear)(th_info* info);
    void (*commentInit)(th_comment* comment);
    void (*commentClear)(th_comment* comment);
    int (*decodeHeaderin)(th_info* info, th_comment* comment, th_setup_info** setup, ogg_packet* packet);
    th_dec_ctx* (*decodeAlloc)(const th_info* info, const th_setup_info* setup);
    void (*setupFree)(th_setup_info* setup);
    int (*decodePacketin)(th_dec_ctx* decoder, const ogg_packet* packet, ogg_int64_t* granule);
    int (*decodeYcbcrOut)(th_dec_ctx* decoder, th_ycbcr_buffer buffer);
    void (*decodeFree)(th_dec_ctx* decoder);
};

// The library, opened on the first call; null (with the reason logged once) when it cannot be
// opened or lacks a function.
const TheoraLibrary* Theora();

}  // namespace Engine
