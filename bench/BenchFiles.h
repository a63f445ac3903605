#pragma once
// Destination files of a given number of lines, generated once per run of
// the benchmarks in a temporary folder that is removed at exit.

#include <cstdint>
#include <filesystem>

namespace velmora::bench {

// A file of exactly `lines` lines, CR LF line ends: a short preamble, then
// 9-line destination blocks (one in ten without boarding) with marker codes
// in the matrix lines, and after every thousandth block a pixel-picture line
// of 3000 characters. Generated on first use, kept until the program ends.
const std::filesystem::path& DestinationFile(std::int64_t lines);

// A folder for files that benchmarks write, removed at exit.
const std::filesystem::path& ScratchFolder();

} // namespace velmora::bench
