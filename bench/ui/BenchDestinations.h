#pragma once
// A destination file as large as a big add-on could ever hold, written once
// per run of the window benchmarks into a temporary folder.

#include <QString>

namespace velmora::uibench {

inline constexpr int kBenchBlocks = 100000;
// Every block is nine lines and a separator line.
inline constexpr int kBenchLines = 3 + kBenchBlocks * 10;

// The path of the file of kBenchBlocks destination blocks; written on the
// first call, removed when the program ends.
const QString& BenchDestinationFile();

// The folder that holds it, also the folder the settings file names.
const QString& BenchFolder();

} // namespace velmora::uibench
