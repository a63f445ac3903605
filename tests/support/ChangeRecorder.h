#pragma once
// An observer of the workspace that keeps every change record it is told.

#include "hof/DocumentChange.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::testing {

class TChangeRecorder : public TDocumentObserver {
public:
    void DocumentChanged(const TDocumentChange& change) override { changes.push_back(change); }
    // The one record since the last call; fails when there was not exactly one.
    TDocumentChange Only()
    {
        EXPECT_EQ(changes.size(), 1U);
        TDocumentChange last = changes.empty() ? TDocumentChange{} : changes.back();
        changes.clear();
        return last;
    }
    std::vector<TDocumentChange> changes;
};

} // namespace velmora::testing
