#pragma once

#include "script/Playground.h"

#include <iosfwd>

namespace script {

/// Runs play scripts, one command to a line. docs/scenarios.md describes the commands.
class Scenario {
public:
    Scenario(Playground& playground, std::ostream& output) : play(playground), output(output) {}

    /// A failure is thrown with the file's name and the line's number. Files that the script names
    /// are looked for beside `file`.
    void Run(std::istream& lines, const std::filesystem::path& file);
    void RunFile(const std::filesystem::path& file);

private:
    class Arguments;
    using Command = void (*)(Scenario&, Arguments&);

    static const std::map<std::string_view, Command>& commands();
    void runLine(std::string_view line);
    /// Puts the remembered texts in place of their "{NAME}".
    std::string recall(std::string text) const;
    void expect(Arguments& arguments, bool wanted);
    void waitFor(Arguments& arguments);
    void patchPreference(Arguments& arguments);
    std::string preference(const std::string& key, const std::string& pointer);
    std::string readFile(const std::string& name) const;
    Window& window();

    Playground& play;
    std::ostream& output;
    std::filesystem::path folder;
    std::map<std::string, std::string> remembered;
};

}  // namespace script
