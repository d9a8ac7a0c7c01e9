#pragma once

#include <array>
#include <cstdint>

// Shared state of the whole run. The windows read and assign its fields directly.
namespace Module1 {

// +1 stands for player 1 ("X"), -1 for player 2 ("O"), 0 for an empty cell or nobody.
struct Spielstandsatz {
    std::int16_t AmZug = 0;
    std::int16_t Zaehler = 0;
    std::int16_t Siege1 = 0;
    std::int16_t Siege2 = 0;
    std::array<std::int16_t, 9> Felder{};
};

// The cell names in the order of Felder: down the left, middle, then right column.
inline constexpr std::array<const char*, 9> Zellennamen = {
    "A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};

inline Spielstandsatz Spielstand;

// Prepares a new game; the tallies run on.
void Zuruecksetzen();

// Entry point of the program: shows the main window and returns.
void Main();

} // namespace Module1
