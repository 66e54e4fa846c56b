// JSON form of one position: inputs, results, options, checks and display.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/window.h"

nlohmann::json JsonRezultat(const TRezultat& R);
nlohmann::json JsonPosmik(const TPosmik& P);
nlohmann::json JsonOpcija(const TArmOpcija& O);
// null without a computed resistance (no chosen layout).
nlohmann::json JsonNosivost(const TNosivost& N);
nlohmann::json JsonPozicija(const TProzor& P, const std::vector<std::string>& Poruke);
