// The code page of every real destination file, as the load decides it:
// the Czech files are Windows-1250, the German, French and English ones
// Windows-1252, a German file with a few Czech names among its German ones
// included. Every name comes back to its bytes through the characters of
// either code page.

#include "../support/TempFolder.h"

#include "hof/CodePage.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace velmora {
namespace {

// The Czech files among the real ones, by name without ".hof".
const std::set<std::string> kCentralFiles = {
    "Bukovec_BUSE_V1.2_testing_", "Bukovec_RG_K", "DolniKounice_BUSE", "Grundorf",
    "grundorf-list-format",       "Hutov",        "Kacerov_Buse",      "Modrany_BUSE_DPP",
    "Modrany_BUSE_ROPID",         "Vysocina",
};

TEST(RealFileCodePages, CzechFilesAreCentralEuropeanAndAllOthersWestern)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";

    int central = 0;
    int files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || item.path().extension() != ".hof")
            continue;
        const std::string name = item.path().stem().string();
        SCOPED_TRACE(name);
        const std::string bytes = testing::ReadBytes(item.path());
        const TCodePage page = DetectCodePage(bytes);
        EXPECT_EQ(page, kCentralFiles.count(name) != 0 ? TCodePage::Central1250 : TCodePage::Western1252);
        central += page == TCodePage::Central1250 ? 1 : 0;
        ++files;

        TLineList lines;
        lines.SetText(bytes);
        THofIndex index;
        index.Build(lines);
        for (std::int32_t entry = 0; entry < index.Count(); ++entry) {
            const std::string entryName = index.CurrentName(lines, entry);
            for (const TCodePage shown : {TCodePage::Western1252, TCodePage::Central1250})
                ASSERT_EQ(Utf8ToBytes(BytesToUtf8(entryName, shown), shown), entryName) << entry;
        }
    }
    ASSERT_GT(files, 0) << "no *.hof file below " << folder;
    // When the shared files are the ones given, all ten Czech files were met.
    if (files == 33) {
        EXPECT_EQ(central, 10);
    }
}

} // namespace
} // namespace velmora
