#include "desktop/sqlite_preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <variant>

#include "engine/core/log.h"

namespace lollimar::desktop {
namespace {

namespace fs = std::filesystem;
using platform::PreferenceValue;

// In the order of PreferenceValue's alternatives.
constexpr std::array<std::string_view, 4> kTypeNames{"int", "float", "bool", "string"};

// With a write-ahead log a commit is safe from the end of the process without making the frame wait
// for the disk. Exclusive locking spares the log's shared-memory file.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
        WITHOUT ROWID;)";

// The columns and keys of the table, and whether it has row ids, as text to compare two files by.
constexpr const char* kShape = R"(
    SELECT group_concat(quote(name) || ' ' || type || ' ' || "notnull" || ' ' || quote(dflt_value)
                            || ' ' || pk || ' ' || hidden, ', ')
           || (SELECT ' without row ids: ' || wr FROM pragma_table_list('preferences')
                 WHERE schema = 'main')
      FROM pragma_table_xinfo('preferences', 'main'))";

constexpr const char* kRows = "SELECT key, type, value FROM preferences";
// A table with row ids holds its rows in the order they were written.
constexpr const char* kRowsAsWritten = "SELECT key, type, value FROM preferences ORDER BY rowid";

// The file is not a save, or no longer one; as opposed to a disk that will not serve it just now.
struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

// The file is a save that SQLite reads, but not a whole one: what it holds goes into a new file.
struct NotWhole : std::runtime_error {
  using runtime_error::runtime_error;
};

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damaged(sqlite3_errmsg(database));
  }
  throw std::runtime_error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  template <class... Values>
  void Run(const Values&... values) {
    int parameter = 0;
    (Check(database_, Bind(++parameter, values)), ...);
    NextRow();
    sqlite3_reset(statement_);
  }

  bool NextRow() {
    const int result = sqlite3_step(statement_);
    Check(database_, result);
    return result == SQLITE_ROW;
  }
  // How SQLite holds the value; to be asked before any other reading, which may convert it.
  int Kind(int column) const { return sqlite3_column_type(statement_, column); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  double Double(int column) const { return sqlite3_column_double(statement_, column); }
  std::string Text(int column) const {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    if (text == nullptr) return {};
    return {text, text + sqlite3_column_bytes(statement_, column)};
  }

 private:
  int Bind(int parameter, int value) { return sqlite3_bind_int(statement_, parameter, value); }
  int Bind(int parameter, float value) { return sqlite3_bind_double(statement_, parameter, value); }
  int Bind(int parameter, std::string_view text) {
    return sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

// One value is lost, and the rest of the file is still good.
struct Unreadable : std::runtime_error {
  using runtime_error::runtime_error;
};

bool IsKnown(std::string_view type) {
  return std::find(kTypeNames.begin(), kTypeNames.end(), type) != kTypeNames.end();
}

// A number as the row holds it: an integer, a real, or either written out in full as text.
using Number = std::variant<std::int64_t, double>;

Number ReadNumber(const Statement& row, int column) {
  switch (row.Kind(column)) {
    case SQLITE_INTEGER: return row.Integer(column);
    case SQLITE_FLOAT: return row.Double(column);
    case SQLITE_NULL: return std::int64_t{0};
    default: {
      const std::string text = row.Text(column);
      double number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw Unreadable("its value is no number");
      }
      return number;
    }
  }
}

template <class Value>
[[noreturn]] void DoesNotFit(Value number, std::string_view type) {
  throw Unreadable(fmt::format("its number {} is out of the {} range", number, type));
}

int ToInt(std::int64_t number) {
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    DoesNotFit(number, "int");
  }
  return static_cast<int>(number);
}

// Toward zero, as SQLite itself turns a real into an integer.
int ToInt(double number) {
  if (!(number > std::numeric_limits<int>::min() - 1.0 &&
        number < std::numeric_limits<int>::max() + 1.0)) {
    DoesNotFit(number, "int");
  }
  return static_cast<int>(number);
}

float ToFloat(std::int64_t number) { return static_cast<float>(number); }

float ToFloat(double number) {
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) DoesNotFit(number, "float");
  return static_cast<float>(number);
}

