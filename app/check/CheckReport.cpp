/*
 * Builds the text for findings: a plain line or a JSON object for each, and a closing line with
 * the counts. The functions only return strings; the caller writes them and adds the array's
 * brackets and commas. FindingJson sends the file name, key, message and suggestion through
 * JsonString, while the severity is one of two fixed words.
 */
#include "CheckReport.h"

#include "hof/GermanTexts.h"

#include <cstdio>

namespace velmora {

std::string FindingLine(std::string_view file, const TFinding& finding)
{
    std::string line(file);
    // A finding about the whole file (against a map) stands on no line.
    if (finding.line > 0) {
        line += ':';
        line += std::to_string(finding.line);
    }
    line += ": ";
    line += SeverityLabel(finding.severity);
    line += ": ";
    line += finding.message;
    line += " [";
    line += KeyName(finding.key);
    line += "]\n";
    return line;
}

std::string JsonString(std::string_view utf8)
{
    std::string text = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            // The cast keeps bytes from 0x80 up, the parts of longer UTF-8 characters, from
            // counting as negative and being escaped; they pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text += escaped;
            } else {
                text += c;
            }
        }
    }
    text += '"';
    return text;
}

std::string FindingJson(std::string_view file, const TFinding& finding)
{
    // An empty suggestion leaves the member out altogether.
    return "{\"file\": " + JsonString(file) + ", \"line\": " + std::to_string(finding.line) +
           ", \"severity\": " + (finding.severity == TSeverity::Error ? "\"error\"" : "\"note\"") +
           ", \"key\": " + JsonString(KeyName(finding.key)) + ", \"message\": " + JsonString(finding.message) +
           (finding.suggestion.empty() ? std::string() : ", \"suggestion\": " + JsonString(finding.suggestion)) + "}";
}

std::string ClosingLine(std::size_t checked, std::size_t unreadable, const TFindingCounts& counts)
{
    return texts::FilesChecked(checked, unreadable, counts.errors, counts.notes) + "\n";
}

} // namespace velmora
