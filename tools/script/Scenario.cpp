/*
 * Turns each line of a play script into calls on a Playground. Run reads the lines, and runLine
 * looks up the first word in a table of commands, whose lambdas take what they need from the rest
 * of the line. Commands such as include, repeat and if come back to RunFile or runLine, so they
 * can be nested. Whatever goes wrong travels up as an exception, and each Run that it passes adds
 * its file and line.
 */
#include "script/Scenario.h"

#include "engine/Json.h"
#include "engine/Maths.h"
#include "engine/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "script/Window.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace script {
namespace {

constexpr int MOST_SECONDS_TO_WAIT = 60;

/// "*" stands for anything, and "\n" for a line break.
bool matches(const std::string& text, std::string pattern) {
    // The order matters: brackets are escaped before question marks, whose own escape adds
    // brackets. "Sure? [1]*" becomes "Sure[?] [[]1]*", so only the star keeps a special meaning.
    // With FNM_NOESCAPE a backslash is an ordinary character.
    pattern = engine::ReplaceAll(engine::ReplaceAll(std::move(pattern), "\\n", "\n"), "[", "[[]");
    return fnmatch(engine::ReplaceAll(pattern, "?", "[?]").c_str(), text.c_str(), FNM_NOESCAPE) == 0;
}

void require(bool holds, const std::string& complaint) {
    if (!holds) throw Failure(complaint);
}

}  // namespace

/// The rest of a line, taken a word at a time.
class Scenario::Arguments {
public:
    // Holds only a view, so the line must outlive this object. That is why repeat and if keep
    // their inner line in a string of their own while it runs.
    explicit Arguments(std::string_view text) : text(engine::Trim(text)) {}

    // Leaves nothing behind, which also satisfies runLine's check for surplus arguments.
    std::string Rest() { return std::string(std::exchange(text, {})); }

    // Blanks after the word are trimmed too, so any run of them separates two words. A text with
    // spaces in it can only be taken by Rest.
    std::string Word() {
        require(!text.empty(), "The command needs more arguments");
        std::string word(text.substr(0, text.find_first_of(" \t")));
        text = engine::Trim(text.substr(word.size()));
        return word;
    }

    double Number() {
        const std::string word = Word();
        const char* end = word.data() + word.size();
        double number = 0;
        // from_chars does not accept a leading plus, so it is stepped over.
        const auto parsed = std::from_chars(word.data() + word.starts_with('+'), end, number);
        // The whole word must be used up, so "5s" is refused. The bound also turns away "inf" and
        // "nan", which from_chars accepts.
        require(parsed.ec == std::errc() && parsed.ptr == end && std::abs(number) < 1e11, "Not a number: " + word);
        return number;
    }

    double Seconds() {
        const double seconds = Number();
        require(seconds >= 0, "Time cannot run backwards");
        return seconds;
    }

    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that.
    engine::Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

    /// True for the first of two words.
    bool Either(const std::string& first, const std::string& second) {
        const std::string word = Word();
        require(word == first || word == second, fmt::format("Expected {} or {}, found {}", first, second, word));
        return word == first;
    }

private:
    std::string_view text;
};

