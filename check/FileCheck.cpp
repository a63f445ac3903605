/*
 * Runs a fixed series of checks over one indexed file and returns what they find, sorted by line.
 * The checks share one growing list of findings; each appends to it, and some go back afterwards
 * to stamp or thin out what they have just added. The destinations must be checked first, because
 * that pass also collects the destination codes against which the trips are tested. Bus stop names
 * are gathered once, before any check, and serve both the search for missing stops and the search
 * for duplicates. Lines are counted from 0 internally and from 1 in every finding and message.
 */
#include "FileCheck.h"

#include "StopSuggestion.h"

#include "hof/CodePage.h"
#include "hof/EntryEditor.h"
#include "hof/GermanTexts.h"
#include "hof/HofFormat.h"
#include "hof/ListRow.h"
#include "matrix/MatrixLayout.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {
namespace {

// Fewer overflowing destinations than this are reported one by one, however
// few destinations the file has.
constexpr std::int64_t kFewestForeignOverflows = 5;

// A line number as the user counts it.
std::int64_t Shown(std::int32_t line)
{
    // Widened before the addition, so that even the largest 32-bit line number cannot overflow.
    return static_cast<std::int64_t>(line) + 1;
}

// Serves one run over one file. It keeps references to the lines and the index, and its maps hold
// views instead of copied text, so both must stay alive and unchanged until Run returns. The
// findings own their strings and may outlive them.
class TFileChecker {
public:
    TFileChecker(const TLineList& lines, const THofIndex& index, TCodePage page)
        : lines_(lines), index_(index), page_(page), sections_(index.Sections())
    {
        // stopNames_ runs parallel to sections_.Stops(): place k is the same stop in both.
        // CheckBusStops depends on this when it goes from a name back to its line, so unnamed
        // stops are kept here too.
        stopNames_.reserve(sections_.Stops().size());
        for (std::size_t k = 0; k < sections_.Stops().size(); ++k)
            stopNames_.push_back(sections_.IdentifierAt(lines, static_cast<std::int32_t>(k)));
    }

    // Can be called once per checker, since it gives the findings away and leaves codes_ filled.
    std::vector<TFinding> Run()
    {
        // Fills codes_, which CheckTrips reads; run later, it would make every trip destination
        // look missing.
        CheckDestinations();
        CheckDestinationLists();
        CheckBusStopLists();
        CheckTrips();
        CheckStopLists();
        CheckBusStops();
        CheckServiceTrip();
        // Only now may the order change: About and ReportOverflows rely on findings standing in
        // the order they were added. The sort is stable, so findings on one line keep the order of
        // the checks.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const TFinding& a, const TFinding& b) { return a.line < b.line; });
        // A member is not moved implicitly on return; without the move the whole list would be
        // copied.
        return std::move(findings_);
    }

private:
    // A text of the file, for a message.
    std::string Quoted(std::string_view bytes) const { return BytesToUtf8(Trimmed(bytes), page_); }
    std::string_view Line(std::int32_t position) const { return lines_.LineView(position); }
    bool Has(std::int32_t position) const { return position >= 0 && position < lines_.LineCount(); }

    // Takes the line counted from 0 and stores it counted from 1. An entry of -1 means no
    // destination. The stop, trip and list fields keep their default of -1 until About or the
    // caller fills them in.
    void Add(TFindingKey key, std::int32_t line, std::int32_t entry, std::string message)
    {
        TFinding finding;
        finding.line = line + 1;
        finding.key = key;
        finding.severity = SeverityOf(key);
        finding.message = std::move(message);
        finding.entry = entry;
        findings_.push_back(std::move(finding));
    }

    // --- Destinations, as the index lists them.

