/*
 * Works out, without touching the document, which destinations, bus stops and trips a map's
 * timetable would add to it. The planner first takes in what the file holds: destination names
 * with their codes, stop names, trip keys and route codes. It then goes through the map's trips
 * once, and whatever it plans goes into those same sets, so a later trip finds it as if the file
 * already had it. For each trip the terminus and stops come before the trip itself, which needs
 * its destination's code.
 */
#include "ImportPlan.h"

#include "hof/Cp1252.h"
#include "hof/EntryOps.h"
#include "hof/StopTripIndex.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace velmora {
namespace {

// Route codes above this are no number to count with (a line "12345..."
// of twenty digits).
constexpr std::uint64_t kLargestRouteCode = 999'999'999'999'999'999;
// Fifteen digits times 100 plus 1 is at most 99,999,999,999,999,901, which stays below
// kLargestRouteCode and far from overflow.
constexpr std::size_t kLongestLineNumber = 15;

// A trip as the held ones are told apart: its destination code (as CodeKey
// gives it) and its stop names, in order.
std::string TripKey(std::string_view destinationCode, const std::vector<std::string_view>& stops)
{
    std::string key(CodeKey(destinationCode));
    // The line break keeps names apart: without it the stops "A", "BC" and "AB", "C" would give
    // one key.
    for (const std::string_view stop : stops) {
        key += '\n';
        key += stop;
    }
    return key;
}

class TPlanner {
public:
    TPlanner(const TLineList& lines, const THofIndex& index) : lines_(lines), sections_(index.Sections())
    {
        for (std::int32_t entry = 0; entry < index.Count(); ++entry)
            AddDestination(std::string(Trimmed(index.CurrentField(lines, entry, TField::Name))),
                           std::string(Trimmed(index.CurrentCode(lines, entry))));
        // Asked for once: planned destinations never enter the index, so Plan counts on from this
        // number itself.
        nextDestinationCode_ = NumberOf(NextFreeCode(lines, index, -1));
        for (std::size_t stop = 0; stop < sections_.Stops().size(); ++stop)
            stops_.emplace(sections_.IdentifierAt(lines, static_cast<std::int32_t>(stop)));
        ReadHeldTrips();
    }

    // Moves the plan out at the end, so a planner is good for one call.
    TImportPlan Plan(const TTimetable& timetable)
    {
        for (const TTimetableTrip& trip : timetable.trips) {
            if (!destinations_.contains(trip.terminus)) {
                std::string code = std::to_string(nextDestinationCode_++);
                AddDestination(trip.terminus, code);
                plan_.destinations.push_back(TPlannedDestination{trip.terminus, std::move(code)});
            }
            for (const std::string& stop : trip.stops)
                if (stops_.insert(stop).second)
                    plan_.stops.push_back(PlannedStop(stop));
            PlanTrip(trip);
        }
        return std::move(plan_);
    }

private:
    // A new trip gets firstCode, while a held trip may use any of the codes, as several
    // destinations can share a name.
    struct TNamedDestinations {
        std::string firstCode;
        std::vector<std::string> codes; // every code of that name
    };

    void AddDestination(std::string name, std::string code)
    {
        TNamedDestinations& named = destinations_[std::move(name)];
        // The copy must be taken before code is moved from below.
        if (named.codes.empty())
            named.firstCode = code;
        named.codes.push_back(std::move(code));
    }

    static TPlannedStop PlannedStop(const std::string& name)
    {
        std::string ibis = Cp1252Upper(name);
        // The minimum keeps resize from padding a short name with NULs: 5 bytes stay 5, 20 become
        // 16.
        ibis.resize(std::min(ibis.size(), kIbisStopWidth));
        return TPlannedStop{name, std::move(ibis), name, name};
    }

