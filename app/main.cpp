// Program entry: the self-test and the headless commands run without any
// window; with no arguments the program prints its usage for now.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "core/platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char** argv) {
    vellumark::platform::make_dpi_aware();
    vellumark::platform::set_program_dir(vellumark::platform::executable_dir(argc > 0 ? argv[0] : nullptr));
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    if (vellumark::cli::is_cli(args)) return vellumark::cli::run(args, std::cout, std::cerr);
    std::cout << vellumark::cli::usage();
    return args.empty() ? 0 : 2;
}
