// Reads which pieces exist, what a match earns and what combines from the data folder.
#pragma once

#include <filesystem>
#include <vector>

#include "play/matching/power_up_tables.h"

namespace lollimar {

class Json;
class SessionAssistant;

// Each of these throws DataError, naming the file and the entry, for a fault.
void LoadPowerupTables(SessionAssistant& session, const std::filesystem::path& dataFolder);

std::vector<ChipInfo> ReadPieces(const Json& table);
std::vector<Combinations> ReadPowerupRules(const Json& table, const std::vector<ChipInfo>& pieces);
std::vector<Mix> ReadMixes(const Json& table, const std::vector<ChipInfo>& pieces);

}  // namespace lollimar
