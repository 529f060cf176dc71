#include "CliRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace solvo::test {
namespace {

// solvo-cli builds only the command its first argument names. Every command
// must still be reached by its name, and whatever the root answers itself
// must still list every command.

const std::vector<std::string> kCommands = {"formula", "convert", "mix", "recipe",
                                            "show",    "write",   "db",  "buffer"};

// The names under "Subcommands:" in a help text, in their order.
std::vector<std::string> ListedCommands(const std::string& help)
{
    std::istringstream lines(help.substr(help.find("\nSubcommands:\n") + 1));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> names;
    while (std::getline(lines, line) && !line.empty())
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

TEST(CommandChoice, EveryCommandIsReachedByItsName)
{
    const CliResult help = RunCli({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    ASSERT_EQ(ListedCommands(help.out), kCommands);
    for (const std::string& name : kCommands) {
        SCOPED_TRACE(name);
        const CliResult result = RunCli({name, "--help"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("\nUsage: solvo-cli " + name + " [OPTIONS]"), std::string::npos)
            << result.out;
    }
}

TEST(CommandChoice, TheRootsOwnAnswersListEveryCommand)
{
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
    } cases[] = {
        {{}, 1},
        {{"-h"}, 0},
        {{"bogus"}, 1},
        {{"Formula", "H2O"}, 1},
        {{"form", "H2O"}, 1},
        {{"--", "formula", "H2O"}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.arguments));
        const CliResult result = RunCli(each.arguments);
        EXPECT_EQ(result.exitCode, each.exitCode);
        const std::string& help = each.exitCode == 0 ? result.out : result.err;
        EXPECT_NE(help.find("\nUsage: solvo-cli [OPTIONS] SUBCOMMAND\n"), std::string::npos) << help;
        EXPECT_EQ(ListedCommands(help), kCommands);
    }
}

// After the command, another command's name or the root's own option is an
// argument of the command, as when every command was there.
TEST(CommandChoice, WhatFollowsTheCommandIsTheCommands)
{
    const CliResult formulas = RunCli({"formula", "H2O", "convert"});
    EXPECT_EQ(formulas.exitCode, 0) << formulas.err;
    EXPECT_TRUE(formulas.out.starts_with("H2O\n")) << formulas.out;
    EXPECT_NE(formulas.out.find("\n\nconvert\n"), std::string::npos) << formulas.out;

    const CliResult version = RunCli({"formula", "H2O", "--version"});
    EXPECT_EQ(version.exitCode, 1);
    EXPECT_TRUE(version.out.empty());
    EXPECT_TRUE(version.err.starts_with("solvo-cli: The following argument was not expected: "
                                        "--version\n\nParse chemical formulas"))
        << version.err;
}

} // namespace
} // namespace solvo::test
