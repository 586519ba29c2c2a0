/*
 * Reads the options, builds the driver and serves requests until input ends or the game quits. A
 * standard exception that gets this far ends the process with code 1.
 */
#include "driver/Driver.h"

#include <csignal>
#include <iostream>

int main(int p_argc, char** p_argv)
{
    using namespace tg;
    Driver::Options own;
    const GameOptions::Extra extras[] = {
        {"--pace", "Follow the real clock at this many game seconds a second, also between requests", &own.pace},
        {"--max-speed", "Without --pace, run no more than this many game seconds a second", &own.maxSpeed},
        {"--sound", "Mix the sound into memory, for the request \"listen\"", &own.sound}};
    const auto options = GameOptions::Parse(p_argc, p_argv, "tollgard-driver", extras);
    if (const int* exitCode = std::get_if<int>(&options))
        return *exitCode;

    // A reader that closes the output would otherwise end the process by signal; now the write
    // fails instead.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        Driver(std::get<GameOptions>(options), own).Serve();
        return 0;
    }
    catch (const std::exception& exception)
    {
        std::cerr << "tollgard-driver: " << exception.what() << '\n';
        return 1;
    }
}
