// duplora-save: the save inspector.
//
//   duplora-save export --data-dir DIR --assets DIR -o FILE
//   duplora-save show FILE

#include "SaveFileCommands.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

// Subcommand options fill local strings that are read only after parsing, and the chosen command's
// own result becomes the exit code.
int main(int argc, char** argv) {
    CLI::App app{"Writes and shows the saved-game bytes of a player's progress"};
    // Exactly one subcommand must be given, which is why the code after parsing need test only for
    // export.
    app.require_subcommand(1);

    std::string dataDirectory;
    std::string assetsDirectory;
    std::string outputFile;
    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write the progress record of a data folder's preferences as saved-game bytes");
    exportCommand->add_option("--data-dir", dataDirectory, "The game's data folder (holding prefs.json)")
        ->required();
    exportCommand->add_option("--assets", assetsDirectory, "The content pack (holding Data/PuzzleDataBase)")
        ->required();
    exportCommand->add_option("-o", outputFile, "The file to write")->required();

    std::string savedFile;
    CLI::App* showCommand =
        app.add_subcommand("show", "Print the five members of a saved progress record as JSON");
    showCommand->add_option("file", savedFile, "The saved-game bytes")->required();

    try {
        // CallForHelp derives from ParseError, so it has to be caught first, or asking for help
        // would return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // This call prints the message; its own code is dropped so that a wrong command line gives
        // 2, like other refused input.
        app.exit(error);
        return SaveFileCommands::EXIT_BAD_INPUT;
    }
    if (*exportCommand) {
        return SaveFileCommands::Export(dataDirectory, assetsDirectory, outputFile, std::cerr);
    }
    return SaveFileCommands::Show(savedFile, std::cout, std::cerr);
}
