// Round trips over real destination files. The folder is given by the
// environment variable VELMORA_REAL_DATA (the build sets it when the shared
// test data lies beside the project); every *.hof below it (in any case) is checked.

#include "RoundTripCheck.h"

#include "../support/RealFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

namespace velmora::roundtrip {
namespace {

using testing::HofFilesBelow;

// Runs CheckRoundTrip on each file found and adds up the counts. A mismatch inside it is
// non-fatal, so one bad file does not keep the following ones from being checked.
TEST(RealFiles, EveryEntryWrittenBackUnchangedKeepsEveryOtherByte)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    // An empty value counts as unset and skips the test, while a value that names no folder fails
    // it just below. A wrong path therefore cannot pass for a machine without data.
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "VELMORA_REAL_DATA is no folder: " << folder;

    const std::vector<std::filesystem::path> files = HofFilesBelow(folder);
    // With no files the loop below would run zero times and the test would pass without having
    // checked a single byte.
    ASSERT_FALSE(files.empty()) << "no *.hof file below " << folder;

    TRoundTripCounts total;
    for (const std::filesystem::path& file : files) {
        const std::string name = std::filesystem::relative(file, folder).generic_string();
        // Failures are raised inside CheckRoundTrip, which reports line and entry numbers but not
        // the file; this trace adds the name.
        SCOPED_TRACE(name);
        // Made anew for each file because CheckRoundTrip saves under the fixed name roundtrip.hof;
        // in a shared folder a result left by the file before could be read back.
        TempFolder work;
        const TRoundTripCounts counts = CheckRoundTrip(file, work.Path());
        std::cout << "[ real file ] " << name << ": " << counts.lines << " lines, " << counts.entries << " entries, "
                  << counts.conflicts << " conflicts, " << counts.cutOff << " cut off, " << counts.writtenLines
                  << " lines written, " << counts.rows << " list rows (" << counts.readOnlyRows << " read-only, "
                  << counts.movedRows << " with moved codes)\n";
        total.lines += counts.lines;
        total.entries += counts.entries;
        total.conflicts += counts.conflicts;
        total.cutOff += counts.cutOff;
        total.writtenLines += counts.writtenLines;
        total.rows += counts.rows;
        total.readOnlyRows += counts.readOnlyRows;
        total.movedRows += counts.movedRows;
    }
    std::cout << "[ real file ] " << files.size() << " files: " << total.lines << " lines, " << total.entries
              << " entries, " << total.conflicts << " conflicts, " << total.cutOff << " cut off, " << total.writtenLines
              << " lines written, " << total.rows << " list rows (" << total.readOnlyRows << " read-only, "
              << total.movedRows << " with moved codes)" << std::endl;
    RecordProperty("files", static_cast<int>(files.size()));
    RecordProperty("entries", total.entries);
    RecordProperty("conflicts", total.conflicts);
    RecordProperty("rows", total.rows);
}

} // namespace
} // namespace velmora::roundtrip
