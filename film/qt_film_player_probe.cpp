/*
 * Answers the probe from the existing player's IsAvailable, without creating a second player.
 */
#include "film/qt_film_player_probe.h"

#include "film/qt_film_player.h"

namespace lumora {

bool QtFilmPlayerProbe::CanCreatePlayer() { return player_.IsAvailable(); }

}  // namespace lumora