// A bool is stored as 0 or 1. A row of that type that holds another number keeps it as an int, so
// that a key asked for as a number gets it back, and asked for as a bool it is still true.
PreferenceValue FromBoolRow(std::int64_t number) {
  if (number == 0 || number == 1) return number == 1;
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return true;
  }
  return static_cast<int>(number);
}

// A real loses its fraction first, as it does in an int.
PreferenceValue FromBoolRow(double number) {
  if (!std::isfinite(number)) DoesNotFit(number, "bool");
  const double whole = std::trunc(number);
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    return true;
  }
  return FromBoolRow(static_cast<std::int64_t>(whole));
}

PreferenceValue ReadValue(const Statement& row, const std::string& type, int column) {
  if (type == "string") return row.Text(column);
  if (!IsKnown(type)) {
    // The type's name is damaged, but the value may not be: it reads as what SQLite holds.
    switch (row.Kind(column)) {
      case SQLITE_TEXT: return row.Text(column);
      case SQLITE_INTEGER: return ToInt(row.Integer(column));
      case SQLITE_FLOAT: return ToFloat(row.Double(column));
      default: throw Unreadable(fmt::format("its type \"{}\" is none known", type));
    }
  }
  // Numbers are stored as numbers, but one written out in full as text still reads.
  return std::visit(
      [&type](auto number) -> PreferenceValue {
        if (type == "int") return ToInt(number);
        if (type == "float") return ToFloat(number);
        return FromBoolRow(number);
      },
      ReadNumber(row, column));
}

// Reads the rows in their order into the values, a later row of a key in place of an earlier one.
// A value that cannot be read is left out, and logged with its key if asked.
void ReadRows(Statement& rows, bool reportUnreadable, platform::PreferenceValues& values) {
  while (rows.NextRow()) {
    const std::string type = rows.Text(1);
    try {
      PreferenceValue value = ReadValue(rows, type, 2);
      if (reportUnreadable && !IsKnown(type)) {
        Log::Warning("Read the preference \"{}\" as {}: its type \"{}\" is none known",
                     rows.Text(0), kTypeNames.at(value.index()), type);
      }
      values.insert_or_assign(rows.Text(0), std::move(value));
    } catch (const Unreadable& why) {
      if (reportUnreadable) {
        Log::Warning("Skipped the preference \"{}\": {}", rows.Text(0), why.what());
      }
    }
  }
}

std::string Shape(sqlite3* database) {
  Statement shape(database, kShape);
  return shape.NextRow() ? shape.Text(0) : std::string();
}

// The shape of the table as the game makes it, in a database of its own.
std::string MadeShape() {
  sqlite3* made = nullptr;
  const int opened = sqlite3_open(":memory:", &made);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(made, sqlite3_close);
  Check(made, opened);
  Execute(made, kSetUp);
  return Shape(made);
}

bool PassesIntegrityCheck(sqlite3* database) {
  try {
    Statement check(database, "PRAGMA integrity_check(1)");
    return check.NextRow() && check.Text(0) == "ok";
  } catch (const Damaged&) {
    return false;
  }
}

bool HasRowIds(sqlite3* database) {
  Statement table(database,
                  "SELECT wr FROM pragma_table_list('preferences') WHERE schema = 'main'");
  return table.NextRow() && table.Integer(0) == 0;
}

fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }

fs::path FreeName(const fs::path& file) {
  fs::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (fs::exists(aside) || fs::exists(LogOf(aside)));
  return aside;
}

// Moves the file, and its log, to a name that is not taken. The log is copied before the file is
// moved and dropped after, so that a move cut off at any point leaves each log beside its own file
// or a copy of it there, and nothing set aside is ever written over.
fs::path SetAside(const fs::path& file) {
  const fs::path aside = FreeName(file);
  const bool logged = fs::exists(LogOf(file));
  if (logged) fs::copy_file(LogOf(file), LogOf(aside));
  fs::rename(file, aside);
  if (logged) fs::remove(LogOf(file));
  return aside;
}

fs::path Renewal(const fs::path& file) { return file.string() + ".new"; }

