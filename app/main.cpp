/*
 * Without parsed options the process returns exitCode, initially EXIT_OK; otherwise it returns
 * Bootstrap::Run's result.
 */
#include "AppOptions.hpp"
#include "Bootstrap.hpp"

int main(int argc, char** argv) {
    int exitCode = app::AppOptions::EXIT_OK;
    const std::optional<app::AppOptions> options = app::AppOptions::Parse(argc, argv, exitCode);
    return options ? app::Bootstrap::Run(*options) : exitCode;
}
