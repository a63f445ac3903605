// libFuzzer target for the destination-file model.
//
// Input: the bytes of a destination file. The reading rules drop everything
// from the first NUL on, so the bytes behind the first NUL are free to steer
// the run: they choose whether the file goes through memory or the disk,
// which edits each entry gets, and whether a save meets a failing writer.
// An input without a NUL is a plain file whose entries are only written
// back unchanged. On the disk route the file holds the bytes up to the NUL;
// the whole input, NUL and all, must then be refused as a second load and
// change nothing.
//
// The file check runs on the loaded lines: it changes none, and its findings
// stand in file order on lines of the file, about entries of the index, with
// UTF-8 texts.
//
// For every listed entry: select it, apply a few edits, write it back, and
// check that no line outside offsets 0-5 and 8 of its block changed, that
// the header only toggled between the two destination headers, and that the
// written lines are exactly the editor's state. A list row may change only
// in the columns the editor owns and has not locked, and only by the
// editor's state; a read-only row never changes. Then a few new, duplicate
// and delete operations among edits, undo and redo: each insert or delete
// touches exactly one destination's lines, and undoing everything gives back
// the loaded lines. At the end the document is written out and read again,
// and must come back line for line.

#include "check/FileCheck.h"
#include "hof/Cp1252.h"
#include "hof/EntryExtent.h"
#include "hof/Errors.h"
#include "hof/HofFormat.h"
#include "hof/HofWorkspace.h"
#include "hof/ListRow.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define VELMORA_GETPID _getpid
#else
#include <unistd.h>
#define VELMORA_GETPID getpid
#endif

using namespace velmora;

namespace {

// Stops the run with a message that libFuzzer keeps beside the crash input.
[[noreturn]] void Fail(const char* what, std::int64_t line = -1)
{
    std::fprintf(stderr, "velmora fuzz check failed: %s (line %lld)\n", what, static_cast<long long>(line));
    std::abort();
}

void Check(bool ok, const char* what, std::int64_t line = -1)
{
    if (!ok)
        Fail(what, line);
}

// The line rules written out once more, to hold the model's reading against.
std::vector<std::string> ReferenceLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::vector<std::string> Snapshot(const TLineList& list)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.LineCount()));
    for (std::int32_t i = 0; i < list.LineCount(); ++i)
        lines.emplace_back(list.LineView(i));
    return lines;
}

void CheckSameLines(const TLineList& list, const std::vector<std::string>& expected, const char* what)
{
    Check(list.LineCount() == static_cast<std::int32_t>(expected.size()), what);
    for (std::int32_t i = 0; i < list.LineCount(); ++i)
        Check(list.LineView(i) == expected[static_cast<std::size_t>(i)], what, i);
}

std::filesystem::path ScratchFile(const char* name)
{
    return std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(VELMORA_GETPID()) + "-" + name);
}

void WriteRaw(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    Check(file != nullptr, "cannot create the scratch file");
    Check(std::fwrite(data, 1, size, file) == size, "cannot write the scratch file");
    std::fclose(file);
}

// Well-formed UTF-8: no stray follow byte, no overlong form, no surrogate.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// The text conversions on any bytes: a message is always UTF-8 and keeps
// UTF-8 as it is; Windows-1252 goes through Unicode and back unchanged.
void CheckConversions(std::string_view bytes)
{
    const std::string message = TextForMessage(bytes);
    Check(IsUtf8(message), "a message text is no UTF-8");
    Check(TextForMessage(message) == message, "UTF-8 changed on its way into a message");
    if (IsUtf8(bytes))
        Check(message == bytes, "valid UTF-8 changed on its way into a message");
    const std::string unicode = Cp1252ToUtf8(bytes);
    Check(IsUtf8(unicode), "Windows-1252 did not become UTF-8");
    Check(Utf8ToCp1252(unicode) == bytes, "Windows-1252 did not come back from Unicode");
}