// The table is built on first use. Its lambdas capture nothing, as they must to become plain
// function pointers. Where a command takes several arguments, the earlier ones go into locals
// first, because the order in which a call evaluates its arguments is not fixed.
const std::map<std::string_view, Scenario::Command>& Scenario::commands() {
    using S = Scenario;
    using A = Arguments;
    // clang-format off
    static const std::map<std::string_view, Command> COMMANDS{
        {"tap", [](S& s, A& a) { s.play.Tap(a.Word()); }},
        {"hold", [](S& s, A& a) { const auto path = a.Word(); s.play.Hold(path, a.Seconds()); }},
        {"type", [](S& s, A& a) { const auto path = a.Word(); s.play.Type(path, s.recall(a.Rest())); }},
        {"slide", [](S& s, A& a) { const auto path = a.Word(); s.play.Slide(path, static_cast<float>(a.Number())); }},
        {"swipe", [](S& s, A& a) { const auto from = a.Point(); s.play.Swipe(from, a.Point()); }},
        {"reveal", [](S& s, A& a) { engine::ScrollIntoView(s.play.Shown(a.Word())); }},
        {"key", [](S& s, A& a) { s.play.PressKey(a.Either("back", "return") ? engine::Key::Back : engine::Key::Return); }},

        {"wait", [](S& s, A& a) { s.play.Wait(a.Seconds()); }},
        {"wait-for", [](S& s, A& a) { s.waitFor(a); }},
        {"skip", [](S& s, A& a) { s.play.Skip(a.Seconds()); }},
        {"away", [](S& s, A& a) { s.play.Away(a.Seconds()); }},
        {"clock", [](S& s, A& a) { s.play.CurrentDevice().clock.error += engine::FromSeconds(a.Number()); }},
        {"date", [](S& s, A& a) {
            // Takes the rest of the line, as a date and its time are two words.
            const auto date = wire::ParseDateTime(a.Rest());
            require(date.has_value(), "Expected a date like 2026-12-24 18:00:00");
            // Moves the true clock by the difference from now.
            s.play.Clock().Advance(*date - s.play.Clock().Now());
        }},

        {"offline", [](S& s, A& a) { s.play.CurrentDevice().cable.pluggedIn = !a.Either("on", "off"); }},
        {"server", [](S& s, A& a) {
            const auto change = a.Rest();
            // Any text other than these two words goes whole to the server's Override.
            if (change != "down" && change != "up") return s.play.Server().Override(change);
            s.play.Wire().serverIsDown = change == "down";
        }},
        {"amend-reply", [](S& s, A& a) { const auto path = a.Word(); s.play.Wire().Amend(path, engine::ParseJson(a.Rest())); }},
        {"drop-reply", [](S& s, A& a) { s.play.Wire().Drop(a.Word()); }},
        {"hold-replies", [](S& s, A& a) { s.play.Wire().Hold(a.Word()); }},
        {"release-replies", [](S& s, A&) { s.play.Wire().Release(); }},
        {"expect-posted", [](S& s, A& a) {
            const auto path = a.Word();
            const auto value = s.play.Wire().LastField(path, a.Word());
            require(matches(value, a.Rest()), "Found " + value.substr(0, 200));
        }},

        {"launch", [](S& s, A&) { s.play.Launch(); }},
        {"restart", [](S& s, A&) { s.play.Restart(); }},
        {"quit", [](S& s, A&) { s.play.Quit(); }},
        {"kill", [](S& s, A&) { s.play.Kill(); }},
        {"device", [](S& s, A& a) { s.play.UseDevice(a.Word()); }},

        {"tree", [](S& s, A& a) { s.output << s.play.Tree(a.Rest()); }},
        {"expect", [](S& s, A& a) { s.expect(a, true); }},
        {"expect-not", [](S& s, A& a) { s.expect(a, false); }},
        {"remember", [](S& s, A& a) { const auto name = a.Word(); s.remembered[name] = s.play.TextOf(a.Word()); }},
        {"expect-log", [](S& s, A& a) {
            const auto piece = a.Rest();
            require(s.play.CurrentDevice().log.Count(piece) > 0, "The log has no line with: " + piece);
        }},

        {"pref", [](S& s, A& a) { const auto key = a.Word(); s.output << s.preference(key, a.Rest()) << '\n'; }},
        {"expect-pref", [](S& s, A& a) {
            const auto key = a.Word();
            const auto pointer = a.Word();
            // A word cannot be empty, so "." stands for the whole value, which preference() knows
            // as an empty pointer.
            const auto value = s.preference(key, pointer == "." ? "" : pointer);
            require(matches(value, a.Rest()), "Found " + value.substr(0, 200));
        }},
        {"set-pref", [](S& s, A& a) {
            const auto key = a.Word();
            // The file is read now and its text captured, since the edit may be applied again
            // later, when the current folder may be another.
            s.play.EditPreferences([key, text = s.readFile(a.Rest())](auto& prefs) { prefs.SetString(key, text); });
        }},
        {"patch-pref", [](S& s, A& a) { s.patchPreference(a); }},

        {"shot", [](S& s, A& a) { const auto file = a.Word(); s.play.Game(); s.window().SaveShot(file); }},
        {"resize", [](S& s, A& a) {
            const auto size = a.Point();
            s.window().Resize(engine::Saturate<int>(size.x), engine::Saturate<int>(size.y));
        }},

        {"include", [](S& s, A& a) { s.RunFile(s.folder / a.Rest()); }},
        {"repeat", [](S& s, A& a) {
            // A fraction rounds up: 2.5 runs the line three times. Zero or less runs it not at
            // all.
            const double times = a.Number();
            const auto line = a.Rest();
            for (int done = 0; done < times; ++done) s.runLine(line);
        }},
        {"if", [](S& s, A& a) {
            const bool shown = s.play.IsShown(a.Word());
            // The rest is taken even when the line will not run, or runLine would complain of too
            // many arguments.
            if (const auto line = a.Rest(); shown) s.runLine(line);
        }},
        {"unless", [](S& s, A& a) {
            const bool shown = s.play.IsShown(a.Word());
            if (const auto line = a.Rest(); !shown) s.runLine(line);
        }},
    };
    // clang-format on
    return COMMANDS;
}