// Puts right what a start cut off while it set a file aside leaves. A log without its file is the
// set-aside file's, which has a copy of it: SQLite would take it for the log of the next file, so
// it is set aside too. A new file without the old one was made from what that held, and is only
// ever moved, without a log, once it has been written in full.
void FinishSettingAside(const fs::path& file) {
  if (fs::exists(file)) return;
  if (fs::exists(LogOf(file))) {
    const fs::path aside = LogOf(FreeName(file));
    fs::rename(LogOf(file), aside);
    Log::Warning("A log of the preferences file without its file was set aside as {}",
                 aside.string());
  }
  if (fs::exists(Renewal(file))) {
    fs::rename(Renewal(file), file);
    Log::Warning(
        "The preferences file that an earlier start put together was moved into its place");
  }
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file)
    : database_(nullptr, sqlite3_close) {
  try {
    FinishSettingAside(file);
    try {
      Open(file);
    } catch (const NotWhole& why) {
      const platform::PreferenceValues kept = Salvage();
      database_.reset();
      Renew(file, kept, why.what());
    } catch (const Damaged& damage) {
      database_.reset();
      Log::Warning("The preferences file is damaged ({}) and was set aside as {}", damage.what(),
                   SetAside(file).string());
      Open(file);
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

void SqlitePreferenceStore::Open(const fs::path& file) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  Check(database, opened);
  if (sqlite3_db_readonly(database, "main") == 1) throw std::runtime_error("it is read-only");

  // Closing folds the log into the file, which must not happen to one that proves damaged.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The file itself may be written, so a refusal now comes from what its header says.
  const int setUp = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
  if (setUp == SQLITE_READONLY) throw NotWhole("its header forbids writing");
  Check(database, setUp);
  if (!PassesIntegrityCheck(database)) throw NotWhole("it fails its integrity check");
  // Asked again now that the header has been read, since that too can forbid writing.
  if (sqlite3_db_readonly(database, "main") == 1) throw NotWhole("its header forbids writing");
  // A table without its unique key, say, would keep every write as a row of its own.
  static const std::string kMadeShape = MadeShape();
  if (Shape(database) != kMadeShape) throw NotWhole("its table is not as the game makes it");
  Read(true);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

platform::PreferenceValues SqlitePreferenceStore::Load() { return Read(false); }

platform::PreferenceValues SqlitePreferenceStore::Read(bool reportUnreadable) {
  platform::PreferenceValues values;
  Statement rows(database_.get(), kRows);
  ReadRows(rows, reportUnreadable, values);
  return values;
}

platform::PreferenceValues SqlitePreferenceStore::Salvage() {
  platform::PreferenceValues values;
  try {
    Statement rows(database_.get(), HasRowIds(database_.get()) ? kRowsAsWritten : kRows);
    ReadRows(rows, true, values);
  } catch (const std::runtime_error& error) {
    Log::Warning("The rest of the preferences file cannot be read: {}", error.what());
  }
  return values;
}

void SqlitePreferenceStore::Renew(const fs::path& file, const platform::PreferenceValues& kept,
                                  std::string_view why) {
  const fs::path fresh = Renewal(file);
  // Left by a start that ended before it was written in full.
  fs::remove(fresh);
  fs::remove(LogOf(fresh));
  SqlitePreferenceStore(fresh).Commit({kept.begin(), kept.end()});
  // Closing it folds its log into it, unless the disk refuses.
  if (fs::exists(LogOf(fresh))) throw std::runtime_error("the new file could not be completed");
  const fs::path aside = SetAside(file);
  fs::rename(fresh, file);
  Log::Warning(
      "The preferences file is not whole ({}): the {} values that could be read went into a "
      "new one, and it was set aside as {}",
      why, kept.size(), aside.string());
  Open(file);
}

void SqlitePreferenceStore::Commit(const platform::PreferenceChanges& changes) {
  sqlite3* database = database_.get();
  Statement store(database, "REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
  Statement erase(database, "DELETE FROM preferences WHERE key = ?");
  Execute(database, "BEGIN");
  try {
    for (const auto& change : changes) {
      const std::string& key = change.first;
      if (change.second) {
        const std::string_view type = kTypeNames.at(change.second->index());
        std::visit([&](const auto& value) { store.Run(key, type, value); }, *change.second);
      } else {
        erase.Run(key);
      }
    }
    Execute(database, "COMMIT");
  } catch (...) {
    // Fails harmlessly when SQLite has already rolled back by itself.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace lollimar::desktop
