#pragma once
// The scan that reads bus stops, trips and their stop lists into a
// TStopTripIndex. It is fed line by line, so that the scan of the
// destinations (THofIndex::Build) reads a file in one pass with it.

#include "LineList.h"
#include "StopTripIndex.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// How many lines from line on read like stop names: up to an empty line (once
// trimmed), a line starting with "[" or the end.
std::int32_t NamesFrom(const TLineList& lines, std::int32_t line);

class TSectionReader {
public:
    // Reads into index, which is expected to be cleared.
    TSectionReader(const TLineList& lines, TStopTripIndex& index)
        : lines_(lines), count_(lines.LineCount()), index_(index)
    {
    }

    // Called for the lines in order, with their text: reads the section at
    // line i when the reader has not passed it with one it read before. A
    // line not visited must not begin with "[" or "s": nothing starts there.
    void Visit(std::int32_t i, std::string_view line)
    {
        if (i < next_)
            return;
        // Every keyword starts with "[" or "s": most lines are passed at once.
        next_ = line.empty() || (line.front() != '[' && line.front() != 's') ? i + 1 : ReadAt(i, line);
    }
    // Reads the lines not visited, then the extents, which depend on what
    // the whole file says (a bus stop count may follow the stops).
    void Finish();

private:
    // Reads the section at line i; returns the line after what it took.
    std::int32_t ReadAt(std::int32_t i, std::string_view line);
    std::int32_t ReadBusStop(std::int32_t i);
    std::int32_t BlockEnd(std::int32_t header) const;
    std::int32_t TripEnd(const TTrip& trip) const;
    std::int32_t ReadBusStopList(std::int32_t i);
    std::int32_t ReadTrip(std::int32_t i);
    std::int32_t ReadStopList(std::int32_t i);
    std::int32_t ReadGlobalStrings(std::int32_t i);

    const TLineList& lines_;
    const std::int32_t count_;
    TStopTripIndex& index_;
    std::int32_t next_ = 0; // the first line not yet read
};

// Reads the count and the names of the stop list whose header is
// list.header; returns the line after what it took.
std::int32_t ReadNames(const TLineList& lines, TStopList& list);
// The line after a trip's last line, with its stop list or without one.
std::int32_t TripEndOf(const TTrip& trip, const TStopList* list);

} // namespace velmora
