#pragma once
// A round trip through the whole model - load, select every entry (blocks
// and list rows), write each one back unchanged, save - checked against a small oracle of its own
// that reads the raw bytes without any model code.

#include "../support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::roundtrip {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The line rules, written out here once more: CR LF, LF and a lone CR end a
// line, the first NUL ends the text, a last line without a break counts.
std::vector<std::string> SplitAsRead(const std::string& raw);

// The raw bytes as a save must write them when no line is edited: every
// line end made CR LF, a CR CR LF two of them, CR LF behind the last line.
std::string NormalizeLineEnds(const std::string& raw);

struct TRoundTripCounts {
    std::int32_t lines = 0;
    std::int32_t entries = 0;
    std::int32_t conflicts = 0;    // blocks that overlap another block's header
    std::int32_t cutOff = 0;       // blocks whose last line is beyond the end
    std::int32_t writtenLines = 0; // distinct lines that some write-back set
    std::int32_t rows = 0;         // list rows among the entries
    std::int32_t readOnlyRows = 0; // rows shown but never written
    std::int32_t movedRows = 0;    // rows whose marker codes moved on the write-back
};

// Runs the round trip on the file at source, saving into workDir. Every
// mismatch is reported as a non-fatal gtest failure; the counts describe
// what was exercised.
TRoundTripCounts CheckRoundTrip(const std::filesystem::path& source, const std::filesystem::path& workDir);

} // namespace velmora::roundtrip