    // Gathers the stop names by trip first, then makes one key per trip; a trip without a stop
    // list gets a key of its destination code alone.
    void ReadHeldTrips()
    {
        const std::vector<TTrip>& trips = sections_.Trips();
        std::vector<std::vector<std::string_view>> stopsOfTrip(trips.size());
        for (const TStopList& list : sections_.StopLists()) {
            // A negative trip means the list belongs to none, and would be no valid index below.
            if (list.trip < 0)
                continue;
            for (std::int32_t k = 0; k < list.names; ++k)
                stopsOfTrip[static_cast<std::size_t>(list.trip)].push_back(
                    Trimmed(lines_.LineView(list.firstName + k)));
        }
        for (std::size_t t = 0; t < trips.size(); ++t) {
            const auto trip = static_cast<std::int32_t>(t);
            const std::string_view code = sections_.TripField(lines_, trip, TTripField::Code);
            if (IsNumber(code))
                TakeRouteCode(NumberOf(code));
            // A trip cut off before its destination line holds none of the map's trips.
            if (trips[t].lastLine >= trips[t].header + static_cast<std::int32_t>(TTripField::Destination))
                heldTrips_.insert(TripKey(sections_.TripField(lines_, trip, TTripField::Destination), stopsOfTrip[t]));
        }
    }

    void TakeRouteCode(std::uint64_t code)
    {
        if (code <= kLargestRouteCode)
            routeCodes_.insert(code);
    }

    // The line's leading number × 100 + 1, or the next number above it that
    // no trip has; without a leading number, the next above the largest.
    std::uint64_t NextRouteCode(std::string_view line) const
    {
        // "42A" has two leading digits and gives 4201, or 4202 if 4201 is taken. "A1" has none and
        // gives the largest code plus 1, or 1 when there are no codes. The minimum covers a line
        // of digits only, where the search finds nothing.
        const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
        std::uint64_t code = 1;
        if (digits > 0 && digits <= kLongestLineNumber)
            code = NumberOf(line.substr(0, digits)) * 100 + 1;
        else if (!routeCodes_.empty())
            code = *routeCodes_.rbegin() + 1;
        while (routeCodes_.contains(code))
            ++code;
        return code;
    }

    void PlanTrip(const TTimetableTrip& trip)
    {
        // Plan has entered the terminus by now; at() would throw otherwise.
        const TNamedDestinations& named = destinations_.at(trip.terminus);
        const std::vector<std::string_view> stops(trip.stops.begin(), trip.stops.end());
        const bool held = std::any_of(named.codes.begin(), named.codes.end(), [&](const std::string& code) {
            return heldTrips_.contains(TripKey(code, stops));
        });
        if (held)
            return;
        // A later map trip with the same terminus and stops now counts as held, even if its line
        // differs.
        heldTrips_.insert(TripKey(named.firstCode, stops));
        const std::uint64_t routeCode = NextRouteCode(trip.line);
        TakeRouteCode(routeCode);
        plan_.trips.push_back(TPlannedTrip{trip.file, std::to_string(routeCode), RouteText(trip.stops, trip.terminus),
                                           named.firstCode, trip.line, trip.stops});
    }

    const TLineList& lines_;
    const TStopTripIndex& sections_;
    std::unordered_map<std::string, TNamedDestinations> destinations_;
    std::uint64_t nextDestinationCode_ = 1;
    std::unordered_set<std::string> stops_;
    std::unordered_set<std::string> heldTrips_;
    // Ordered, because NextRouteCode reads the largest code from its end.
    std::set<std::uint64_t> routeCodes_;
    TImportPlan plan_;
};

} // namespace

std::string RouteText(const std::vector<std::string>& stops, const std::string& terminus)
{
    if (stops.empty())
        return terminus;
    return stops.front() + "  >>  " + stops.back();
}

TImportPlan PlanImport(const TLineList& lines, const THofIndex& index, const TTimetable& timetable)
{
    return TPlanner(lines, index).Plan(timetable);
}

} // namespace velmora