    void CheckDestinations()
    {
        // Without a string count there is no limit, and no string counts as ignored.
        const std::optional<std::int32_t> stringCount = index_.StringCount();
        for (std::int32_t entry = 0; entry < index_.Count(); ++entry) {
            const TEntryPlace& place = index_.PlaceAt(entry);
            // A list row holds all its fields on one line, separated into columns, while a block
            // has a line for each field. That is why findings for a row all point at the same
            // line.
            const bool row = place.form == TEntryForm::ListRow;
            const std::int32_t codeLine = row ? place.line : FieldPosition(place.line, TField::Code);
            const std::string_view code =
                row ? ColumnOf(Line(place.line), static_cast<std::int32_t>(TField::Code)) : Line(codeLine);

            // try_emplace keeps the first entry of a code, so later ones are all compared with
            // that one: if entries 0, 3 and 7 share a code, both 3 and 7 are measured against 0.
            // The key ignores leading zeros, but the message quotes the code as written.
            const auto [first, isNew] = codes_.try_emplace(CodeKey(code), entry);
            if (!isNew && !SameDestination(first->second, entry))
                Add(TFindingKey::DuplicateCode, codeLine, entry,
                    texts::DuplicateCode(Quoted(code), Shown(CodeLine(first->second))));
            // Such a code is in codes_ all the same, so a trip that names it still finds its
            // destination.
            if (!IsNumber(code))
                Add(TFindingKey::CodeNotNumeric, codeLine, entry, texts::CodeNotNumeric(Quoted(code)));
            if (!row) {
                // A negative result means that no other header lies within the block. Rows are
                // left out, as they take a single line.
                const std::int32_t conflict = OverlappingHeader(lines_, place.line);
                if (conflict >= 0)
                    Add(TFindingKey::OverlappingBlocks, place.line, entry, texts::OverlappingBlocks(Shown(conflict)));
                CheckDisplay(entry, Field(place.line, TField::Matrix1), Field(place.line, TField::Matrix2),
                             FieldPosition(place.line, TField::Matrix1), FieldPosition(place.line, TField::Matrix2));
            } else {
                CheckRowDisplay(entry, place.line, stringCount);
                if (stringCount)
                    CheckStringsBeyond(texts::DestinationStringsBeyondCount, place.line, entry, kFirstStringOffset,
                                       *stringCount);
            }
        }
        // Must come before any other check adds findings or the list is sorted: the count in there
        // needs the findings of one destination side by side.
        ReportOverflows();
    }

    // A file where more than a quarter of the destinations (and at least
    // kFewestForeignOverflows) overflow is most likely for another bus: one
    // finding for the file, at the first such line, in place of one per line.
    void ReportOverflows()
    {
        const auto isOverflow = [](const TFinding& finding) { return finding.key == TFindingKey::DisplayOverflow; };
        // Counts destinations, not findings. When both matrix lines of a destination overflow, its
        // two findings share an entry and follow each other closely enough for last to catch the
        // second one.
        std::int64_t overflowing = 0;
        std::int32_t last = -1;
        for (const TFinding& finding : findings_) {
            if (isOverflow(finding) && finding.entry != last) {
                ++overflowing;
                last = finding.entry;
            }
        }
        // With 5 overflowing out of 20, 5 * 4 = 20 is not above 20 and the findings stay separate;
        // with 5 out of 19 they are merged. With 4 out of 4 they stay separate too, because 4 is
        // below the minimum.
        if (overflowing < kFewestForeignOverflows || overflowing * 4 <= index_.Count())
            return;
        // Cannot miss, as at least kFewestForeignOverflows such findings were counted above.
        const auto first = std::find_if(findings_.begin(), findings_.end(), isOverflow);
        // The finding keeps its line and entry and only gets a new message, so it still leads to a
        // real example.
        first->message = texts::DisplayOverflowFile(overflowing, index_.Count(), kFrontDisplay.width);
        // Starts after the kept finding and removes only overflows; findings of other kinds stay,
        // in their order.
        findings_.erase(std::remove_if(std::next(first), findings_.end(), isOverflow), findings_.end());
    }

    // Gives the line where the code stands for either form, so that a duplicate message can point
    // at the earlier code itself and not at its block's header.
    std::int32_t CodeLine(std::int32_t entry) const
    {
        const TEntryPlace& place = index_.PlaceAt(entry);
        return place.form == TEntryForm::ListRow ? place.line : FieldPosition(place.line, TField::Code);
    }

    // Files repeat a destination, unchanged, for the lines that use it: such
    // a copy shows the same whichever of the two the code reaches.
    bool SameDestination(std::int32_t first, std::int32_t second) const
    {
        const TEntryPlace& a = index_.PlaceAt(first);
        const TEntryPlace& b = index_.PlaceAt(second);
        // A row and a block are never taken as copies, even if their fields agree.
        if (a.form != b.form)
            return false;
        // The raw lines are compared, so "010" and "10" share a code but make the rows differ, as
        // does a trailing blank.
        if (a.form == TEntryForm::ListRow)
            return Line(a.line) == Line(b.line);
        // Runs from the header line to the last line of the block, both included.
        for (std::int32_t offset = 0; offset <= kBlockLastOffset; ++offset) {
            const std::int32_t lineA = a.line + offset;
            const std::int32_t lineB = b.line + offset;
            // A line past the end of the file matches only another such line. A block cut short by
            // the end is therefore no copy of a complete one.
            if (Has(lineA) != Has(lineB) || (Has(lineA) && Line(lineA) != Line(lineB)))
                return false;
        }
        return true;
    }

