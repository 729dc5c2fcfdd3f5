#include "platform/ini.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/utf8.h"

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

// Calls `visit(line, start, end)` for every line in order, where [start, end)
// is the line with its ending; stops early when `visit` returns false. One pass,
// nothing kept, so a file of millions of lines costs no memory of its own.
template <class Visit, class Skip>
void ForEachLine(std::string_view bytes, Visit&& visit, Skip&& skip) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        const void* hit = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        const size_t nl = hit == nullptr
                              ? bytes.size()
                              : static_cast<size_t>(static_cast<const char*>(hit) - bytes.data());
        size_t textEnd = nl;
        if (hit != nullptr && textEnd > pos && bytes[textEnd - 1] == '\r') --textEnd;
        const std::string_view text = bytes.substr(pos, textEnd - pos);
        const size_t end = hit == nullptr ? nl : nl + 1;
        if (!skip(text) && !visit(Classify(text, bytes.substr(textEnd, end - textEnd)), pos, end))
            return;
        pos = end;
    }
}

template <class Visit>
void ForEachLine(std::string_view bytes, Visit&& visit) {
    ForEachLine(bytes, std::forward<Visit>(visit), [](std::string_view) { return false; });
}

// The length of what ends the line [start, end): the ending ForEachLine gives it.
size_t EndingLength(std::string_view line) {
    if (line.empty() || line.back() != '\n') return 0;
    return line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1;
}

// Where a write of `key` in `section` goes: the first line holding the key inside
// a section of that name, else after the last key line of the first such section.
struct Location {
    bool keyFound = false;
    size_t keyStart = 0, keyEnd = 0;  // the key's line, ending included
    size_t valueStart = 0;            // offset in the line just past '='
    bool sectionFound = false;
    size_t insertAt = 0;               // end of the first section's last key line (or header)
    bool insertAfterBareLine = false;  // that line has no ending
};

Location Locate(std::string_view bytes, std::string_view section, std::string_view key) {
    Location at;
    bool inSection = false;
    bool inFirstSection = false;
    ForEachLine(bytes, [&](const Line& line, size_t start, size_t end) {
        if (line.kind == Kind::kSection) {
            inSection = SameName(line.name, section);
            inFirstSection = inSection && !at.sectionFound;
            if (inFirstSection) {
                at.sectionFound = true;
                at.insertAt = end;
                at.insertAfterBareLine = line.ending.empty();
            }
            return true;
        }
        if (!inSection || line.kind != Kind::kKey) return true;
        if (inFirstSection) {
            at.insertAt = end;
            at.insertAfterBareLine = line.ending.empty();
        }
        if (SameName(line.name, key)) {
            at.keyFound = true;
            at.keyStart = start;
            at.keyEnd = end;
            at.valueStart = line.valueStart;
            return false;  // nothing after the key's first line matters
        }
        return true;
    });
    return at;
}

// New lines follow the file's own endings; a new or ending-less file gets CR LF,
// as the original platform wrote them.
std::string_view EndingOf(std::string_view bytes) {
    const auto nl = bytes.find('\n');
    if (nl == std::string_view::npos) return "\r\n";
    return nl > 0 && bytes[nl - 1] == '\r' ? "\r\n" : "\n";
}

std::string CleanValue(std::string_view value) {
    // A line break inside a value would split it into lines of its own.
    std::string clean(value);
    for (char& c : clean)
        if (c == '\n' || c == '\r') c = ' ';
    return clean;
}

std::string IndexKey(std::string_view section, std::string_view key) {
    std::string k;
    k.reserve(section.size() + key.size() + 1);
    for (char c : Trim(section)) k.push_back(Lower(c));
    k.push_back('\0');
    for (char c : Trim(key)) k.push_back(Lower(c));
    return k;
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
    const Location at = Locate(bytes, Trim(section), Trim(key));
    if (!at.keyFound) return std::nullopt;
    const std::string_view line = bytes.substr(at.keyStart, at.keyEnd - at.keyStart);
    const size_t ending = EndingLength(line);
    return std::string(
        Classify(line.substr(0, line.size() - ending), line.substr(line.size() - ending)).value);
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
    const std::string cleanValue = CleanValue(value);
    const std::string_view eol = EndingOf(bytes);
    const Location at = Locate(bytes, section, key);

    // Spliced, not rebuilt: every byte outside the change is copied as it was.
    std::string out;
    out.reserve(bytes.size() + key.size() + cleanValue.size() + section.size() + 8);
    const std::string_view all = bytes;
    if (at.keyFound) {
        // Keep the key as the file spells it; only what follows '=' changes.
        const std::string_view line = all.substr(at.keyStart, at.keyEnd - at.keyStart);
        const size_t textEnd = line.size() - EndingLength(line);
        out.append(all.substr(0, at.keyStart + at.valueStart));
        out.append(cleanValue);
        out.append(line.substr(textEnd));
        out.append(all.substr(at.keyEnd));
    } else if (at.sectionFound) {
        out.append(all.substr(0, at.insertAt));
        if (at.insertAfterBareLine) out.append(eol);
        out.append(key).append("=").append(cleanValue).append(eol);
        out.append(all.substr(at.insertAt));
    } else {
        out = bytes;
        if (!out.empty() && out.back() != '\n') out.append(eol);
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(cleanValue).append(eol);
    }
    bytes = std::move(out);
    return true;
}

