/*
 * Fills the session's tables of pieces, match rules and mixes from three JSON files. The pieces
 * are read first, because the other two tables refer to them by name and each reference is checked
 * against that list. A mix is also checked against the operations that its first piece offers, so
 * a wrong name fails at loading and not in play.
 */
#include "scene/board/powerup_tables.h"

#include <algorithm>

#include "board/powerups/mix_operations.h"
#include "engine/data/json.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

// Returns the name of the listed piece that the value refers to. The views in names point into
// pieces, which stays unchanged for the length of the call.
std::string PieceType(const Json& value, const std::vector<ChipInfo>& pieces) {
  std::vector<std::string_view> names;
  names.reserve(pieces.size());
  for (const ChipInfo& piece : pieces) names.emplace_back(piece.name);
  return pieces.at(value.AsIndexIn(names)).name;
}

std::string OperationOf(const std::string& performer, const Json& value) {
  const MixOperation* operation = MixOperation::Find(value.AsString());
  if (operation == nullptr || std::ranges::count(operation->performers, performer) == 0) {
    // Expected reports the fault by throwing, so the return below is reached only with an
    // operation that the performer offers.
    value.Expected("an operation that " + performer + " offers");
  }
  return value.AsString();
}

}  // namespace

void LoadPowerupTables(SessionAssistant& session, const std::filesystem::path& dataFolder) {
  // Has to come first: both later calls look names up in chipInfos.
  session.chipInfos = ReadPieces(Json::Load(dataFolder / "pieces.json"));
  session.combinations =
      ReadPowerupRules(Json::Load(dataFolder / "powerup_rules.json"), session.chipInfos);
  session.mixes = ReadMixes(Json::Load(dataFolder / "powerup_mixes.json"), session.chipInfos);
}

std::vector<ChipInfo> ReadPieces(const Json& table) {
  std::vector<ChipInfo> pieces;
  for (const Json& entry : table.Items()) {
    // A key outside the list is refused, so a misspelt optional one cannot pass unnoticed.
    entry.AllowOnly({"name", "contentName", "color", "shirtName"});
    ChipInfo& piece = pieces.emplace_back();
    piece.name = entry["name"].AsString();
    piece.contentName = entry["contentName"].AsString();
    entry.Read("color", piece.color);
    entry.Read("shirtName", piece.shirtName);
  }
  return pieces;
}

std::vector<Combinations> ReadPowerupRules(const Json& table, const std::vector<ChipInfo>& pieces) {
  std::vector<Combinations> rules;
  for (const Json& entry : table.Items()) {
    entry.AllowOnly({"priority", "chip", "horizontal", "vertical", "square", "minCount"});
    Combinations& rule = rules.emplace_back();
    rule.chip = PieceType(entry["chip"], pieces);
    entry.Read("priority", rule.priority);
    entry.Read("horizontal", rule.horizontal);
    entry.Read("vertical", rule.vertical);
    entry.Read("square", rule.square);
    entry.Read("minCount", rule.minCount);
  }
  return rules;
}

std::vector<Mix> ReadMixes(const Json& table, const std::vector<ChipInfo>& pieces) {
  std::vector<Mix> mixes;
  for (const Json& entry : table.Items()) {
    entry.AllowOnly({"pair", "function"});
    const std::vector<Json> pair = entry["pair"].Items();
    // Checked before the two elements are read below.
    if (pair.size() != 2) entry["pair"].Expected("two piece types");
    Mix& mix = mixes.emplace_back();
    mix.pair = {PieceType(pair[0], pieces), PieceType(pair[1], pieces)};
    // The order within a pair matters: only the first piece has to offer the function, and the
    // second is not asked. The pair must be set before this line reads it.
    mix.function = OperationOf(mix.pair.a, entry["function"]);
  }
  return mixes;
}

}  // namespace lollimar
