#pragma once
// The language service: which languages the project offers, the saved choice, the detection from
// the device's language, the current language, and the operations that change it. A change takes
// effect when the new language is ready, which OnLangChange announces.

#include <string>

#include "Framework/Events/SafeEvent.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Startup/Language.h"

namespace Languages {

// Detection, availability and the saved choice are in Framework/Languages; changing the language
// goes through the localization manager, which loads the new language's texts and voices.
void SetLanguage(Language lang);
void SetLanguageByName(const std::string& name);
Language GetNextLanguage();

Qel::SafeEvent<void(Language)>& OnLangChange();

}  // namespace Languages