bool SetValues(std::string& bytes, const std::vector<Assignment>& assignments) {
    for (const Assignment& a : assignments)
        if (!StorableName(a.section, false) || !StorableName(a.key, true)) return false;

    // Keys already in the file are found in one pass and replaced in a second;
    // only new keys take a pass each. The result is that of one SetValue per
    // assignment in order: replacing a value moves no line.
    std::vector<Location> found(assignments.size());
    std::vector<bool> located(assignments.size(), false);
    {
        std::string_view section;
        bool inAny = false;
        size_t left = assignments.size();
        // A line just like the one before holds no first occurrence.
        std::string_view before;
        const auto skip = [&](std::string_view text) {
            if (text == before) return true;
            before = text;
            return false;
        };
        ForEachLine(
            bytes,
            [&](const Line& line, size_t start, size_t end) {
                if (line.kind == Kind::kSection) {
                    section = line.name;
                    inAny = true;
                    return true;
                }
                if (!inAny || line.kind != Kind::kKey) return true;
                for (size_t i = 0; i < assignments.size(); ++i) {
                    if (located[i] || !SameName(line.name, Trim(assignments[i].key)) ||
                        !SameName(section, Trim(assignments[i].section)))
                        continue;
                    located[i] = true;
                    --left;
                    found[i].keyFound = true;
                    found[i].keyStart = start;
                    found[i].keyEnd = end;
                    found[i].valueStart = line.valueStart;
                }
                return left > 0;  // the rest of the file cannot change a first occurrence
            },
            skip);
    }
    // The last assignment of a line wins, as it would written one by one.
    std::vector<size_t> order;
    for (size_t i = 0; i < assignments.size(); ++i) {
        if (!located[i]) continue;
        bool later = false;
        for (size_t j = i + 1; j < assignments.size(); ++j)
            later = later || (located[j] && found[j].keyStart == found[i].keyStart);
        if (!later) order.push_back(i);
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return found[a].keyStart < found[b].keyStart; });
    if (!order.empty()) {
        const std::string_view all = bytes;
        std::string out;
        out.reserve(bytes.size() + 64 * order.size());
        size_t copied = 0;
        for (size_t i : order) {
            const Location& at = found[i];
            const std::string_view line = all.substr(at.keyStart, at.keyEnd - at.keyStart);
            const size_t textEnd = line.size() - EndingLength(line);
            out.append(all.substr(copied, at.keyStart + at.valueStart - copied));
            out.append(CleanValue(assignments[i].value));
            out.append(line.substr(textEnd));
            copied = at.keyEnd;
        }
        out.append(all.substr(copied));
        bytes = std::move(out);
    }
    for (size_t i = 0; i < assignments.size(); ++i)
        if (!located[i])
            SetValue(bytes, assignments[i].section, assignments[i].key, assignments[i].value);
    return true;
}

Index::Index(std::string_view bytes, std::vector<std::string> sections)
    : sections_(std::move(sections)) {
    std::string section, key;
    bool kept = false;
    // Outside the sections kept only a header matters, and a header holds '['.
    // A line just like the one before changes nothing either: a file grown by
    // one line over and over is read at the speed of the search for line ends.
    std::string_view before;
    const auto skip = [&](std::string_view text) {
        if (text == before || (!kept && text.find('[') == std::string_view::npos)) return true;
        before = text;
        return false;
    };
    ForEachLine(
        bytes,
        [&](const Line& line, size_t, size_t) {
            if (line.kind == Kind::kSection) {
                kept = Covers(line.name);
                if (kept) {
                    section.clear();
                    for (char c : line.name) section.push_back(Lower(c));
                    section.push_back('\0');
                }
                return true;
            }
            if (!kept || line.kind != Kind::kKey) return true;
            // The first one counts.
            key.assign(section);
            for (char c : line.name) key.push_back(Lower(c));
            if (values_.find(key) == values_.end()) values_.emplace(key, line.value);
            return true;
        },
        skip);
}

bool Index::Covers(std::string_view section) const {
    if (sections_.empty()) return true;
    section = Trim(section);
    for (const std::string& s : sections_)
        if (SameName(Trim(s), section)) return true;
    return false;
}

const std::string* Index::Find(std::string_view section, std::string_view key) const {
    const auto it = values_.find(IndexKey(section, key));
    return it == values_.end() ? nullptr : &it->second;
}

void Index::Set(std::string_view section, std::string_view key, std::string_view value) {
    values_[IndexKey(section, key)] = std::string(Trim(CleanValue(value)));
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
    return std::string(CutAtCharacter(*value, kMaxTextRead));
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
