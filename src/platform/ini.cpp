#include "platform/ini.h"

#include <climits>
#include <vector>

#include "platform/atomic_file.h"

namespace platform::ini {

namespace {

constexpr size_t kMaxTextRead = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

enum class Kind { kOther, kSection, kKey };

// One line of the file. `text` excludes the line ending, `ending` is what ended it
// ("\r\n", "\n" or nothing on a last line without one).
struct Line {
    std::string_view text;
    std::string_view ending;
    Kind kind = Kind::kOther;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
    size_t valueStart = 0;   // offset in `text` just past '='
};

Line Classify(std::string_view text, std::string_view ending) {
    Line line;
    line.text = text;
    line.ending = ending;
    // Editors on some desktops start a UTF-8 file with a byte-order mark; it
    // must not hide the first section. It stays in `text`, so a write keeps it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const size_t skipped = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::string_view body = text.substr(skipped);
    const std::string_view t = Trim(body);
    if (t.empty() || t.front() == ';') return line;
    if (t.front() == '[') {
        std::string_view inner = t.substr(1);
        const auto close = inner.find(']');
        if (close != std::string_view::npos) inner = inner.substr(0, close);
        line.kind = Kind::kSection;
        line.name = Trim(inner);
        return line;
    }
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = Kind::kKey;
    line.name = Trim(body.substr(0, eq));
    line.value = Trim(body.substr(eq + 1));
    line.valueStart = skipped + eq + 1;
    return line;
}

std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const auto nl = bytes.find('\n', pos);
        if (nl == std::string_view::npos) {
            lines.push_back(Classify(bytes.substr(pos), {}));
            break;
        }
        size_t textEnd = nl;
        if (textEnd > pos && bytes[textEnd - 1] == '\r') --textEnd;
        lines.push_back(
            Classify(bytes.substr(pos, textEnd - pos), bytes.substr(textEnd, nl + 1 - textEnd)));
        pos = nl + 1;
    }
    return lines;
}

// Index of the first line holding `key` inside a section named `section`, or -1.
// Also reports the first such section's header and its last key line, where a new key goes.
struct Location {
    long keyLine = -1;
    long sectionLine = -1;
    long lastKeyInSection = -1;
};

Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Location at;
    bool inSection = false;
    bool inFirstSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Kind::kSection) {
            inSection = SameName(line.name, section);
            inFirstSection = inSection && at.sectionLine < 0;
            if (inFirstSection) {
                at.sectionLine = static_cast<long>(i);
                at.lastKeyInSection = static_cast<long>(i);
            }
            continue;
        }
        if (!inSection || line.kind != Kind::kKey) continue;
        if (inFirstSection) at.lastKeyInSection = static_cast<long>(i);
        if (at.keyLine < 0 && SameName(line.name, key)) at.keyLine = static_cast<long>(i);
    }
    return at;
}

bool StorableName(std::string_view name, bool isKey) {
    name = Trim(name);
    if (name.empty()) return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == ']' || (isKey && c == '=')) return false;
    if (isKey && (name.front() == '[' || name.front() == ';')) return false;
    return true;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key,
                                     const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) return std::nullopt;
    return FindValue(bytes, section, key);
}

}  // namespace

std::optional<std::string> FindValue(std::string_view bytes, std::string_view section,
                                     std::string_view key) {
    const std::vector<Line> lines = SplitLines(bytes);
    const Location at = Locate(lines, Trim(section), Trim(key));
    if (at.keyLine < 0) return std::nullopt;
    return std::string(lines[static_cast<size_t>(at.keyLine)].value);
}

int ParseUnsigned(std::string_view value) {
    size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) ++i;
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(n);
}

bool SetValue(std::string& bytes, std::string_view section, std::string_view key,
              std::string_view value) {
    if (!StorableName(section, false) || !StorableName(key, true)) return false;
    section = Trim(section);
    key = Trim(key);

    // A line break inside a value would split it into lines of its own.
    std::string cleanValue(value);
    for (char& c : cleanValue)
        if (c == '\n' || c == '\r') c = ' ';

    const std::vector<Line> lines = SplitLines(bytes);
    // New lines follow the file's own endings; a new or ending-less file gets CR LF,
    // as the original platform wrote them.
    std::string eol = "\r\n";
    for (const Line& line : lines)
        if (!line.ending.empty()) {
            eol = std::string(line.ending);
            break;
        }

    const Location at = Locate(lines, section, key);
    std::string out;
    out.reserve(bytes.size() + key.size() + cleanValue.size() + section.size() + 8);
    auto emit = [&](const Line& line) {
        out.append(line.text);
        out.append(line.ending);
    };

    if (at.keyLine >= 0) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (static_cast<long>(i) != at.keyLine) {
                emit(lines[i]);
                continue;
            }
            // Keep the key as the file spells it; only what follows '=' changes.
            out.append(lines[i].text.substr(0, lines[i].valueStart));
            out.append(cleanValue);
            out.append(lines[i].ending);
        }
    } else if (at.sectionLine >= 0) {
        for (size_t i = 0; i < lines.size(); ++i) {
            emit(lines[i]);
            if (static_cast<long>(i) == at.lastKeyInSection) {
                if (lines[i].ending.empty()) out.append(eol);
                out.append(key).append("=").append(cleanValue).append(eol);
            }
        }
    } else {
        out = bytes;
        if (!out.empty() && out.back() != '\n') out.append(eol);
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(cleanValue).append(eol);
    }
    bytes = std::move(out);
    return true;
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::string& fileName) {
    const auto value = ReadValue(section, key, fileName);
    return value ? ParseUnsigned(*value) : fallback;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& fileName) {
    const auto value = ReadValue(section, key, fileName);
    if (!value) return fallback;
    return value->substr(0, kMaxTextRead);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
    // Reloaded under the lock, so a key another copy of the game wrote meanwhile stays.
    return UpdateFileAtomically(
        fileName, [&](std::string& bytes) { return SetValue(bytes, section, key, value); });
}

bool HasKey(const std::string& section, const std::string& key, const std::string& fileName) {
    return ReadValue(section, key, fileName).has_value();
}

}  // namespace platform::ini
