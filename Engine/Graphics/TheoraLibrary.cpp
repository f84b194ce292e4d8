#include "Engine/Graphics/TheoraLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace Engine {
namespace {

const TheoraLibrary* Open()
{
    constexpr const char* what = "movie decoder";
    void* library = OpenSharedLibrary("libtheoradec.so.1", what);
    if (!library) return nullptr;
    static TheoraLibrary theora;
    auto find = [&](const char* name, auto*& function) { return FindFunction(library, name, function, what); };
    const bool found = find("th_info_init", theora.infoInit) && find("th_info_clear", theora.infoClear) &&
                       find("th_comment_init", theora.commentInit) && find("th_comment_clear", theora.commentClear) &&
                       find("th_decode_headerin", theora.decodeHeaderin) &&
                       find("th_decode_alloc", theora.decodeAlloc) && find("th_setup_free", theora.setupFree) &&
                       find("th_decode_packetin", theora.decodePacketin) &&
                       find("th_decode_ycbcr_out", theora.decodeYcbcrOut) && find("th_decode_free", theora.decodeFree);
    return found ? &theora : nullptr;
}

}  // namespace

const TheoraLibrary* Theora()
{
    static const TheoraLibrary* const library = Open();
    return library;
}

}  // namespace Engine
