/*
 * Works out from the raw bytes of a destination file what the model must show and save, drives the
 * model through that same file and reports where the two part. The bytes are split into lines and
 * the entries listed from them; each entry is then selected, its fields compared, and written
 * back. One vector of expected lines runs through all of this: it starts as the lines read and
 * takes over each write-back, so a later entry is judged by what the earlier ones left. At the end
 * the saved file is compared with that vector, with the lines as read and with the normalized raw
 * bytes. Entries must be handled in file order, selection before write-back, or the expected lines
 * no longer match the document.
 */
#include "RoundTripCheck.h"

#include "hof/Errors.h"
#include "hof/HofWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace velmora::roundtrip {
namespace {

// The oracle knows the format only from its written description; it shares
// no code with the model.
const std::string kDestination = "[addterminus]";
const std::string kNoBoarding = "[addterminus_allexit]";
const std::string kBusStop = "[addbusstop]";
// Counted from the block's header. Offsets 6 and 7 are not written, so a block header lying there
// does no harm; of the six, only 4 and 5 can get a text other than the one read.
constexpr std::int32_t kWrittenOffsets[] = {1, 2, 3, 4, 5, 8};
// The list form: a row's column k holds what line k of a block holds.
const std::string kListHeader = "[addterminus_list]";
const std::string kListEnd = "[end]";
const std::string kNoBoardingMark = "{ALLEX}";
const std::string kStringCountKey = "stringcount_terminus";

bool IsDestinationHeader(const std::string& line)
{
    // Compared exactly: a block header with a trailing blank is no header, whereas the list
    // markers are compared after TrailingBlanksRemoved.
    return line == kDestination || line == kNoBoarding;
}
bool IsAnyHeader(const std::string& line)
{
    return IsDestinationHeader(line) || line == kBusStop;
}
bool Has(const std::string& text, const std::string& code)
{
    return text.find(code) != std::string::npos;
}

// Goes through the text once and does not look again at what a removal joins together: taking "*B"
// out of "**BB" leaves "*B".
std::string RemoveEvery(const std::string& text, const std::string& code)
{
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t hit = text.find(code, from);
        if (hit == std::string::npos)
            break;
        out.append(text, from, hit - from);
        from = hit + code.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The two matrix lines taken apart: the texts without any codes, and the flags the codes stood
// for. WrittenLine1 and WrittenLine2 put them together again.
struct TDecoded {
    std::string text1, text2;
    TMatrixFlags flags;
};

// Codes are looked for in the lines as read, then removed in the order
// *B, *I, *T, *F, *P; the last pictogram of line 1 T,F,P, line 2 T,F,P wins.
TDecoded Decode(const std::string& line1, const std::string& line2)
{
    TDecoded d;
    // The flags are read before anything is removed, so a code that only arises through a removal
    // sets none. "**BI" holds "*B" but not "*I": it gives bold, not inverted.
    d.flags.boldLine1 = Has(line1, "*B");
    d.flags.boldLine2 = Has(line2, "*B");
    d.flags.inverted = Has(line1, "*I") || Has(line2, "*I");
    for (const std::string* line : {&line1, &line2}) {
        if (Has(*line, "*T"))
            d.flags.symbol = TSymbol::Tram;
        if (Has(*line, "*F"))
            d.flags.symbol = TSymbol::Airport;
        if (Has(*line, "*P"))
            d.flags.symbol = TSymbol::Coffee;
    }
    d.text1 = line1;
    d.text2 = line2;
    // The order shows in the result: "**BI" loses "*B" first, and the "*I" so formed goes in the
    // next round, leaving an empty text. With "*I" removed before "*B" it would stay.
    for (const char* code : {"*B", "*I", "*T", "*F", "*P"}) {
        d.text1 = RemoveEvery(d.text1, code);
        d.text2 = RemoveEvery(d.text2, code);
    }
    return d;
}

// Codes go behind the text in a fixed order wherever they stood before: "Betriebshof*I*B" becomes
// "Betriebshof*B*I".
std::string WrittenLine1(const TDecoded& d)
{
    return d.text1 + (d.flags.boldLine1 ? "*B" : "") + (d.flags.inverted ? "*I" : "");
}

// Carries the one pictogram for both lines, so a code can change lines: "Zoo*P" over "*BU-Bhf" is
// written as "Zoo" over "U-Bhf*B*P". Further pictogram codes are dropped.
std::string WrittenLine2(const TDecoded& d)
{
    const char* symbol = d.flags.symbol == TSymbol::Tram      ? "*T"
                         : d.flags.symbol == TSymbol::Airport ? "*F"
                         : d.flags.symbol == TSymbol::Coffee  ? "*P"
                                                              : "";
    return d.text2 + (d.flags.boldLine2 ? "*B" : "") + symbol;
}

std::string TrailingBlanksRemoved(const std::string& line)
{
    const std::size_t last = line.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
}

// Empty columns are kept, so a row with n tabs gives n + 1 columns and joining them with tabs
// restores it exactly: "\t000" gives an empty column and "000".
std::vector<std::string> Columns(const std::string& row)
{
    std::vector<std::string> columns;
    std::size_t from = 0;
    for (std::size_t tab; (tab = row.find('\t', from)) != std::string::npos; from = tab + 1)
        columns.push_back(row.substr(from, tab - from));
    columns.push_back(row.substr(from));
    return columns;
}

// Digits only: "007" is a number; an empty text, "A1" or a number with a blank beside it is not.
bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

struct TListed {
    std::int32_t line = 0; // header of a block, or the row
    bool row = false;
    bool readOnly = false; // a row of an unclosed list, or with a code that is no number
};

// The listed destinations in file order. A block header without its name
// line, or a bus stop without six lines after it, ends the scan. A list runs
// from its header to "[end]"; a line starting with "[" before that, or the
// end of the file, leaves it unclosed. Rows without a tab are no entries.
std::vector<TListed> ListedEntries(const std::vector<std::string>& lines)
{
    std::vector<TListed> entries;
    const auto n = static_cast<std::int64_t>(lines.size());
    bool inList = false;
    std::size_t firstRow = 0;
    // Starts at the first row of the current list, so rows of lists closed earlier stay writable.
    const auto unclosed = [&entries, &firstRow] {
        for (std::size_t k = firstRow; k < entries.size(); ++k)
            entries[k].readOnly = true;
    };
    for (std::int64_t i = 0; i < n; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (inList) {
            if (TrailingBlanksRemoved(line) == kListEnd) {
                inList = false;
                continue;
            }
            if (line.empty() || line[0] != '[') {
                const std::vector<std::string> columns = Columns(line);
                if (columns.size() >= 2)
                    entries.push_back({static_cast<std::int32_t>(i), true, !IsNumber(columns[1])});
                continue;
            }
            // No continue here: the line that broke off the list is examined once more below, as
            // it may itself open a block or a new list.
            unclosed();
            inList = false;
        }
        if (IsDestinationHeader(line)) {
            // The name is at offset 2; CheckRoundTrip reads that line without a check of its own
            // and relies on this one.
            if (i + 2 >= n)
                break;
            // The scan does not jump over the block's lines, so a header inside the block before
            // becomes an entry of its own. That is how overlapping blocks come to be listed.
            entries.push_back({static_cast<std::int32_t>(i), false, false});
        } else if (line == kBusStop && i + 6 >= n) {
            break;
        } else if (TrailingBlanksRemoved(line) == kListHeader) {
            inList = true;
            firstRow = entries.size();
        }
    }
    if (inList)
        unclosed();
    return entries;
}

// The first "stringcount_terminus" followed by a number; none: no limit.
std::int64_t StringCountOf(const std::vector<std::string>& lines)
{
    // Written as i + 1 < size because size() - 1 would wrap around on an empty file.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string number = TrailingBlanksRemoved(lines[i + 1]);
        // More than nine digits count as no limit before std::stoll sees them, so it cannot throw
        // for a number out of range. A key without a number after it does not end the search.
        if (TrailingBlanksRemoved(lines[i]) == kStringCountKey && IsNumber(number))
            return number.size() > 9 ? INT32_MAX : std::stoll(number);
    }
    return INT32_MAX;
}

std::string Escaped(std::string_view bytes);

// A list row selected and written back unchanged: the fields read as from a
// block, and the row as the write-back must leave it.
void CheckListRow(THofWorkspace& workspace, std::string& row, bool readOnly, std::int64_t stringCount)
{
    // A row may be shorter than the columns asked for; a missing column reads as empty.
    const std::vector<std::string> columns = Columns(row);
    const auto column = [&columns](std::size_t k) { return k < columns.size() ? columns[k] : std::string(); };
    // Strings count from column 3; one beyond the count is shown empty, and
    // the two matrix lines are written together or not at all.
    const auto beyond = [stringCount](std::int64_t k) { return k - 3 >= stringCount; };
    // With a count of 5 the columns 3 to 7 are shown; column 8 is string 5 and so appears empty,
    // though the row keeps its text.
    const TDecoded decoded = Decode(beyond(4) ? "" : column(4), beyond(5) ? "" : column(5));
    const TEntryEditor& editor = workspace.Editor;
    EXPECT_EQ(editor.FieldText(TEditField::Code), column(1));
    EXPECT_EQ(editor.FieldText(TEditField::Name), column(2));
    EXPECT_EQ(editor.FieldText(TEditField::Ibis1), beyond(3) ? "" : column(3));
    EXPECT_EQ(editor.FieldText(TEditField::Ibis2), beyond(8) ? "" : column(8));
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), decoded.text1);
    EXPECT_EQ(editor.FieldText(TEditField::Matrix2), decoded.text2);
    EXPECT_EQ(editor.MatrixFlags(), decoded.flags)
        << "flags of \"" << Escaped(column(4)) << "\" / \"" << Escaped(column(5)) << "\"";
    EXPECT_EQ(editor.Flag(TFlag::NoBoarding), column(0) == kNoBoardingMark);
    EXPECT_EQ(editor.IsArmed(), !readOnly);
    EXPECT_EQ(editor.ConflictLine(), -1);
    if (readOnly || beyond(5))
        return;

    std::vector<std::string> written = columns;
    // A short row grows only for a text that is not empty. "\t007\tZoo 2\t\tX*T" ends at column 4;
    // its "*T" moves to a new column 5, while "\t000" stays as it is.
    const auto set = [&written](std::size_t k, const std::string& text) {
        if (k < written.size())
            written[k] = text;
        else if (!text.empty()) {
            written.resize(k + 1);
            written[k] = text;
        }
    };
    set(4, WrittenLine1(decoded));
    set(5, WrittenLine2(decoded));
    // The row is the caller's element of the expected lines, so this changes what all later
    // comparisons expect.
    row.clear();
    for (std::size_t k = 0; k < written.size(); ++k)
        row += (k > 0 ? "\t" : "") + written[k];
}

