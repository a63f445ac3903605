/*
 * Reports the terminus and stop names of a map's trips that the destination file lacks. The file's
 * names go into two sets, and each trip is looked up in them; misses are gathered by name in two
 * collectors, which turn into findings only after the last trip, when the counts are final.
 * Missing termini come before missing stops.
 */
#include "MapCheck.h"

#include "TimetableFolder.h"

#include "hof/Cp1252.h"
#include "hof/GermanTexts.h"
#include "hof/StopTripIndex.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace velmora {
namespace {

// The names of the map's trips that the file lacks, in the order the trips
// first name them, with the first trip's file and how many trips name them.
class TMissingNames {
public:
    void Add(const std::string& name, const TTimetableTrip& trip)
    {
        // The position offered is the one a new name is about to get in missing_; for a known name
        // try_emplace leaves the map alone and gives the stored position. A name missing from
        // three trips ends with others at 2.
        const auto [seen, isNew] = positions_.try_emplace(name, missing_.size());
        if (isNew)
            missing_.push_back(TMissing{name, &trip, 0});
        else
            ++missing_[seen->second].others;
    }

    // The caller passes the function that words the message; it gets the name as UTF-8, the first
    // trip's file and the count of further trips.
    template <class Text> void Report(TFindingKey key, Text text, std::vector<TFinding>& findings) const
    {
        for (const TMissing& missing : missing_) {
            TFinding finding;
            finding.line = 0;
            finding.key = key;
            finding.severity = SeverityOf(key);
            finding.message = text(Cp1252ToUtf8(missing.name), FileNameForMessage(missing.trip->file), missing.others);
            findings.push_back(std::move(finding));
        }
    }

private:
    struct TMissing {
        std::string name;
        // Points into the timetable's trips, which must stay in place until Report has run.
        const TTimetableTrip* trip;
        std::size_t others;
    };
    // Serves the lookup only; the order of the findings comes from the vector.
    std::unordered_map<std::string, std::size_t> positions_;
    std::vector<TMissing> missing_;
};

} // namespace

std::vector<TFinding> CheckAgainstMap(const TLineList& lines, const THofIndex& index, const TTimetable& timetable)
{
    std::unordered_set<std::string_view> destinations;
    for (std::int32_t entry = 0; entry < index.Count(); ++entry)
        destinations.insert(Trimmed(index.CurrentField(lines, entry, TField::Name)));
    const TStopTripIndex& sections = index.Sections();
    std::unordered_set<std::string_view> stops;
    for (std::size_t stop = 0; stop < sections.Stops().size(); ++stop)
        stops.insert(sections.IdentifierAt(lines, static_cast<std::int32_t>(stop)));

    TMissingNames termini;
    TMissingNames stopNames;
    for (const TTimetableTrip& trip : timetable.trips) {
        if (!destinations.contains(trip.terminus))
            termini.Add(trip.terminus, trip);
        // A stop the trip passes twice is one stop of that trip.
        std::unordered_set<std::string_view> ofThisTrip;
        // The file's stops are asked first, so ofThisTrip holds just missing names, and Add runs
        // once per trip and name.
        for (const std::string& stop : trip.stops)
            if (!stops.contains(stop) && ofThisTrip.insert(stop).second)
                stopNames.Add(stop, trip);
    }
    std::vector<TFinding> findings;
    termini.Report(TFindingKey::MapTerminusMissing, texts::MapTerminusMissing, findings);
    stopNames.Report(TFindingKey::MapStopMissing, texts::MapStopMissing, findings);
    return findings;
}

} // namespace velmora