std::string ReadRaw(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    Check(file != nullptr, "cannot open a scratch file");
    std::string bytes;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

// A field text as a user could type it: no CR, LF or NUL. Tabs stay, so
// that a list row has to refuse them.
std::string TypedText(FuzzedDataProvider& script)
{
    std::string text = script.ConsumeRandomLengthString(48);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    // Now and then a pasted tab, which a list row has to refuse.
    if (script.ConsumeIntegralInRange(0, 7) == 0)
        text += '\t';
    return text;
}

void RandomEdit(TEntryEditor& editor, FuzzedDataProvider& script)
{
    switch (script.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        const auto field = static_cast<TEditField>(script.ConsumeIntegralInRange(0, kEditFieldCount - 1));
        editor.SetFieldText(field, TypedText(script));
        break;
    }
    case 1: {
        const auto flag = static_cast<TFlag>(script.ConsumeIntegralInRange(0, kFlagCount - 1));
        editor.SetFlag(flag, script.ConsumeBool());
        break;
    }
    default:
        switch (script.ConsumeIntegralInRange(0, 5)) {
        case 0: editor.m_1Click(); break;
        case 1: editor.u_1Click(); break;
        case 2: editor.s_1Click(); break;
        case 3: editor.m_2Click(); break;
        case 4: editor.u_2Click(); break;
        default: editor.s_2Click(); break;
        }
        break;
    }
}

bool IsWrittenOffset(std::int64_t offset)
{
    return (offset >= 1 && offset <= 5) || offset == kBlockLastOffset;
}

// Everything the write-back of the block at h may have done to the lines.
void CheckBlockEdit(const TEntryEditor& editor, const TLineList& lines, std::vector<std::string>& before,
                    std::int32_t h, bool writtenBack)
{
    Check(lines.LineCount() == static_cast<std::int32_t>(before.size()), "line count changed");
    for (std::int32_t i = 0; i < lines.LineCount(); ++i) {
        const std::string_view now = lines.LineView(i);
        std::string& was = before[static_cast<std::size_t>(i)];
        if (now == was)
            continue;
        const std::int64_t offset = static_cast<std::int64_t>(i) - h;
        if (!editor.IsArmed())
            Fail("a line changed although the editor is not armed", i);
        if (offset == 0) {
            const bool toggled = (was == kHeaderDestination && now == kHeaderNoBoarding) ||
                                 (was == kHeaderNoBoarding && now == kHeaderDestination);
            Check(toggled, "the header changed into something else", i);
        } else if (!IsWrittenOffset(offset)) {
            Fail("a line outside the edited block changed", i);
        }
        was = std::string(now);
    }
    if (!editor.IsArmed() || !writtenBack)
        return;

    // An armed editor has just written its state: the block must show it.
    const TMatrixFlags flags = editor.MatrixFlags();
    const int pictograms = editor.Flag(TFlag::Tram) + editor.Flag(TFlag::Airport) + editor.Flag(TFlag::Coffee);
    Check(pictograms <= 1, "more than one pictogram set");
    const auto [line1, line2] =
        ComposeMatrixLines(editor.FieldText(TEditField::Matrix1), editor.FieldText(TEditField::Matrix2), flags);
    Check(lines.LineView(h + 1) == editor.FieldText(TEditField::Code), "code line", h + 1);
    Check(lines.LineView(h + 2) == editor.FieldText(TEditField::Name), "name line", h + 2);
    Check(lines.LineView(h + 3) == editor.FieldText(TEditField::Ibis1), "IBIS 1 line", h + 3);
    Check(lines.LineView(h + 4) == line1, "matrix line 1", h + 4);
    Check(lines.LineView(h + 5) == line2, "matrix line 2", h + 5);
    Check(lines.LineView(h + 8) == editor.FieldText(TEditField::Ibis2), "IBIS 2 line", h + 8);
    const THeaderKind header = HeaderKindOf(lines.LineView(h));
    Check(IsDestinationHeader(header), "header lost", h);
    Check((header == THeaderKind::DestinationNoBoarding) == editor.Flag(TFlag::NoBoarding), "header kind", h);
}

// The field a list column holds, if the editor owns it.
bool FieldOfColumn(std::size_t column, TEditField& field)
{
    switch (column) {
    case 1: field = TEditField::Code; return true;
    case 2: field = TEditField::Name; return true;
    case 3: field = TEditField::Ibis1; return true;
    case 4: field = TEditField::Matrix1; return true;
    case 5: field = TEditField::Matrix2; return true;
    case 8: field = TEditField::Ibis2; return true;
    default: return false;
    }
}

