#include "highscores/highscores.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/utf8.h"

namespace highscores {

namespace {

constexpr int kEntries = 10;
constexpr int kFields = 4 * kEntries;
// A field longer than this is damage, not a name: keep its start only.
constexpr size_t kMaxField = 255;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Walks the file the way the quoted-item reader does: commas and line ends separate
// fields, a quoted field runs to the next quote.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // False when the file ends before this field begins.
    bool Next(std::string& field) {
        if (ended_) return false;
        while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
        if (pos_ >= bytes_.size()) {
            ended_ = true;
            return false;
        }
        if (bytes_[pos_] == '"') {
            const size_t start = pos_ + 1;
            size_t close = bytes_.find('"', start);
            if (close == std::string_view::npos) close = bytes_.size();
            field.assign(platform::CutAtCharacter(bytes_.substr(start, close - start), kMaxField));
            pos_ = close < bytes_.size() ? close + 1 : close;
            const size_t sep = NextSeparator(pos_);
            pos_ = sep;
        } else {
            const size_t sep = NextSeparator(pos_);
            std::string_view raw = bytes_.substr(pos_, sep - pos_);
            while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
            field.assign(platform::CutAtCharacter(raw, kMaxField));
            pos_ = sep;
        }
        SkipSeparator();
        return true;
    }

  private:
    size_t NextSeparator(size_t from) const {
        const size_t sep = bytes_.find_first_of(",\r\n", from);
        return sep == std::string_view::npos ? bytes_.size() : sep;
    }