    // A block's line, or nothing when the file ends before it.
    std::string_view Field(std::int32_t header, TField field) const
    {
        const std::int32_t position = FieldPosition(header, field);
        return Has(position) ? Line(position) : std::string_view();
    }

    void CheckRowDisplay(std::int32_t entry, std::int32_t row, const std::optional<std::int32_t>& stringCount)
    {
        // A matrix line beyond the file's string count is not shown at all.
        const auto column = [&](TField field) {
            // Positions count from 0: with a count of 3, positions 0 to 2 are shown and position 3
            // is the first one left out. It is then measured as empty text and cannot overflow.
            const bool beyond = stringCount && StringPosition(field) >= *stringCount;
            return beyond ? std::string_view() : ColumnOf(Line(row), static_cast<std::int32_t>(field));
        };
        CheckDisplay(entry, column(TField::Matrix1), column(TField::Matrix2), row, row);
    }

    // The preview's rule: the lines without their marker codes, laid out
    // with the flags the codes set; a line wider than its room overflows.
    void CheckDisplay(std::int32_t entry, std::string_view matrix1, std::string_view matrix2, std::int32_t line1,
                      std::int32_t line2)
    {
        // The flags come from the raw texts, the widths from the texts without their codes.
        // Stripping the codes first would lose the flags, and measuring the raw text would count
        // characters that are not displayed.
        const TMatrixDisplay display =
            PlanDisplay(WithoutMarkerCodes(matrix1), WithoutMarkerCodes(matrix2), MarkerFlagsOf(matrix1, matrix2));
        // The lines are judged separately, so one destination can yield two findings.
        if (display.line1.overflow)
            Add(TFindingKey::DisplayOverflow, line1, entry,
                texts::DisplayOverflow(1, display.line1.width, display.textRoom));
        if (display.line2.overflow)
            Add(TFindingKey::DisplayOverflow, line2, entry,
                texts::DisplayOverflow(2, display.line2.width, display.textRoom));
    }

    // Strings from column firstString + count on are never read.
    void CheckStringsBeyond(std::string (*text)(std::int32_t, std::string_view), std::int32_t row, std::int32_t entry,
                            std::int32_t firstString, std::int32_t count)
    {
        // With firstString 1 and a count of 3, columns 1 to 3 are read and column 4 is the first
        // ignored, so the loop cuts off columns 0 to 3. The sum is 64 bits wide because a count
        // near the 32-bit limit would overflow it.
        const std::int64_t firstIgnored = static_cast<std::int64_t>(firstString) + count;
        std::string_view rest = Line(row);
        for (std::int64_t column = 0; column < firstIgnored; ++column) {
            const std::size_t tab = rest.find(kListColumnSeparator);
            // The row ends before the first ignored column, so nothing in it is lost.
            if (tab == std::string_view::npos)
                return;
            rest.remove_prefix(tab + 1);
        }
        // Reports at most one finding per row, quoting the first ignored column that has visible
        // text. Columns that would show nothing are passed over, since ignoring them changes
        // nothing.
        for (const std::string_view column : SplitColumns(rest)) {
            if (ShownText(Trimmed(column)).empty())
                continue;
            Add(TFindingKey::StringsBeyondCount, row, entry, text(count, Quoted(column)));
            return;
        }
    }

    void CheckDestinationLists()
    {
        for (const TListPlace& list : index_.Lists()) {
            if (!list.closed)
                ReportListNotClosed(kHeaderDestinationList, list.header, list.end);
        }
    }

    void ReportListNotClosed(std::string_view kind, std::int32_t header, std::int32_t end)
    {
        // A valid end is the line of the section that cut the list off; a negative one means the
        // file ended first. In both cases the finding stands on the list's header.
        if (end >= 0)
            Add(TFindingKey::ListNotClosed, header, -1, texts::ListNotClosedBySection(kind, Shown(end)));
        else
            Add(TFindingKey::ListNotClosed, header, -1, texts::ListNotClosedByEnd(kind));
    }

    // --- Bus stops, trips and their stop lists.

    void CheckBusStopLists()
    {
        for (const TBusStopList& list : sections_.BusStopLists()) {
            if (!list.closed)
                ReportListNotClosed(kHeaderBusStopList, list.header, list.end);
            // Without a count no column is beyond it, but the missing end of the list has been
            // reported by now.
            if (!sections_.BusStopStringCount())
                continue;
            // Column 0 is the stop's name, so the strings start at column 1.
            for (const std::int32_t row : list.rows)
                CheckStringsBeyond(texts::BusStopStringsBeyondCount, row, -1, 1, *sections_.BusStopStringCount());
        }
    }

