#pragma once
// A line of typed text: a click focuses it and starts the system's text input (the on-screen
// keyboard on a phone); typed characters are kept when the content type allows them, up to the
// character limit, and shown in its text (as stars for a PIN). Enter or escape ends the editing, as
// does disabling the field or focusing another, and raises onEndEdit.

#include <string>
#include <string_view>

#include "Engine/Interface/Selectable.h"
#include "Engine/World/SceneEvent.h"

union SDL_Event;

namespace Engine::UI {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Pin };

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField, Selectable)
public:
    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    static void Reflect(Schema<InputField>& s);

    void SetText(std::string value);
    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The field being edited, or null.
    static InputField* Focused();

    // Typed text (UTF-8) and editing keys for the focused field; HandleEvent reads SDL's text
    // input and key events and passes them on.
    void Type(std::string_view utf8);
    void Backspace();
    static void HandleEvent(const SDL_Event& event);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c, std::size_t position) const;
    void Show();
};

}  // namespace Engine::UI