    void SkipSeparator() {
        if (pos_ >= bytes_.size()) {
            // A field that ran to the end of the file was the last one.
            ended_ = true;
            return;
        }
        if (bytes_[pos_] == '\r') {
            ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        } else {
            ++pos_;  // ',' or '\n'
        }
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    bool ended_ = false;
};

std::string& FieldOf(HighScoreEntry& e, int k) {
    switch (k) {
        case 0:
            return e.score;
        case 1:
            return e.name;
        case 2:
            return e.date;
        default:
            return e.time;
    }
}

void AppendField(std::string& out, const std::string& text) {
    out.push_back('"');
    for (char c : text) {
        // No escape exists inside the quotes: a double quote becomes an apostrophe so
        // the fields after it stay in step, and a line break a blank so the file keeps
        // one field per line.
        if (c == '"')
            c = '\'';
        else if (c == '\r' || c == '\n')
            c = ' ';
        out.push_back(c);
    }
    out.append("\"\r\n");
}

std::string BaseName(int columns) {
    switch (columns) {
        case 1:
            return "hi1.dat";
        case 2:
            return "hi2.dat";
        default:
            return "hi.dat";
    }
}

// The folder as the player can find it: the working one spelt out.
std::string FolderName(const std::string& folder) {
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    if (name.empty()) {
        std::error_code ec;
        name = std::filesystem::current_path(ec).string();
        if (ec) name = ".";
    }
    return name;
}

void TellNotSaved(int columns, const std::string& folder, const std::string& reason,
                  platform::MessageBoxPort& messages) {
    messages.MessageBox("Could not save the high scores to " + BaseName(columns) +
                            " in the folder " + FolderName(folder) + ":\n" + reason,
                        "Fivelet", platform::kStyleExclamation);
}

bool WriteTable(const HighScoreTable& table, int columns, platform::MessageBoxPort& messages,
                const std::string& folder) {
    std::string reason;
    if (platform::WriteFileAtomically(HighScoreFileName(columns, folder),
                                      FormatHighScoreFile(table), &reason))
        return true;
    TellNotSaved(columns, folder, reason, messages);
    return false;
}

// The entry as a save and a reload give it back, so a row kept only in memory
// reads the same as one that reached the file.
HighScoreEntry StoredForm(const HighScoreEntry& entry) {
    HighScoreTable table = ClearedTable();
    table[1] = entry;
    return ParseHighScoreFile(FormatHighScoreFile(table))[1];
}

}  // namespace

std::string HighScoreFileName(int columns, const std::string& folder) {
    return folder + BaseName(columns);
}

long long ScoreValue(const std::string& score) {
    size_t i = 0;
    while (i < score.size() && IsBlank(score[i])) ++i;
    bool negative = false;
    if (i < score.size() && (score[i] == '-' || score[i] == '+')) {
        negative = score[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < score.size() && score[i] >= '0' && score[i] <= '9'; ++i) {
        const int digit = score[i] - '0';
        if (n > (LLONG_MAX - digit) / 10) {
            n = LLONG_MAX;
            break;
        }
        n = n * 10 + digit;
    }
    return negative ? -n : n;
}

HighScoreTable ParseHighScoreFile(std::string_view bytes) {
    // A file saved by an editor that starts UTF-8 with a byte-order mark: the
    // mark is no part of the first score, and the next save writes none.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    HighScoreTable table = ClearedTable();
    FieldReader reader(bytes);
    std::string field;
    for (int f = 0; f < kFields; ++f) {
        if (!reader.Next(field)) break;
        FieldOf(table[1 + f / 4], f % 4) = field;
    }
    return table;
}

std::string FormatHighScoreFile(const HighScoreTable& table) {
    std::string out;
    for (int r = 1; r <= kEntries; ++r) {
        AppendField(out, table[r].score);
        AppendField(out, table[r].name);
        AppendField(out, table[r].date);
        AppendField(out, table[r].time);
    }
    return out;
}

bool EnterScore(HighScoreTable& t, const HighScoreEntry& entry) {
    if (ScoreValue(entry.score) <= ScoreValue(t[kEntries].score)) return false;
    t[kEntries] = entry;
    for (int i = kEntries - 1; i >= 1; --i) {
        for (int j = 1; j <= i; ++j) {
            if (ScoreValue(t[j].score) < ScoreValue(t[j + 1].score)) std::swap(t[j], t[j + 1]);
        }
    }
    return true;
}

void LoadHighScoreTables(HighScoreTables& tables, const std::string& folder) {
    for (int c = 1; c <= 3; ++c) {
        std::string bytes;
        if (!platform::ReadWholeFile(HighScoreFileName(c, folder), bytes)) bytes.clear();
        tables[c] = ParseHighScoreFile(bytes);
        for (const HighScoreEntry& e : tables.unsaved(c)) EnterScore(tables[c], e);
    }
}

InsertResult InsertHighScore(HighScoreTables& tables, int columns, const HighScoreEntry& entry,
                             platform::MessageBoxPort& messages, const std::string& folder) {
    if (columns < 1 || columns > 3) return InsertResult::kNotEntered;
    const std::string path = HighScoreFileName(columns, folder);
    const HighScoreEntry stored = StoredForm(entry);
    std::string reason;
    {
        // Reload, enter and save as one step against other copies of the game;
        // the player hears of a failure once the lock is given back.
        platform::FolderLock lock(path);
        std::string bytes;
        if (platform::ReadWholeFile(path, bytes)) {
            tables[columns] = ParseHighScoreFile(bytes);
            for (const HighScoreEntry& e : tables.unsaved(columns)) EnterScore(tables[columns], e);
        }
        if (!EnterScore(tables[columns], stored)) return InsertResult::kNotEntered;
        if (platform::WriteFileAtomically(path, FormatHighScoreFile(tables[columns]), &reason)) {
            tables.unsaved(columns).clear();
            return InsertResult::kSaved;
        }
    }
    TellNotSaved(columns, folder, reason, messages);
    tables.unsaved(columns).push_back(stored);
    return InsertResult::kNotSaved;
}

bool SaveHighScoreTable(const HighScoreTables& tables, int columns,
                        platform::MessageBoxPort& messages, const std::string& folder) {
    if (columns < 1 || columns > 3) return false;
    return WriteTable(tables[columns], columns, messages, folder);
}

bool ClearHighScoreFiles(HighScoreTables& tables, platform::MessageBoxPort& messages,
                         const std::string& folder) {
    bool allWritten = true;
    const HighScoreTable cleared = ClearedTable();
    for (int c = 1; c <= 3; ++c) {
        if (!WriteTable(cleared, c, messages, folder)) allWritten = false;
        tables[c] = cleared;
        // Scores made under other values are not worth keeping for a later save.
        tables.unsaved(c).clear();
    }
    return allWritten;
}

int RemoveStaleTempFiles(const std::string& folder) {
    int removed = 0;
    for (int c = 1; c <= 3; ++c)
        removed += platform::RemoveStaleTempFiles(HighScoreFileName(c, folder));
    return removed;
}

}  // namespace highscores
