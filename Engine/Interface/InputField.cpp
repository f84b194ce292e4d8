/*
 * Keeps the one field being edited in a file-wide pointer and turns SDL events into edits of its
 * UTF-8 text. HandleEvent hands typed text to Type and keys to Backspace or DeactivateInputField.
 * Both kinds of edit end in SetText, which stores the new string, refreshes the display through
 * Show and then raises onValueChanged. Type and Backspace do nothing without focus, so
 * ActivateInputField has to come first.
 */
#include "Engine/Interface/InputField.h"

#include <SDL.h>

#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/Text.h"

namespace Engine::UI {

namespace {
InputField* focused = nullptr;

// Decodes one UTF-8 character at `i`, moving `i` past it.
char32_t NextCodepoint(std::string_view s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The lead byte's top bits tell how many bytes follow: 0xC3 starts with 110, so one does. -1
    // marks a byte that cannot start a character.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        // A bad lead byte or a character cut off by the end moves on by one byte, so the callers'
        // loops still finish.
        ++i;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += extra + 1;
    return c;
}

std::size_t CountCodepoints(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        NextCodepoint(s, i);
        ++n;
    }
    return n;
}
}  // namespace

void InputField::Reflect(Schema<InputField>& s)
{
    RegisterEnum<ContentType>({{"Standard", ContentType::Standard},
                               {"IntegerNumber", ContentType::IntegerNumber},
                               {"DecimalNumber", ContentType::DecimalNumber},
                               {"Pin", ContentType::Pin}});
    s.Field("text", &Self::text)
        .Field("textComponent", &Self::textComponent)
        .Field("placeholder", &Self::placeholder)
        .Field("contentType", &Self::contentType)
        .Field("characterLimit", &Self::characterLimit)
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("onEndEdit", &Self::onEndEdit);
}
ENGINE_REGISTER_COMPONENT(InputField);

InputField* InputField::Focused()
{
    return focused;
}

bool InputField::IsFocused() const
{
    return focused == this;
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable()
{
    if (IsFocused()) DeactivateInputField();
    Selectable::OnDisable();
}

// An equal value returns early and raises no event. Content type and limit are not applied here;
// Type filters before it calls this.
void InputField::SetText(std::string value)
{
    if (value == text) return;
    text = std::move(value);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::Show()
{
    if (auto* t = textComponent.Get())
        t->text = contentType == ContentType::Pin ? std::string(CountCodepoints(text), '*') : text;
    if (auto* p = placeholder.Get()) p->SetEnabled(text.empty());
}

// `position` is the byte length of the text built so far, so a minus sign passes when nothing
// stands before it.
bool InputField::Accepts(char32_t c, std::size_t position) const
{
    switch (contentType) {
    case ContentType::Standard: return c >= 0x20 && c != 0x7F;
    case ContentType::Pin: return c >= '0' && c <= '9';
    case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && position == 0);
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && position == 0) ||
               (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Type(std::string_view utf8)
{
    if (!IsFocused() || !IsInteractable()) return;
    std::string next = text;
    std::size_t count = CountCodepoints(text);
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t begin = i;
        char32_t c = NextCodepoint(utf8, i);
        // A full field ends the loop, while a refused character is just skipped: a Pin holding
        // "12" with limit 4, given "3a45", becomes "1234". The change is raised once for the whole
        // input.
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        if (!Accepts(c, next.size())) continue;
        next.append(utf8.substr(begin, i - begin));
        ++count;
    }
    SetText(std::move(next));
}

void InputField::Backspace()
{
    if (!IsFocused() || text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to remove a whole character: in "aé", 3 bytes,
    // `end` goes from 2 to 1 and "a" remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    SetText(text.substr(0, end));
}

void InputField::ActivateInputField()
{
    if (!IsInteractable() || IsFocused()) return;
    // The old field must finish first: its SDL_StopTextInput would otherwise end the input started
    // below.
    if (focused) focused->DeactivateInputField();
    focused = this;
    SDL_StartTextInput();
}

void InputField::DeactivateInputField()
{
    if (!IsFocused()) return;
    // Cleared before the event, so that a handler finds the field unfocused and a repeated call
    // returns at once.
    focused = nullptr;
    SDL_StopTextInput();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& e)
{
    ActivateInputField();
    e.Use();
}

void InputField::HandleEvent(const SDL_Event& event)
{
    InputField* field = focused;
    if (!field) return;
    if (event.type == SDL_TEXTINPUT) {
        field->Type(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: field->Backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE: field->DeactivateInputField(); break;
        default: break;
        }
    }
}

}  // namespace Engine::UI
