/*
 * Looks for the identifier nearest to a name in two stages. The constructor files lowered
 * identifiers by length; Suggest remembers each answer and leaves new names to Search. Search
 * first asks SearchOneEdit, which finds close candidates through hashed keys, and then scans the
 * lengths around the name's own. BoundedDistance decides in both stages and adds its work to the
 * shared cells_. The keys point into byLength_, which must therefore stay unchanged once BuildKeys
 * has run.
 */
#include "StopSuggestion.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <unordered_set>

namespace velmora {

char LowerCp1252(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Both ranges have their small letters 0x20 higher: Ä 0xC4 becomes ä 0xE4. Without the
    // exception, × (0xD7) would turn into ÷ (0xF7).
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return '\x9A'; // Š
    case 0x8C: return '\x9C'; // Œ
    case 0x8E: return '\x9E'; // Ž
    case 0x9F: return '\xFF'; // Ÿ
    default: return c;
    }
}

namespace {

// Works byte for byte, so the length stays the same and an identifier can be filed under its
// original size.
std::string Lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerCp1252);
    return lower;
}

// Different characters can share a bit, as '!' (0x21) and 'a' (0x61) both do with bit 33. That can
// hide a difference but never invent one, so a count of differing bits never exceeds the edits
// needed.
std::uint64_t MaskOf(std::string_view text)
{
    std::uint64_t mask = 0;
    for (const char c : text)
        mask |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63U);
    return mask;
}

std::uint64_t KeyHash(std::string_view text, std::size_t leftOut)
{
    // FNV-1a over the text without the character at leftOut (none when
    // leftOut is past the end).
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == leftOut)
            continue;
        hash = (hash ^ static_cast<unsigned char>(text[i])) * 1099511628211ULL;
    }
    // The length hashed is that of the shortened text, so "abc" without its last character gets
    // the same hash as "ab" itself.
    return (hash ^ (text.size() - (leftOut < text.size() ? 1 : 0))) * 1099511628211ULL;
}

// Visits the whole text and then each shortened form: "hall" gives hall, all, hll and hal.
template <typename Visit> void ForEachKey(std::string_view text, Visit visit)
{
    visit(KeyHash(text, text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Leaving out either of two equal neighbours gives the same key.
        if (i > 0 && text[i] == text[i - 1])
            continue;
        visit(KeyHash(text, i));
    }
}

} // namespace

std::int32_t BoundedDistance(std::string_view a, std::string_view b, std::int32_t bound, std::int64_t& cells)
{
    const auto n = static_cast<std::int32_t>(a.size());
    const auto m = static_cast<std::int32_t>(b.size());
    // Any distance is more than a negative bound, so 0 already says "over".
    if (bound < 0)
        return 0;
    if (std::abs(n - m) > bound)
        return bound + 1;
    // The distance to an empty text is the other's length, which the test above has found to be
    // within bound.
    if (n == 0 || m == 0)
        return std::max(n, m);
    // Only cells within bound of the diagonal can hold a distance within
    // bound; the others count as bound + 1 (over).
    const std::int32_t over = bound + 1;
    // Kept between calls to spare an allocation for each pair; assign clears what the last call
    // left.
    thread_local std::vector<std::int32_t> rows;
    // Each row holds columns 0 to m and one more, which the write behind the band needs when the
    // band reaches m.
    rows.assign(2 * (static_cast<std::size_t>(m) + 2), over);
    std::int32_t* previous = rows.data();
    std::int32_t* current = rows.data() + m + 2;
    for (std::int32_t j = 0; j <= std::min(m, bound); ++j)
        previous[j] = j;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t from = std::max(1, i - bound);
        const std::int32_t to = std::min(m, i + bound);
        // Column 0 costs i deletions. Where the band starts further right, or i exceeds the bound,
        // the cell to its left must count as over.
        current[from - 1] = from == 1 && i <= bound ? i : over;
        std::int32_t rowLeast = current[from - 1];
        const char ai = a[static_cast<std::size_t>(i - 1)];
        for (std::int32_t j = from; j <= to; ++j) {
            const std::int32_t replace = previous[j - 1] + (ai == b[static_cast<std::size_t>(j - 1)] ? 0 : 1);
            const std::int32_t value = std::min({replace, previous[j] + 1, current[j - 1] + 1, over});
            current[j] = value;
            rowLeast = std::min(rowLeast, value);
        }
        // The next row reads one cell beyond this row's band.
        current[to + 1] = over;
        cells += to - from + 1;
        // Later rows build on this one and costs never fall, so no path can come back within
        // bound.
        if (rowLeast > bound)
            return over;
        std::swap(previous, current);
    }
    // The last swap has left the final row in previous.
    return std::min(previous[m], over);
}

TStopSuggester::TStopSuggester(const std::vector<std::string_view>& identifiers)
{
    std::unordered_set<std::string_view> seen;
    for (const std::string_view identifier : identifiers) {
        // A repeated identifier would tie with itself and suppress the suggestion. Spellings that
        // differ in case both stay, so "Markt" and "MARKT" do tie.
        if (identifier.empty() || !seen.insert(identifier).second)
            continue;
        // A name of at most the longest length reaches identifiers of at most
        // a third more.
        if (identifier.size() > kLongestSuggestedName + kLongestSuggestedName / 3)
            continue;
        if (byLength_.size() <= identifier.size())
            byLength_.resize(identifier.size() + 1);
        TCandidate candidate{Lowered(identifier), identifier, 0};
        candidate.mask = MaskOf(candidate.lower);
        byLength_[identifier.size()].push_back(std::move(candidate));
    }
}

