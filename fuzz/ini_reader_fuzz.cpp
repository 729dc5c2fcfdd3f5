// Any bytes as a settings file: reading must not crash, and a write must read back.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace ini = platform::ini;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (const char* key : {"columns", "name", "aces", "", "="}) {
        for (const char* section : {"configuration", "values", ""}) {
            const auto value = ini::FindValue(bytes, section, key);
            if (value) (void)ini::ParseUnsigned(*value);
        }
    }
    (void)ini::ParseUnsigned(bytes);

    // The value written is taken from the input too, so odd bytes reach the writer.
    const std::string value(bytes.substr(0, std::min<size_t>(size, 16)));
    std::string file(bytes);
    if (!ini::SetValue(file, "configuration", "columns", value)) std::abort();
    const auto back = ini::FindValue(file, "CONFIGURATION", "Columns");
    // It reads back with line breaks turned to blanks and the blanks around it removed.
    std::string expected = value;
    for (char& c : expected)
        if (c == '\r' || c == '\n') c = ' ';
    const auto first = expected.find_first_not_of(" \t");
    expected = first == std::string::npos
                   ? std::string()
                   : expected.substr(first, expected.find_last_not_of(" \t") - first + 1);
    if (!back || *back != expected) std::abort();

    // Written twice with the same value, the file must not change the second time.
    std::string again = file;
    if (!ini::SetValue(again, "configuration", "columns", value) || again != file) std::abort();
    return 0;
}
