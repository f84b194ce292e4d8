/*
 * Uses SDL's clipboard while its video subsystem is initialised and a string in the process
 * otherwise; neither is copied to the other when that changes.
 */
#include "Engine/Device/Clipboard.h"

#include <SDL.h>

namespace Engine::Clipboard {
namespace {

std::string& Memory()
{
    static std::string text;
    return text;
}

bool SystemClipboard()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Text()
{
    if (!SystemClipboard()) return Memory();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL's returned text belongs to the caller, so it is copied first and then freed.
    SDL_free(text);
    return out;
}

void SetText(const std::string& text)
{
    if (SystemClipboard())
        SDL_SetClipboardText(text.c_str());
    else
        Memory() = text;
}

void Reset()
{
    Memory().clear();
}

}  // namespace Engine::Clipboard