std::optional<std::string_view> TStopSuggester::Suggest(std::string_view name)
{
    // The map keeps the view and not a copy, so the text behind name must outlive the suggester.
    // Empty answers are remembered too.
    const auto [known, isNew] = known_.try_emplace(name);
    if (isNew)
        known->second = Search(name);
    return known->second;
}

void TStopSuggester::BuildKeys()
{
    keysBuilt_ = true;
    for (const std::vector<TCandidate>& candidates : byLength_) {
        for (const TCandidate& candidate : candidates)
            ForEachKey(candidate.lower, [&](std::uint64_t key) { keys_.emplace_back(key, &candidate); });
    }
    // The lookup by equal_range relies on the order of the hashes.
    std::sort(keys_.begin(), keys_.end());
}

// An empty outer optional means nothing was found and the search goes on; a filled outer one with
// an empty inner one means a tie, which ends the search without a suggestion.
std::optional<std::optional<std::string_view>> TStopSuggester::SearchOneEdit(const std::string& lower,
                                                                             std::int32_t allowed)
{
    if (!keysBuilt_)
        BuildKeys();
    std::vector<const TCandidate*> near;
    ForEachKey(lower, [&](std::uint64_t key) {
        const auto range =
            std::equal_range(keys_.begin(), keys_.end(), std::pair<std::uint64_t, const TCandidate*>(key, nullptr),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto it = range.first; it != range.second; ++it)
            near.push_back(it->second);
    });
    // A candidate comes up once for each shared key and would otherwise tie with itself.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    // One more than the distance accepted: 2 in general, but 1 for names under three characters,
    // which may differ only in case.
    std::int32_t best = std::min(allowed, 1) + 1;
    const TCandidate* nearest = nullptr;
    bool tie = false;
    for (const TCandidate* candidate : near) {
        // A shared key is no proof: "ab" and "ba" share one but are two edits apart.
        const std::int32_t distance = BoundedDistance(lower, candidate->lower, best, cells_);
        if (distance < best) {
            best = distance;
            nearest = candidate;
            tie = false;
        } else if (distance == best && nearest != nullptr) {
            tie = true;
        }
    }
    if (nearest == nullptr)
        return std::nullopt; // none within one edit: the search goes on
    return tie ? std::optional<std::string_view>() : std::optional<std::string_view>(nearest->identifier);
}

std::optional<std::string_view> TStopSuggester::Search(std::string_view name)
{
    if (name.empty() || name.size() > kLongestSuggestedName || BudgetSpent())
        return std::nullopt;
    const std::string lower = Lowered(name);
    const auto length = static_cast<std::int32_t>(lower.size());
    // Rounded down: 8 characters allow 2 edits, 5 allow 1.
    const std::int32_t allowed = length / 3;
    if (const auto oneEdit = SearchOneEdit(lower, allowed))
        return *oneEdit;
    // The first stage has already covered distances 0 and 1.
    if (allowed < 2)
        return std::nullopt;
    const std::uint64_t mask = MaskOf(lower);

    // The nearest so far, and whether another is as near. Once two are
    // equally near, only a nearer one changes the answer.
    std::int32_t best = allowed + 1;
    const TCandidate* nearest = nullptr;
    bool tie = false;
    // Without a tie, equally near candidates must still be looked at, since one of them would make
    // the answer unclear.
    const auto bound = [&] { return tie ? best - 1 : std::min(best, allowed); };

    // Lengths nearest to the name's first: they are likelier to be near.
    for (std::int32_t step = 0; step <= 2 * allowed + 1; ++step) {
        // Steps 0 to 4 give the offsets 0, -1, +1, -2, +2.
        const std::int32_t offset = (step % 2 == 0 ? 1 : -1) * ((step + 1) / 2);
        const std::int32_t candidateLength = length + offset;
        if (std::abs(offset) > bound())
            continue;
        if (candidateLength < 1 || static_cast<std::size_t>(candidateLength) >= byLength_.size())
            continue;
        for (const TCandidate& candidate : byLength_[static_cast<std::size_t>(candidateLength)]) {
            const std::int32_t limit = bound();
            if (limit < 0)
                return std::nullopt; // two are as near as can be
            if (BudgetSpent())
                return std::nullopt;
            // The limit may have shrunk within this list, and its remaining candidates have the
            // same length.
            if (std::abs(offset) > limit)
                break;
            // Each character the one holds and the other lacks takes an edit.
            const int lacking = std::max(std::popcount(mask & ~candidate.mask), std::popcount(candidate.mask & ~mask));
            // The larger count is used, not the sum, because one replacement can settle a lacking
            // character on both sides.
            if (lacking > limit)
                continue;
            const std::int32_t distance = BoundedDistance(lower, candidate.lower, limit, cells_);
            if (distance > limit)
                continue;
            // The first candidate within the limit lands here, as best starts above allowed.
            if (distance < best) {
                best = distance;
                nearest = &candidate;
                tie = false;
            } else {
                tie = true;
            }
        }
    }
    // With the budget spent, a nearer candidate may have gone unseen, so even a find is dropped.
    if (BudgetSpent() || tie || nearest == nullptr)
        return std::nullopt;
    return nearest->identifier;
}

} // namespace velmora