// Everything the write-back of the list row at r may have done: only that
// line changed, only in owned and unlocked columns, and after a write-back
// those columns hold the editor's state.
void CheckRowEdit(const TEntryEditor& editor, const TLineList& lines, std::vector<std::string>& before,
                  const TListColumns& selected, std::int32_t r, bool writtenBack)
{
    Check(lines.LineCount() == static_cast<std::int32_t>(before.size()), "line count changed");
    for (std::int32_t i = 0; i < lines.LineCount(); ++i) {
        if (i != r && lines.LineView(i) != before[static_cast<std::size_t>(i)])
            Fail("a line outside the edited row changed", i);
    }
    const std::string_view now = lines.LineView(r);
    std::string& was = before[static_cast<std::size_t>(r)];
    if (now != was)
        Check(editor.IsArmed(), "a row changed although the editor is not armed", r);
    was = std::string(now);

    const TEntryLocks& locks = editor.Locks();
    Check(locks.tabsRefused, "a list row takes tabs", r);
    for (int f = 0; f < kEditFieldCount; ++f)
        Check(editor.FieldText(static_cast<TEditField>(f)).find('\t') == std::string::npos, "a field holds a tab", r);
    const TListColumns columns = SplitColumns(now);
    Check(columns.size() >= selected.size(), "the row lost columns", r);
    const auto [line1, line2] = ComposeMatrixLines(editor.FieldText(TEditField::Matrix1),
                                                   editor.FieldText(TEditField::Matrix2), editor.MatrixFlags());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        TEditField field{};
        const bool owned = k == 0 ? !locks.Flag(TFlag::NoBoarding) : FieldOfColumn(k, field) && !locks.Field(field);
        if (!owned) {
            Check(k < selected.size() ? columns[k] == selected[k] : columns[k].empty(),
                  "a column the editor does not own changed", r);
            continue;
        }
        if (!writtenBack || !editor.IsArmed())
            continue;
        const std::string expected = k == 0                         ? (editor.Flag(TFlag::NoBoarding) ? "{ALLEX}" : "")
                                     : field == TEditField::Matrix1 ? line1
                                     : field == TEditField::Matrix2 ? line2
                                                                    : editor.FieldText(field);
        Check(columns[k] == expected, "a written column is not the editor's state", r);
    }
    // A column the row still lacks was left out for an empty text only.
    if (writtenBack && editor.IsArmed()) {
        for (std::size_t k = columns.size(); k <= 8; ++k) {
            TEditField field{};
            if (!FieldOfColumn(k, field) || locks.Field(field))
                continue;
            const std::string& text = field == TEditField::Matrix1   ? line1
                                      : field == TEditField::Matrix2 ? line2
                                                                     : editor.FieldText(field);
            Check(text.empty(), "a text was not written into a missing column", r);
        }
    }
}

// A writer that fails once the save has passed on `budget` bytes: it takes
// part of a chunk, as a full disk would, or runs out of memory.
TChunkWriter FailingWriter(std::size_t budget, bool outOfMemory)
{
    return [budget, outOfMemory, passed = std::size_t{0}](std::FILE* file, const char* data,
                                                          std::size_t size) mutable -> std::size_t {
        if (passed + size <= budget) {
            passed += size;
            return WriteChunkToFile(file, data, size);
        }
        if (outOfMemory)
            throw std::bad_alloc();
        return WriteChunkToFile(file, data, budget - passed);
    };
}

// The file of the refused load, under a Windows-1252 name where the file
// system takes bytes as they are: its message must come out as UTF-8.
std::filesystem::path RefusedFile()
{
#ifdef _WIN32
    return ScratchFile("refused.hof");
#else
    return ScratchFile("refused-\xFC\xDF.hof");
#endif
}

