/*
 * Parses the command line and runs the game until the player quits, answering the parser's own
 * exit code, 0 after a normal end, or 1 after an exception.
 */
#include "app/GameApp.h"

#include <csignal>
#include <iostream>

int main(int p_argc, char** p_argv)
{
    const auto options = tg::GameOptions::Parse(p_argc, p_argv, "tollgard");
    if (const int* exitCode = std::get_if<int>(&options))
        return *exitCode;

    // A peer that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        tg::GameApp(std::get<tg::GameOptions>(options)).Run();
        return 0;
    }
    catch (const std::exception& exception)
    {
        std::cerr << "tollgard: " << exception.what() << '\n';
        return 1;
    }
}
