#pragma once

namespace tg
{

class LoadingController;

/// The services that last for the whole run, as this game sets them up and ties them to one another.
namespace GameServices
{

/// What must be there before any service: the languages, the shipped computer names and the toasts of a match.
void Prepare();
void GiveTemplatesTo(LoadingController& p_loading);
/// In place of the start-up screen: makes them all at once, and loads the rules and every picture.
void StartAtOnce();

} // namespace GameServices
} // namespace tg