void CheckFindings(const THofWorkspace& workspace, const std::vector<std::string>& before)
{
    const std::vector<TFinding> findings = CheckFile(workspace.Document.Lines, workspace.Index);
    CheckSameLines(workspace.Document.Lines, before, "the file check changed the document");
    std::int32_t previous = 1;
    for (const TFinding& finding : findings) {
        Check(finding.line >= previous, "findings out of file order", finding.line);
        Check(finding.line <= workspace.Document.Lines.LineCount(), "a finding beyond the last line", finding.line);
        Check(finding.entry >= -1 && finding.entry < workspace.Index.Count(), "a finding about no entry", finding.line);
        Check(finding.severity == SeverityOf(finding.key), "a finding's severity is not its key's", finding.line);
        Check(!finding.message.empty() && IsUtf8(finding.message), "a finding's text is no UTF-8", finding.line);
        previous = finding.line;
    }
}

// The document must be before with the lines [first, first + count) of
// after inserted.
void CheckOnlyRangeInserted(const std::vector<std::string>& before, const std::vector<std::string>& after,
                            std::int32_t first, std::int32_t count, const char* what)
{
    Check(after.size() == before.size() + static_cast<std::size_t>(count), what, first);
    const auto at = static_cast<std::ptrdiff_t>(first);
    Check(std::equal(before.begin(), before.begin() + at, after.begin()), what, first);
    Check(std::equal(before.begin() + at, before.end(), after.begin() + at + count), what, first);
}

void CheckIndexInOrder(const THofWorkspace& workspace)
{
    const TLineList& lines = workspace.Document.Lines;
    std::int32_t previous = -1;
    for (std::int32_t k = 0; k < workspace.Index.Count(); ++k) {
        const TEntryPlace& place = workspace.Index.PlaceAt(k);
        Check(place.line > previous && place.line < lines.LineCount(), "an entry out of order after a change",
              place.line);
        previous = place.line;
        const std::string_view line = lines.LineView(place.line);
        if (place.form == TEntryForm::ListRow)
            Check(line.find('\t') != std::string_view::npos, "a listed row without a tab after a change", place.line);
        else
            Check(IsDestinationHeader(HeaderKindOf(line)), "a listed block without its header after a change",
                  place.line);
    }
}

