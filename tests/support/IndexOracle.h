#pragma once
// The one oracle of the index: what a fresh scan of the lines gives, held
// against an index that followed inserts and deletes without one.

#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {

struct TIndexCompare {
    // A typed code can make a row's code no number, which the index learns
    // only at the next scan: then only whether its list is closed is held.
    bool rowStates = true;
    // Typed names reach the document but not the names as listed.
    bool names = true;
};

// Where every destination, list, bus stop, trip and stop list lives.
inline void ExpectIndexAsScanned(const TLineList& lines, const THofIndex& index, TIndexCompare compare = {})
{
    THofIndex scanned;
    scanned.Build(lines);
    ASSERT_EQ(index.EntryLines(), scanned.EntryLines());
    for (std::int32_t k = 0; k < scanned.Count(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        const TEntryPlace& place = index.PlaceAt(k);
        const TEntryPlace& expected = scanned.PlaceAt(k);
        EXPECT_EQ(place.form, expected.form);
        if (compare.rowStates) {
            EXPECT_EQ(place.state, expected.state);
        } else {
            EXPECT_EQ(place.state == TRowState::ListNotClosed, expected.state == TRowState::ListNotClosed);
        }
        EXPECT_EQ(place.listHeader, expected.listHeader);
        if (compare.names) {
            EXPECT_EQ(index.NameAt(k), scanned.NameAt(k));
        }
    }
    // Where each list begins and ends, which the file check reads.
    EXPECT_EQ(index.Lists(), scanned.Lists());
    EXPECT_EQ(index.ScanStop(), scanned.ScanStop());
    EXPECT_EQ(index.Sections().Stops(), scanned.Sections().Stops());
    EXPECT_EQ(index.Sections().BusStopLists(), scanned.Sections().BusStopLists());
    EXPECT_EQ(index.Sections().Trips(), scanned.Sections().Trips());
    EXPECT_EQ(index.Sections().StopLists(), scanned.Sections().StopLists());
    EXPECT_EQ(index.Sections().ServiceTripName(), scanned.Sections().ServiceTripName());
}

} // namespace velmora::testing
