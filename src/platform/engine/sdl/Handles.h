/*
 * Gives objects from SDL's C interface one owner each, which frees them when it goes.
 */
#pragma once

#include <SDL.h>
#include <memory>

namespace tg::sdl
{

template <auto Free> struct Deleter
{
    void operator()(auto* p_object) const { Free(p_object); }
};

template <class T, auto Free> using Handle = std::unique_ptr<T, Deleter<Free>>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

} // namespace tg::sdl
