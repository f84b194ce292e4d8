// A text table as it arrives from a language download or the cache: JSON, XML or comma-separated,
// chosen by the first byte. A table that cannot be read is a TextTableError and nothing else.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Framework/Localization/LocalizationText.h"
#include "Tests/Fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Qel::Localization;
    Fuzz::Home();
    if (size == 0) return 0;
    static constexpr Qel::TextFormat formats[] = {Qel::TextFormat::JsonSingleRoot, Qel::TextFormat::XmlSingleRoot,
                                                  Qel::TextFormat::Obsolete};
    const auto format = formats[data[0] % 3];
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    std::shared_ptr<LocalizationText> table;
    try {
        if (LocalizationText::TryParse(content, format, table, "English")) {
            for (const auto& entry : table->data)
                if (table->Find(entry.key) == nullptr) __builtin_trap();
            (void)table->Get("Keys", "none");
        }
    } catch (const TextTableError&) {
    }
    return 0;
}