std::string Escaped(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0x9E would be negative and print with its sign
        // extended. The backslash is escaped too, so a text that looks like an escape cannot be
        // mistaken for one.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && u != '\\') {
            out += c;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            out += buffer;
        }
    }
    return out;
}

// Short description of where two byte strings part, for failure messages
// that stay readable on files of many kilobytes.
std::string FirstDifference(const std::string& actual, const std::string& expected)
{
    // Stops at the end of the shorter string; if one is the beginning of the other, the position
    // is the shorter size and the sizes tell the rest.
    const auto parted = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - actual.begin());
    // Shows 80 bytes beginning up to 40 before the difference: for byte 100 it starts at 60, for
    // byte 10 at 0.
    const std::size_t from = at < 40 ? 0 : at - 40;
    std::ostringstream out;
    out << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
        << "\n  actual:   ..." << Escaped(std::string_view(actual).substr(std::min(from, actual.size()), 80))
        << "\n  expected: ..." << Escaped(std::string_view(expected).substr(std::min(from, expected.size()), 80));
    return out.str();
}

std::vector<std::string> DocumentLines(const TLineList& list)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.LineCount()));
    for (std::int32_t i = 0; i < list.LineCount(); ++i)
        lines.push_back(list.LineAt(i));
    return lines;
}

