// JSON form of one position: inputs, results, options, checks and display.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/window.h"

// The texts "Opis" and "Napomena" are rendered with the laws L and the
// decimal separator Znak.
nlohmann::json JsonRezultat(const TRezultat& R, const TPropisi& L, char Znak);
nlohmann::json JsonPosmik(const TPosmik& P, char Znak);
nlohmann::json JsonOpcija(const TArmOpcija& O);
// null without a computed resistance (no chosen layout).
nlohmann::json JsonNosivost(const TNosivost& N);
// The resistance of one of several combinations: JsonNosivost without the
// diagram, which is the section's and stands once at the top level.
nlohmann::json JsonNosivostKombinacije(const TNosivost& N);
nlohmann::json JsonPozicija(const TProzor& P, const std::vector<std::string>& Poruke);
