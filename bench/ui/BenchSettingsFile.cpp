/*
 * Writes a settings file through the program's own settings class and deletes its folder on
 * destruction. That class also supplies the location, and madeFolder_ tells the destructor whether
 * there is anything to remove.
 */
#include "BenchSettingsFile.h"

#include "hof/Errors.h"
#include "settings/Settings.h"
#include "ui/system/PathText.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace velmora::uibench {

TBenchSettingsFile::TBenchSettingsFile(const QString& folder)
{
    TSettings settings;
    settings.DetermineProgramFolder();
    const QString nsFolder = PathToQString(settings.FilePath().parent_path());
    // With madeFolder_ still empty, the destructor leaves a folder that was there before
    // untouched.
    if (QFileInfo::exists(nsFolder))
        return;
    QDir().mkpath(nsFolder);
    // Noted before the save, so that the folder goes even when saving throws.
    madeFolder_ = nsFolder;
    try {
        settings.OpenFolder = FolderToSettings(PathFromQString(folder));
        settings.SaveFolder = settings.OpenFolder;
        settings.Save();
    } catch (const EVelmoraError& error) {
        // The load then finds no file: still the same path, a little shorter.
        std::fprintf(stderr, "no settings file for the benchmarks: %s\n", error.what());
    }
}

TBenchSettingsFile::~TBenchSettingsFile()
{
    if (!madeFolder_.isEmpty())
        QDir(madeFolder_).removeRecursively();
}

} // namespace velmora::uibench
