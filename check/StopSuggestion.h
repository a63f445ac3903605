#pragma once
// The bus stop a misspelt stop name most likely means: the identifier
// nearest to it by edit distance (upper and lower case alike), where the
// distance is at most a third of the name's length and no other identifier
// is as near. Bounded for hostile files: the distance is computed only up to
// the distance still worth knowing, candidates that cannot be near enough
// (length, the characters they lack) are passed without it, each distinct
// name is looked up once, and the whole search does at most a fixed amount
// of work, after which names get no suggestion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// Names longer than this (in characters, one byte each) get no suggestion.
inline constexpr std::size_t kLongestSuggestedName = 64;
// The most cells of the distance tables one check computes: a few tenths of
// a second. Real files need a tiny part of it.
inline constexpr std::int64_t kSuggestionCellBudget = 100'000'000;

// A character in lower case, Windows-1252: A-Z, À-Þ (but ×), Š, Œ, Ž, Ÿ.
char LowerCp1252(char c);

// The edit distance (insert, delete, replace one character) of two texts,
// or more than bound when it is more than bound; cells counts the table
// cells computed.
std::int32_t BoundedDistance(std::string_view a, std::string_view b, std::int32_t bound, std::int64_t& cells);

class TStopSuggester {
public:
    // The identifiers (trimmed); they must outlive the suggester.
    explicit TStopSuggester(const std::vector<std::string_view>& identifiers);

    // The identifier meant by name (trimmed), if one is clear.
    std::optional<std::string_view> Suggest(std::string_view name);
    // Whether the work budget ran out (later names got no suggestion).
    bool BudgetSpent() const { return cells_ > kSuggestionCellBudget; }

private:
    struct TCandidate {
        std::string lower;
        std::string_view identifier;
        std::uint64_t mask = 0; // the characters it holds, by their low six bits
    };
    std::optional<std::string_view> Search(std::string_view name);
    // The answer from the identifiers at most one edit away, when one of
    // them is: every such identifier shares a key (itself or itself with one
    // character left out) with the name.
    std::optional<std::optional<std::string_view>> SearchOneEdit(const std::string& lower, std::int32_t allowed);
    void BuildKeys();

    // Candidates by their length.
    std::vector<std::vector<TCandidate>> byLength_;
    // The hash of every key of every candidate, with the candidate, sorted;
    // built on the first search.
    std::vector<std::pair<std::uint64_t, const TCandidate*>> keys_;
    bool keysBuilt_ = false;
    std::unordered_map<std::string_view, std::optional<std::string_view>> known_;
    std::int64_t cells_ = 0;
};

} // namespace velmora
