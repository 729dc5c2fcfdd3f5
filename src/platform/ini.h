#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Private-profile files: the sectioned key=value text files the settings live in.
// Section and key names match without regard to case; values are read with the
// blanks around them removed. Writing keeps every other line byte for byte and
// keeps the file's line endings (CRLF or LF).
namespace platform::ini {

// Leading blanks skipped, digits up to the first non-digit; a value with no
// leading digit gives 0; a missing key, section or file gives `fallback`.
// Saturates instead of overflowing on absurdly long digit runs.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::string& fileName);

// At most 254 characters of the value; a missing key, section or file gives `fallback`.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& fileName);

// Replaces the value in place, or appends the key to its section (creating the
// section at the end, and the file when missing). The file is replaced
// atomically. Returns false when the file could not be written.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);

// True when the file holds `key` in `section`, whatever its value.
bool HasKey(const std::string& section, const std::string& key, const std::string& fileName);

// The same rules on a file's bytes already in memory (the file routines above use these).
// The value of `key` with the blanks around it removed, untruncated; nullopt when missing.
std::optional<std::string> FindValue(std::string_view bytes, std::string_view section,
                                     std::string_view key);
// The number a value stands for under the integer-read rules.
int ParseUnsigned(std::string_view value);
// Applies one key=value write to `bytes`. False (and `bytes` untouched) when the section
// or key name cannot be stored in this format (empty, or holding a line break, '=' or ']').
bool SetValue(std::string& bytes, std::string_view section, std::string_view key,
              std::string_view value);

struct Assignment {
    std::string_view section, key, value;
};
// Applies the writes in order, as one SetValue each would, in a pass or two over
// the file when their keys are there already. False (and `bytes` untouched) when
// a name cannot be stored.
bool SetValues(std::string& bytes, const std::vector<Assignment>& assignments);

// Every key's value as FindValue would give it, from one pass over the file, so
// a file of millions of lines is not read again for each key.
// Only the keys of `sections` are kept (all when it is empty), so lines of other
// sections cost nothing however many there are.
class Index {
  public:
    Index() = default;
    explicit Index(std::string_view bytes, std::vector<std::string> sections = {});
    // Whether the keys of `section` were kept.
    bool Covers(std::string_view section) const;
    // nullptr when missing (or not covered).
    const std::string* Find(std::string_view section, std::string_view key) const;
    // What FindValue gives after SetValue(section, key, value).
    void Set(std::string_view section, std::string_view key, std::string_view value);

  private:
    std::vector<std::string> sections_;
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace platform::ini