// Header and the eight lines after it, or fewer at the end of the document, so it also serves for
// cut-off blocks.
std::vector<std::string> BlockLines(const TLineList& list, std::int32_t header)
{
    std::vector<std::string> lines;
    for (std::int32_t i = header; i <= header + 8 && i < list.LineCount(); ++i)
        lines.push_back(list.LineAt(i));
    return lines;
}

// Reports the first line where the document differs from the oracle.
void ExpectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                     const std::string& what)
{
    EXPECT_EQ(actual.size(), expected.size()) << what << ": line count";
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << what << ": line " << i << " is \"" << Escaped(actual[i]) << "\", expected \""
                          << Escaped(expected[i]) << "\"";
            // One report is enough: after a line too many or too few, nearly all the rest would
            // differ as well.
            return;
        }
    }
}

} // namespace

std::vector<std::string> SplitAsRead(const std::string& raw)
{
    // Without a NUL, find gives npos and the whole text is taken.
    const std::string text = raw.substr(0, raw.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // Only CR followed by LF is one line end. The reverse is two, so "a\n\rb" gives "a", an
        // empty line and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text that ends in a line break leaves nothing over here, so "a\r\n" is one line, not two.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string NormalizeLineEnds(const std::string& raw)
{
    // Goes through the bytes itself instead of joining the lines of SplitAsRead, so the last
    // comparison in CheckRoundTrip does not rest on that split.
    const std::string text = raw.substr(0, raw.find('\0'));
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    // Empty input stays empty and gets no line break.
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

TRoundTripCounts CheckRoundTrip(const std::filesystem::path& source, const std::filesystem::path& workDir)
{
    TRoundTripCounts counts;
    const std::string raw = ReadBytes(source);
    const std::vector<std::string> asRead = SplitAsRead(raw);
    const auto n = static_cast<std::int32_t>(asRead.size());
    counts.lines = n;

    THofWorkspace workspace;
    workspace.Load(source);
    TLineList& document = workspace.Document.Lines;
    {
        const std::vector<std::string> loaded = DocumentLines(document);
        ExpectSameLines(loaded, asRead, "after load");
        // Everything below indexes both sides by the same line numbers, so going on after a
        // difference would only yield follow-up failures.
        if (loaded != asRead)
            return counts;
    }

    const std::vector<TListed> entries = ListedEntries(asRead);
    const std::int64_t stringCount = StringCountOf(asRead);
    EXPECT_EQ(workspace.Index.Count(), static_cast<std::int32_t>(entries.size())) << "listed entries";
    if (workspace.Index.Count() != static_cast<std::int32_t>(entries.size()))
        return counts;
    counts.entries = static_cast<std::int32_t>(entries.size());

    // Expected follows the write-backs while asRead stays untouched for the comparison after
    // saving; written marks the lines exempt from that comparison.
    std::vector<std::string> expected = asRead;
    std::vector<bool> written(asRead.size(), false);
    for (std::int32_t k = 0; k < counts.entries; ++k) {
        const std::int32_t h = entries[static_cast<std::size_t>(k)].line;
        SCOPED_TRACE("entry " + std::to_string(k) + ", line " + std::to_string(h));
        EXPECT_EQ(workspace.Index.HeaderPositionAt(k), h);

        if (entries[static_cast<std::size_t>(k)].row) {
            const bool readOnly = entries[static_cast<std::size_t>(k)].readOnly;
            const std::vector<std::string> columns = Columns(asRead[static_cast<std::size_t>(h)]);
            EXPECT_EQ(workspace.Index.NameAt(k), columns.size() > 2 ? columns[2] : "");
            ++counts.rows;
            counts.readOnlyRows += readOnly ? 1 : 0;
            try {
                workspace.Editor.ListBox1Click(k);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "selection failed: " << error.what();
                continue;
            }
            std::string& row = expected[static_cast<std::size_t>(h)];
            const std::string before = row;
            CheckListRow(workspace, row, readOnly, stringCount);
            // Called for read-only rows too, where it must leave the row as it was.
            workspace.Editor.FieldClick();
            counts.movedRows += row != before ? 1 : 0;
            // Set for each row that is not read-only, even if its text stayed the same, so
            // writtenLines can exceed the number of changed lines.
            written[static_cast<std::size_t>(h)] = !readOnly;
            EXPECT_EQ(document.LineAt(h), row) << "row after its write-back";
            continue;
        }
        // The name as read still holds: for an earlier block to have rewritten it as a matrix
        // line, this header would have to lie at that block's offset 2 or 3, which is a conflict.
        EXPECT_EQ(workspace.Index.NameAt(k), asRead[static_cast<std::size_t>(h) + 2]);

        const std::vector<std::string> blockBefore = BlockLines(document, h);
        // Offset 8, the last line of a block, must exist: with 5 lines and the header at 0, 8 >= 5
        // makes it cut off.
        if (h + 8 >= n) {
            // A cut-off last block cannot be selected, so nothing is written.
            ++counts.cutOff;
            EXPECT_THROW(workspace.Editor.ListBox1Click(k), EStringListError);
            EXPECT_FALSE(workspace.Editor.IsArmed());
            workspace.Editor.FieldClick();
            EXPECT_EQ(BlockLines(document, h), blockBefore) << "a cut-off block was written";
            continue;
        }

        // Where a line of this block lies in the whole file.
        const auto line = [h](std::int32_t offset) {
            return static_cast<std::size_t>(h) + static_cast<std::size_t>(offset);
        };
        // A block header at a written offset, or a list header anywhere in
        // the block (its rows follow), stops the write-back.
        std::int32_t conflict = -1;
        // Ends at the first hit, since ConflictLine is compared with a single line. A header at 0
        // and the next one at offset 5 give 5.
        for (std::int32_t offset = 1; offset <= 8 && conflict < 0; ++offset) {
            const bool isWritten =
                std::find(std::begin(kWrittenOffsets), std::end(kWrittenOffsets), offset) != std::end(kWrittenOffsets);
            if ((isWritten && IsAnyHeader(expected[line(offset)])) ||
                TrailingBlanksRemoved(expected[line(offset)]) == kListHeader)
                conflict = h + offset;
        }

        try {
            workspace.Editor.ListBox1Click(k);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "selection failed: " << error.what();
            continue;
        }
        EXPECT_EQ(workspace.Editor.ConflictLine(), conflict);
        EXPECT_EQ(workspace.Editor.IsArmed(), conflict < 0);

        const auto at = [&](std::int32_t offset) -> std::string& { return expected[line(offset)]; };
        // Read from the expected lines, as an earlier block may have rewritten them. Blocks with a
        // conflict are decoded as well: their fields are shown, only not written.
        const TDecoded decoded = Decode(at(4), at(5));
        EXPECT_EQ(workspace.Editor.MatrixFlags(), decoded.flags)
            << "flags of \"" << Escaped(at(4)) << "\" / \"" << Escaped(at(5)) << "\"";
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Matrix1), decoded.text1);
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Matrix2), decoded.text2);
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Code), at(1));
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Name), at(2));
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Ibis1), at(3));
        EXPECT_EQ(workspace.Editor.FieldText(TEditField::Ibis2), at(8));
        EXPECT_EQ(workspace.Editor.Flag(TFlag::NoBoarding), at(0) == kNoBoarding);

        workspace.Editor.FieldClick();

        if (conflict >= 0) {
            ++counts.conflicts;
            EXPECT_EQ(BlockLines(document, h), blockBefore) << "a block that overlaps a header was written";
            continue;
        }
        at(4) = WrittenLine1(decoded);
        at(5) = WrittenLine2(decoded);
        for (const std::int32_t offset : kWrittenOffsets)
            written[line(offset)] = true;
        std::vector<std::string> expectedBlock(expected.begin() + h, expected.begin() + h + 9);
        EXPECT_EQ(BlockLines(document, h), expectedBlock) << "block after its write-back";
    }
    counts.writtenLines = static_cast<std::int32_t>(std::count(written.begin(), written.end(), true));
    // The checks in the loop see only the entry just written; this one also finds a write that
    // landed elsewhere.
    ExpectSameLines(DocumentLines(document), expected, "after all write-backs");

    // Save, then compare the bytes three ways.
    EXPECT_TRUE(workspace.Save(workDir / "roundtrip.hof"));
    EXPECT_EQ(workspace.SavedFile, workDir / "roundtrip.hof");
    const std::string saved = ReadBytes(workDir / "roundtrip.hof");

    std::string joined;
    for (const std::string& line : expected)
        joined += line + "\r\n";
    // EXPECT_TRUE with FirstDifference, because EXPECT_EQ would print both files in full.
    EXPECT_TRUE(saved == joined) << "saved file is not the lines joined by CR LF: " << FirstDifference(saved, joined);

    std::vector<std::string> savedLines;
    // Split at CR LF alone, not with SplitAsRead: a lone CR or LF in the saved file stays inside
    // its line and shows as a difference.
    for (std::size_t from = 0; from < saved.size();) {
        const std::size_t end = saved.find("\r\n", from);
        if (end == std::string::npos) {
            ADD_FAILURE() << "saved file does not end in CR LF";
            // Needed for the loop to end: npos + 2 wraps around to 1, and the search would start
            // over.
            break;
        }
        savedLines.push_back(saved.substr(from, end - from));
        from = end + 2;
    }
    EXPECT_EQ(savedLines.size(), asRead.size());
    for (std::size_t i = 0; i < std::min(savedLines.size(), asRead.size()); ++i) {
        if (!written[i] && savedLines[i] != asRead[i]) {
            ADD_FAILURE() << "line " << i << " was not edited but changed: \"" << Escaped(savedLines[i])
                          << "\", read as \"" << Escaped(asRead[i]) << "\"";
            break;
        }
    }

    // Against the raw bytes: only line ends change, except on written lines.
    const std::string normalized = NormalizeLineEnds(raw);
    std::string fromRaw;
    std::size_t line = 0;
    for (std::size_t from = 0; from < normalized.size(); ++line) {
        // Found each time, as NormalizeLineEnds closes any text that is not empty with CR LF.
        const std::size_t end = normalized.find("\r\n", from);
        if (line < written.size() && written[line])
            fromRaw += expected[line];
        else
            fromRaw.append(normalized, from, end - from);
        fromRaw += "\r\n";
        from = end + 2;
    }
    // Ties the two readings of the raw bytes together: NormalizeLineEnds must have made as many
    // lines as SplitAsRead found.
    EXPECT_EQ(line, asRead.size()) << "line ends in the raw file";
    EXPECT_TRUE(saved == fromRaw) << "saved bytes differ from the raw bytes beyond the line rules: "
                                  << FirstDifference(saved, fromRaw);
    return counts;
}

} // namespace velmora::roundtrip