    std::string_view TripCode(const TTrip& trip) const
    {
        // The enum values are distances from the header. When the file ends at the header there is
        // no code line, and the code reads as empty.
        const std::int32_t line = trip.header + static_cast<std::int32_t>(TTripField::Code);
        return line <= trip.lastLine ? Line(line) : std::string_view();
    }

    // The findings from first on are about this trip, stop list and stop.
    void About(std::size_t first, std::int32_t trip, std::int32_t list = -1, std::int32_t position = -1)
    {
        // Stamps everything from first to the end of the list, overwriting earlier stamps. A
        // caller must therefore note the size just before adding its group and call this before
        // adding anything else.
        for (std::size_t k = first; k < findings_.size(); ++k) {
            findings_[k].trip = trip;
            findings_[k].stopList = list;
            findings_[k].tripStop = position;
        }
    }

    void CheckTrips()
    {
        std::unordered_map<std::string_view, std::int32_t> tripCodes;
        for (std::size_t k = 0; k < sections_.Trips().size(); ++k) {
            const TTrip& trip = sections_.Trips()[k];
            const std::size_t from = findings_.size();
            const std::string_view code = TripCode(trip);
            // A trip cut off before its code line is not entered, or several of them would be
            // duplicates of one another. A code line that exists but is blank does count.
            if (trip.lastLine >= trip.header + static_cast<std::int32_t>(TTripField::Code)) {
                const auto [first, isNew] = tripCodes.try_emplace(CodeKey(code), trip.header);
                // Unlike for destinations, an exact copy of a trip is reported as well.
                if (!isNew)
                    Add(TFindingKey::DuplicateTrip, trip.header, -1,
                        texts::DuplicateTrip(Quoted(code), Shown(first->second)));
            }
            // Both sides go through CodeKey, so a trip to "010" finds destination "10". If the
            // trip ends before this line, there is nothing to look up.
            const std::int32_t destination = trip.header + static_cast<std::int32_t>(TTripField::Destination);
            if (destination <= trip.lastLine && !codes_.contains(CodeKey(Line(destination))))
                Add(TFindingKey::TripDestinationMissing, destination, -1,
                    texts::TripDestinationMissing(Quoted(code), Quoted(Line(destination))));
            if (!trip.hasStops)
                Add(TFindingKey::TripWithoutStops, trip.header, -1, texts::TripWithoutStops(Quoted(code)));
            About(from, static_cast<std::int32_t>(k));
        }
    }

    void CheckStopLists()
    {
        // Names must match exactly once trimmed; the suggester is asked only about those that fail
        // here. Both are built once for all the lists.
        const std::unordered_set<std::string_view> stops(stopNames_.begin(), stopNames_.end());
        TStopSuggester suggester(stopNames_);

        for (std::size_t l = 0; l < sections_.StopLists().size(); ++l) {
            const TStopList& list = sections_.StopLists()[l];
            const std::size_t from = findings_.size();
            const auto listNumber = static_cast<std::int32_t>(l);
            // A list that belongs to no trip is still checked, with an empty trip code in its
            // messages.
            const std::string_view trip =
                list.trip >= 0 ? TripCode(sections_.Trips()[static_cast<std::size_t>(list.trip)]) : std::string_view();
            // The finding stands on the count line, or on the header when the file ends there.
            // Without a count it is unknown which lines are names, so the rest is skipped.
            if (list.countLine < 0 || !list.count) {
                Add(TFindingKey::StopCount, list.countLine < 0 ? list.header : list.countLine, -1,
                    texts::StopCountNoNumber(list.countLine < 0 ? std::string() : Quoted(Line(list.countLine))));
                About(from, list.trip, listNumber);
                continue;
            }
            // Empty lines at the end of the names are a count that says too
            // much; an empty line among them is a stop without a name.
            std::int32_t names = list.names;
            // With 5 lines read and the last two blank, names drops to 3. The blank lines are then
            // reported once through the count, not as two stops without a name.
            while (names > 0 && Trimmed(Line(list.firstName + names - 1)).empty())
                --names;
            for (std::int32_t k = 0; k < names; ++k) {
                const std::string_view name = Trimmed(Line(list.firstName + k));
                // Noted anew for each name, so that About gives position k only to the finding of
                // this name.
                const std::size_t before = findings_.size();
                if (name.empty())
                    Add(TFindingKey::TripStopMissing, list.firstName + k, -1, texts::TripStopEmpty(Quoted(trip)));
                else if (!stops.contains(name))
                    ReportMissingStop(suggester, list.firstName + k, name, trip);
                About(before, list.trip, listNumber, k);
            }
            // Findings about the count get a range of their own: they concern the list as a whole
            // and keep a tripStop of -1.
            const std::size_t counts = findings_.size();
            if (static_cast<std::uint64_t>(names) < *list.count) {
                const std::uint64_t said = *list.count;
                // Blank lines were dropped above. This is tested first, so it is the reason given
                // even when a section also cut the list.
                if (names < list.names)
                    Add(TFindingKey::StopCount, list.countLine, -1, texts::StopCountCutByEmptyLine(said, names));
                else if (list.cutBy >= 0)
                    Add(TFindingKey::StopCount, list.countLine, -1,
                        texts::StopCountCutBySection(said, names, Shown(list.cutBy)));
                else
                    Add(TFindingKey::StopCount, list.countLine, -1, texts::StopCountCutByEnd(said, names));
            } else if (list.beyondCount > 0) {
                // For a count of 3 followed by two more names, the message sets 3 against 3 + 2 =
                // 5.
                Add(TFindingKey::StopCountShort, list.countLine, -1,
                    texts::StopCountShort(*list.count, static_cast<std::int64_t>(names) + list.beyondCount));
            }
            About(counts, list.trip, listNumber);
        }
    }

