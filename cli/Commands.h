#pragma once

#include <CLI/CLI.hpp>

#include <string_view>

namespace solvo {

class CliContext;

/// Adds solvo-cli's commands to cli: only the one named by firstArgument,
/// the first argument after the program's name, when it names one, else
/// every command. The root takes exactly one command, and takes the first
/// argument as that command when it names one, so no other command could
/// play a part: the parse, the errors, the help and the hints are the same
/// as with every command there, while a short run is spared building
/// options it never reads. The root's own help (no command, an unknown one,
/// --help, --version) gets every command.
void AddCommands(CLI::App& cli, CliContext& context, std::string_view firstArgument);

} // namespace solvo
