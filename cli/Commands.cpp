/*
 * Registers solvo-cli's commands on the parser from a fixed table pairing each name with the
 * function that adds it; a first argument naming one adds just that command, otherwise all are
 * added in table order.
 */
#include "Commands.h"

#include "BufferCommand.h"
#include "ConvertCommand.h"
#include "DbCommand.h"
#include "FormulaCommand.h"
#include "MixCommand.h"
#include "RecipeCommand.h"
#include "ShowCommand.h"
#include "WriteCommand.h"

#include <array>

namespace solvo {

namespace {

struct Command {
    std::string_view name;
    // Receives the root parser and the context that every command shares.
    void (*add)(CLI::App&, CliContext&);
};

// In the order the root's help lists them.
constexpr std::array kCommands = {
    Command{"formula", AddFormulaCommand}, Command{"convert", AddConvertCommand},
    Command{"mix", AddMixCommand},         Command{"recipe", AddRecipeCommand},
    Command{"show", AddShowCommand},       Command{"write", AddWriteCommand},
    Command{"db", AddDbCommand},           Command{"buffer", AddBufferCommand},
};

} // namespace

void AddCommands(CLI::App& cli, CliContext& context, std::string_view firstArgument)
{
    for (const Command& command : kCommands) {
        // An empty first argument never matches, since every name in the table is non-empty.
        if (command.name == firstArgument) {
            command.add(cli, context);
            return;
        }
    }
    // No name matched, so each command is added in the order the help lists them.
    for (const Command& command : kCommands)
        command.add(cli, context);
}

} // namespace solvo
