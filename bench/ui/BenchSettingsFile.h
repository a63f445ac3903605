#pragma once
// A settings file beside the benchmark program, as a user who stored the
// settings once has it, so that the settings load reads a real file. Made
// only when none is there, and then removed again at the end.

#include <QString>

namespace velmora::uibench {

class TBenchSettingsFile {
public:
    // Both remembered folders name this folder.
    explicit TBenchSettingsFile(const QString& folder);
    ~TBenchSettingsFile();
    TBenchSettingsFile(const TBenchSettingsFile&) = delete;
    TBenchSettingsFile& operator=(const TBenchSettingsFile&) = delete;

private:
    QString madeFolder_; // ns, when this object made it
};

} // namespace velmora::uibench