void Scenario::Run(std::istream& lines, const std::filesystem::path& file) {
    // Names in this script are looked up beside it. An included script changes the folder for its
    // own lines, and the end of its Run puts the outer one back.
    const std::filesystem::path outerFolder = std::exchange(folder, file.parent_path());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::string_view command = engine::Trim(line);
        // Blank lines and remarks are skipped but still counted, so the number matches the file.
        if (command.empty() || command.starts_with('#')) continue;
        try {
            runLine(command);
        } catch (const std::exception& error) {
            // For an included file this happens once per level: the outer message quotes the
            // include command and carries the inner message, with its own file and line, below it.
            throw Failure(fmt::format("{}, line {}: {}\n    {}", file.string(), number, command, error.what()));
        }
    }
    folder = outerFolder;
}

void Scenario::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // Opening a directory as a stream can succeed on POSIX systems, so that is checked apart.
    require(lines && !std::filesystem::is_directory(file), "Cannot read " + file.string());
    Run(lines, file);
}

void Scenario::runLine(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = commands().find(name);
    require(command != commands().end(), "Unknown command: " + name);
    command->second(*this, arguments);
    // Checked only after the command has run, since each command decides for itself how much of
    // the line it takes. Its effects have happened by then.
    require(arguments.Rest().empty(), "The command has too many arguments");
    // With a window, the views are checked after every command, including each line run by repeat,
    // if or unless.
    if (play.GetWindow() && play.CurrentDevice().IsRunning()) window().CheckViews();
}

std::string Scenario::recall(std::string text) const {
    // Names are replaced in alphabetical order, so a remembered text that itself contains a later
    // name in braces has that replaced as well. Unknown names stay as they are.
    for (const auto& [name, value] : remembered) text = engine::ReplaceAll(text, "{" + name + "}", value);
    return text;
}

void Scenario::expect(Arguments& arguments, bool wanted) {
    const std::string path = arguments.Word();
    const std::string pattern = arguments.Rest();
    // Without a pattern, expect-not asks for the widget to be absent. With one, the widget must be
    // on screen and its text must differ, as Shown throws for a missing widget either way.
    if (pattern.empty() && !wanted) return require(!play.IsShown(path), path + " is shown");

    const engine::Node& node = play.Shown(path);
    if (pattern.empty()) return;
    // Compared with the node's state and not its caption, so this pattern never reaches matches().
    if (pattern == "[off]") return require((node.State() == "off") == wanted, wanted ? "It is on" : "It is off");
    require(matches(node.Caption(), recall(pattern)) == wanted, "Found \"" + node.Caption() + "\"");
}

void Scenario::waitFor(Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string pattern = arguments.Rest();
    // As a player would see it: a frame that has not settled is not drawn.
    const auto isThere = [&] {
        // The order protects TextOf, which throws while the widget is not on screen.
        return play.IsShown(path) && play.Game().IsSettled() &&
               (pattern.empty() || matches(play.TextOf(path), pattern));
    };
    for (int frame = 0; !isThere(); ++frame) {
        // The limit counts frames of the game, not real seconds. The condition is tested before
        // the first frame, so nothing is played if it already holds, and once more after the last.
        require(frame < MOST_SECONDS_TO_WAIT * engine::App::FRAMES_PER_SECOND, "It did not come within a minute");
        play.Wait(0);
    }
}

void Scenario::patchPreference(Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string pointer = arguments.Word();
    // Parsed here and not in the edit, so that bad JSON fails before any preference is touched.
    const engine::Json value = engine::ParseJson(arguments.Rest());
    // Captures copies, because the edit can outlive this call and run a second time.
    play.EditPreferences([=](engine::Preferences& preferences) {
        if (pointer == ".") {
            // With "." the whole preference is replaced: 5 is stored as a long, while "abc" or 0.5
            // is stored as text.
            if (value.is_number_integer()) return preferences.SetLong(key, value);
            return preferences.SetString(key, engine::AsText(value));
        }
        engine::Json document = engine::ParseJson(preferences.GetString(key));
        // at() throws for a place that does not exist, so a patch can replace a value but not add
        // a member.
        document.at(engine::Json::json_pointer(pointer)) = value;
        preferences.SetString(key, engine::WriteJson(document));
    });
}

std::string Scenario::preference(const std::string& key, const std::string& pointer) {
    const engine::PreferenceValues& values = play.CurrentDevice().Installed().preferences.All();
    const auto found = values.find(key);
    // A text and not an exception, so that expect-pref can check for a preference's absence.
    if (found == values.end()) return "(none)";
    std::string text = std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
    // With a pointer, the preference must hold JSON, and the place must exist in it.
    return pointer.empty() ? text : engine::AsText(engine::ParseJson(text).at(engine::Json::json_pointer(pointer)));
}

std::string Scenario::readFile(const std::string& name) const {
    // A file beside the script wins over one of the same name in the working directory.
    std::ifstream file(std::filesystem::exists(folder / name) ? folder / name : std::filesystem::path(name));
    require(file.is_open(), "Cannot read " + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Window& Scenario::window() {
    require(play.GetWindow() != nullptr, "This command needs --window");
    return *play.GetWindow();
}

}  // namespace script
