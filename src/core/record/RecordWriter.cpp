/*
 * Turns the record into one JSON string. ToJsonStr stamps the save time and version into the
 * record, then the Writer overloads recurse by type through fields, maps and lists, appending to a
 * single text. Each element and member leaves a comma behind it, and close takes the last one
 * away.
 */
#include "core/record/RecordFields.h"
#include "engine/Json.h"
#include "engine/Maths.h"
#include "engine/io/Settings.h"

#include <charconv>
#include <ranges>

namespace game {
namespace {

/// Writes straight into the text, with no document in between: the game saves on every purchase.
class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(const std::string& value) { text += engine::WriteJson(value); }
    void Write(std::integral auto value) { appendDigits(value); }

    /// JSON has no infinity, and a save that held one could never be read again.
    template <std::floating_point Number>
    void Write(Number value) {
        // The text already holds earlier numbers, so the search must begin where this one does. 5
        // becomes 5.0, 2.5 stays, and 1e+30 becomes 1E+30.
        const std::size_t start = text.size();
        appendDigits(engine::Finite(value));
        const std::size_t mark = text.find_first_of(".e", start);
        if (mark == std::string::npos) {
            text += ".0";
        } else if (const std::size_t exponent = text.find('e', mark); exponent != std::string::npos) {
            text[exponent] = 'E';
        }
    }

    template <class Value>
    void Write(const std::optional<Value>& value) {
        if (value) {
            Write(*value);
        } else {
            text += "null";
        }
    }

    template <std::ranges::range Items>
    void Write(const Items& items) {
        text += '[';
        for (const auto& item : items) {
            Write(item);
            text += ',';
        }
        close(']');
    }

    template <class Value>
    void Write(const OrderedMap<Value>& map) {
        text += '{';
        for (const auto& [key, value] : map) {
            Write(key);
            writeMemberValue(value);
        }
        close('}');
    }

    template <record::HasFields Record>
    void Write(const Record& fields) {
        text += '{';
        record::ForEachField(fields, [this](std::string_view key, const auto& value) {
            // Field keys are C++ identifiers and need no escaping, whereas map keys go through
            // Write.
            text.append(1, '"').append(key).append(1, '"');
            writeMemberValue(value);
        });
        close('}');
    }

private:
    void appendDigits(auto number) {
        // The shortest form of a double takes at most 24 characters and a 64-bit integer 20, so
        // the result always fits.
        char digits[32];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    }

    void writeMemberValue(const auto& value) {
        text += ':';
        Write(value);
        text += ',';
    }

    void close(char bracket) {
        // In an empty list or object the last character is the opening bracket, which stays.
        if (text.back() == ',') text.pop_back();
        text += bracket;
    }
};

}  // namespace

// Changes the record as well as writing it: lastSaveTs moves with each call, and the reader later
// measures cycle ends against it.
std::string ProgressDataHandler::ToJsonStr() {
    lastSaveTs = engine::Now();
    Version = engine::Setting("version");
    Writer writer;
    writer.Write(*this);
    // A member is not moved implicitly on return, so without the move the whole text would be
    // copied.
    return std::move(writer.text);
}

}  // namespace game
