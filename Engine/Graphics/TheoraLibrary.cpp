/*
 * Binds the movie decoder's functions at run time into a single table that callers of Theora()
 * share.
 */
#include "Engine/Graphics/TheoraLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace Engine {
namespace {

const TheoraLibrary* Open()
{
    return OpenFunctionTable<TheoraLibrary>("libtheoradec.so.1", "movie decoder", [](TheoraLibrary& theora, auto find) {
        // The && chain stops at the first name not found, and the lambda then reports false.
        return find("th_info_init", theora.infoInit) && find("th_info_clear", theora.infoClear) &&
               find("th_comment_init", theora.commentInit) && find("th_comment_clear", theora.commentClear) &&
               find("th_decode_headerin", theora.decodeHeaderin) && find("th_decode_alloc", theora.decodeAlloc) &&
               find("th_setup_free", theora.setupFree) && find("th_decode_packetin", theora.decodePacketin) &&
               find("th_decode_ycbcr_out", theora.decodeYcbcrOut) && find("th_decode_free", theora.decodeFree);
    });
}

}  // namespace

const TheoraLibrary* Theora()
{
    // The static is initialised once, so a failed open is remembered as null and not tried again.
    static const TheoraLibrary* const library = Open();
    return library;
}

}  // namespace Engine
