#pragma once
// A document, its index and an entry editor with a view that records what
// the editor tells it.

#include "hof/EntryEditor.h"

#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {

using Lines = std::vector<std::string>;

// A destination block of nine lines; offsets 6 and 7 hold "six" and "seven".
inline Lines Block(const std::string& header, const std::string& code, const std::string& name,
                   const std::string& ibis1, const std::string& matrix1, const std::string& matrix2,
                   const std::string& ibis2)
{
    return {header, code, name, ibis1, matrix1, matrix2, "six", "seven", ibis2};
}

using testing::Concat;

class RecordingView : public TEntryEditorView {
public:
    // When set, each write-back records the text of this line at that moment.
    const TLineList* Watched = nullptr;
    std::int32_t WatchedLine = -1;

    std::vector<std::string> Events;
    int WriteBacks = 0;

    void FieldChanged(TEditField field, const std::string& text) override
    {
        static const char* const names[] = {"Name", "Code", "Ibis1", "Ibis2", "Matrix1", "Matrix2"};
        Events.push_back(std::string("field ") + names[static_cast<int>(field)] + "=" + text);
    }
    void FlagChanged(TFlag flag, bool value) override
    {
        static const char* const names[] = {"NoBoarding", "Bold1", "Bold2", "Inverted", "Tram", "Airport", "Coffee"};
        Events.push_back(std::string("flag ") + names[static_cast<int>(flag)] + (value ? "=1" : "=0"));
    }
    void ConflictChanged(std::int32_t line) override { Events.push_back("conflict " + std::to_string(line)); }
    void WrittenBack() override
    {
        ++WriteBacks;
        Events.push_back(Watched ? "written " + Watched->LineAt(WatchedLine) : "written");
    }
    void Reset()
    {
        Events.clear();
        WriteBacks = 0;
    }
};

class EditorTest : public ::testing::Test {
protected:
    EditorTest() { editor.SetView(&view); }

    void Open(const Lines& file)
    {
        document.Lines.RemoveAll();
        for (const std::string& line : file)
            document.Lines.Append(line);
        index.Build(document.Lines);
    }
    Lines DocumentLines() const { return LinesOf(document.Lines); }

    THofDocument document;
    THofIndex index;
    TEntryEditor editor{document, index};
    RecordingView view;
};

} // namespace velmora::testing