// New, duplicate and delete among edits, undo and redo. Every insert or
// delete adds or takes away exactly one destination's lines; undoing all
// gives back the document as loaded, redoing all the edited one again.
// Returns the edited lines.
std::vector<std::string> RandomHistory(THofWorkspace& workspace, FuzzedDataProvider& script,
                                       const std::vector<std::string>& loaded)
{
    TLineList& lines = workspace.Document.Lines;
    std::int32_t selected = workspace.Editor.SelectedEntry();
    const int steps = script.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < steps; ++i) {
        const std::vector<std::string> before = Snapshot(lines);
        const int what = script.ConsumeIntegralInRange(0, 7);
        if (what <= 2) {
            // The entry the button is pressed on: the selected one, or
            // another (the operation refused leaves the selection as it is).
            std::int32_t target = selected;
            if (script.ConsumeBool() && workspace.Index.Count() > 0)
                target = script.ConsumeIntegralInRange(-1, workspace.Index.Count() - 1);
            try {
                if (what == 2) {
                    TLineRange removed = EntryExtent(lines, workspace.Index, target < 0 ? 0 : target);
                    const bool block = workspace.Index.Count() > 0 &&
                                       workspace.Index.PlaceAt(target < 0 ? 0 : target).form == TEntryForm::Block;
                    if (block && removed.End() < lines.LineCount() && lines.LineView(removed.End()).empty())
                        ++removed.count;
                    selected = workspace.Delete(target);
                    CheckOnlyRangeInserted(Snapshot(lines), before, removed.first, removed.count,
                                           "a delete took other lines than the entry's");
                } else {
                    selected = what == 0 ? workspace.NewEntry(target) : workspace.Duplicate(target);
                    TLineRange inserted = EntryExtent(lines, workspace.Index, selected);
                    if (workspace.Index.PlaceAt(selected).form == TEntryForm::Block) {
                        Check(lines.LineView(inserted.first - 1).empty(), "no empty line before a new block");
                        --inserted.first;
                        ++inserted.count;
                    }
                    CheckOnlyRangeInserted(before, Snapshot(lines), inserted.first, inserted.count,
                                           "an insert changed other lines than the new entry's");
                }
            } catch (const EEntryRefused&) {
                CheckSameLines(lines, before, "a refused operation changed the document");
            } catch (const EStringListError&) {
                // Delete with nothing selected (or an index lookup of it).
                CheckSameLines(lines, before, "a refused operation changed the document");
            }
        } else if (what == 3 && workspace.CanUndo()) {
            selected = workspace.Undo();
        } else if (what == 4 && workspace.CanRedo()) {
            selected = workspace.Redo();
        } else if (what == 5) {
            workspace.BreakTyping();
        } else if (workspace.Editor.IsArmed()) {
            RandomEdit(workspace.Editor, script);
        }
        Check(workspace.Editor.SelectedEntry() == selected, "the editor lost the selected entry");
        CheckIndexInOrder(workspace);
    }
    std::vector<std::string> edited = Snapshot(lines);
    int undone = 0;
    while (workspace.CanUndo()) {
        workspace.Undo();
        ++undone;
    }
    CheckSameLines(lines, loaded, "undoing everything did not give back the loaded document");
    for (int i = 0; i < undone; ++i)
        workspace.Redo();
    CheckSameLines(lines, edited, "redoing everything did not give back the edited document");
    CheckIndexInOrder(workspace);
    return edited;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string_view fileBytes = bytes.substr(0, nul);
    FuzzedDataProvider script(data + (nul == std::string_view::npos ? size : nul + 1),
                              nul == std::string_view::npos ? 0 : size - nul - 1);
    // The disk route syncs every file it saves, which is slow: take it for
    // one input in sixteen.
    const bool throughDisk = script.ConsumeIntegral<std::uint8_t>() % 16 == 1;
    CheckConversions(bytes);

    THofWorkspace workspace;
    TLineList& lines = workspace.Document.Lines;
    if (throughDisk) {
        const std::filesystem::path source = ScratchFile("in.hof");
        WriteRaw(source, data, fileBytes.size());
        workspace.Load(source);
        Check(workspace.LoadedFile == source, "a file without NUL was not loaded");
    } else {
        workspace.Editor.Disarm();
        lines.SetText(std::string(bytes));
        workspace.Index.Build(lines);
    }
    std::vector<std::string> before = Snapshot(lines);
    Check(before == ReferenceLines(bytes), "lines as read differ from the line rules");

    if (throughDisk && nul != std::string_view::npos) {
        // The whole input holds a NUL: loading it is refused and changes
        // nothing, and its message is UTF-8.
        const std::filesystem::path refused = RefusedFile();
        WriteRaw(refused, data, size);
        const std::filesystem::path loadedBefore = workspace.LoadedFile;
        try {
            workspace.Load(refused);
            Fail("a file with a NUL inside was loaded");
        } catch (const EFileRefused& failure) {
            Check(IsUtf8(failure.what()), "the message of a refused load is no UTF-8");
        }
        std::error_code ignored;
        std::filesystem::remove(refused, ignored);
        Check(workspace.LoadedFile == loadedBefore, "a refused load changed the loaded file");
        CheckSameLines(lines, before, "a refused load changed the document");
    }

    if (throughDisk && script.ConsumeIntegralInRange(0, 3) == 0) {
        // A read that fails after some bytes: refused with a UTF-8 message,
        // and the open document stays.
        const std::filesystem::path unreadable = ScratchFile("unreadable.hof");
        WriteRaw(unreadable, data, fileBytes.size());
        const auto budget = script.ConsumeIntegralInRange<std::size_t>(0, fileBytes.size());
        std::size_t delivered = 0;
        const TChunkReader failing = [&](char* buffer, std::size_t wanted, const TRawRead& raw) -> std::size_t {
            if (delivered >= budget)
                throw std::system_error(std::make_error_code(std::errc::io_error));
            const std::size_t got = raw(buffer, std::min(wanted, budget - delivered));
            delivered += got;
            return got;
        };
        const std::filesystem::path loadedBefore = workspace.LoadedFile;
        try {
            workspace.Load(unreadable, failing);
            Fail("a file whose read failed was loaded");
        } catch (const EFileRefused& failure) {
            Check(IsUtf8(failure.what()), "the message of an unreadable file is no UTF-8");
        }
        std::error_code ignored;
        std::filesystem::remove(unreadable, ignored);
        Check(workspace.LoadedFile == loadedBefore, "a failed read changed the loaded file");
        CheckSameLines(lines, before, "a failed read changed the document");
    }
    CheckFindings(workspace, before);

    std::int32_t previous = -1;
    for (std::int32_t k = 0; k < workspace.Index.Count(); ++k) {
        const std::int32_t h = workspace.Index.HeaderPositionAt(k);
        const TEntryPlace& place = workspace.Index.PlaceAt(k);
        Check(place.line == h && h > previous, "entries out of file order", h);
        previous = h;
        if (place.form == TEntryForm::ListRow) {
            Check(h < lines.LineCount(), "listed row out of range", h);
            Check(lines.LineView(h).find('\t') != std::string_view::npos, "listed row without a tab", h);
            const TListColumns selected = SplitColumns(lines.LineView(h));
            workspace.Editor.ListBox1Click(k);
            CheckSameLines(lines, before, "the selection wrote to the document");
            Check(workspace.Editor.IsArmed() == (place.state == TRowState::Editable), "armed state of a row", h);
            const int edits = script.ConsumeIntegralInRange(0, 3);
            for (int e = 0; e < edits; ++e) {
                RandomEdit(workspace.Editor, script);
                CheckRowEdit(workspace.Editor, lines, before, selected, h, false);
            }
            workspace.Editor.FieldClick();
            CheckRowEdit(workspace.Editor, lines, before, selected, h, true);
            continue;
        }
        Check(h >= 0 && h + 2 < lines.LineCount(), "listed header out of range", h);
        Check(IsDestinationHeader(HeaderKindOf(lines.LineView(h))), "listed line is no header", h);
        try {
            workspace.Editor.ListBox1Click(k);
        } catch (const EStringListError&) {
            // A cut-off last block cannot be selected; it stays disarmed.
            Check(h + kBlockLastOffset >= lines.LineCount(), "selection failed on a whole block", h);
            Check(!workspace.Editor.IsArmed(), "armed after a failed selection", h);
        }
        CheckSameLines(lines, before, "the selection wrote to the document");

        const int edits = script.ConsumeIntegralInRange(0, 3);
        for (int e = 0; e < edits; ++e) {
            RandomEdit(workspace.Editor, script);
            CheckBlockEdit(workspace.Editor, lines, before, h, false);
        }
        workspace.Editor.FieldClick(); // the write-back, also when nothing changed
        CheckBlockEdit(workspace.Editor, lines, before, h, true);
    }

    before = RandomHistory(workspace, script, ReferenceLines(bytes));

    // Out and in again: typed texts hold no line breaks, so every line must
    // come back as it is.
    const std::string text = lines.Text();
    std::size_t expectedSize = 0;
    for (const std::string& line : before)
        expectedSize += line.size() + 2;
    Check(text.size() == expectedSize, "written text has the wrong size");
    TLineList again;
    if (throughDisk) {
        const std::filesystem::path target = ScratchFile("out");
        Check(workspace.Save(target), "save failed");
        again.ReadFromFile(workspace.SavedFile);
        std::error_code ignored;
        std::filesystem::remove(workspace.SavedFile, ignored);
        std::filesystem::remove(ScratchFile("in.hof"), ignored);

        // Now and then a save over a file meets a failing writer: it is
        // reported as failed, and the file stays as it was.
        if (!text.empty() && script.ConsumeIntegralInRange(0, 3) == 0) {
            const auto budget = script.ConsumeIntegralInRange<std::size_t>(0, text.size() - 1);
            const std::filesystem::path kept = ScratchFile("kept.hof");
            const std::uint8_t former[] = {'f', 'o', 'r', 'm', 'e', 'r'};
            WriteRaw(kept, former, sizeof former);
            Check(!workspace.Save(ScratchFile("kept"), FailingWriter(budget, script.ConsumeBool())),
                  "a failed save was reported as a success");
            Check(ReadRaw(kept) == "former", "a failed save changed the former file");
            std::filesystem::remove(kept, ignored);
        }
    } else {
        again.SetText(text);
    }
    CheckSameLines(again, before, "lines read again differ from the lines written");
    return 0;
}