    void ReportMissingStop(TStopSuggester& suggester, std::int32_t line, std::string_view name, std::string_view trip)
    {
        // No suggestion is a normal result; the finding then only carries the missing name.
        const std::optional<std::string_view> meant = suggester.Suggest(name);
        if (!meant) {
            Add(TFindingKey::TripStopMissing, line, -1, texts::TripStopMissing(Quoted(name), Quoted(trip)));
            // back() is the finding just added, so this has to follow Add directly.
            findings_.back().missing = Quoted(name);
            return;
        }
        std::string suggestion = Quoted(*meant);
        Add(TFindingKey::TripStopMissing, line, -1,
            texts::TripStopMissingMeant(Quoted(name), Quoted(trip), suggestion));
        // Moved only now, because the message above needed the same text.
        findings_.back().suggestion = std::move(suggestion);
        findings_.back().missing = Quoted(name);
    }

    void CheckBusStops()
    {
        std::unordered_map<std::string_view, std::int32_t> first;
        for (std::size_t k = 0; k < stopNames_.size(); ++k) {
            // Stops without a name are no duplicates of each other.
            const std::string_view name = stopNames_[k];
            if (name.empty())
                continue;
            const std::int32_t line = sections_.Stops()[k].IdentifierLine();
            // The first stop with a name stays in the map, so a third one also points to the
            // first. The finding concerns the later stop.
            const auto [earlier, isNew] = first.try_emplace(name, line);
            if (!isNew) {
                Add(TFindingKey::DuplicateStop, line, -1, texts::DuplicateStop(Quoted(name), Shown(earlier->second)));
                findings_.back().stop = static_cast<std::int32_t>(k);
            }
        }
    }

    void CheckServiceTrip()
    {
        const std::int32_t serviceTrip = sections_.ServiceTripName();
        if (serviceTrip < 0)
            return;
        const std::string_view name = Trimmed(Line(serviceTrip));
        if (name.empty())
            return;
        for (std::int32_t entry = 0; entry < index_.Count(); ++entry) {
            // One destination with this name is enough, whatever its code. The comparison is by
            // exact text after trimming, so a difference in case counts as missing.
            if (Trimmed(index_.CurrentField(lines_, entry, TField::Name)) == name)
                return;
        }
        Add(TFindingKey::ServiceTripMissing, serviceTrip, -1, texts::ServiceTripMissing(Quoted(name)));
    }

    const TLineList& lines_;
    const THofIndex& index_;
    TCodePage page_;
    const TStopTripIndex& sections_;
    // The bus stops' identifiers, trimmed, in the order of the index.
    std::vector<std::string_view> stopNames_;
    // Each destination code (as CodeKey gives it) and the first destination
    // (its entry) that has it.
    std::unordered_map<std::string_view, std::int32_t> codes_;
    std::vector<TFinding> findings_;
};

} // namespace

// Uses a new checker for each call, so no state carries over from one file to the next.
std::vector<TFinding> CheckFile(const TLineList& lines, const THofIndex& index, TCodePage page)
{
    return TFileChecker(lines, index, page).Run();
}

TFindingCounts CountFindings(const std::vector<TFinding>& findings)
{
    TFindingCounts counts;
    // Whatever is not an error counts as a note, so the two numbers always add up to the size of
    // the list.
    for (const TFinding& finding : findings)
        (finding.severity == TSeverity::Error ? counts.errors : counts.notes) += 1;
    return counts;
}

} // namespace velmora
