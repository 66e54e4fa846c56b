// Where the program's other windows open, worked out on numbers: beside the
// main window where the screen has room, else over it, never past the free
// area's edges.
#include <gtest/gtest.h>

#include "gui/placement.h"

namespace {

TEST(PolozajUzProzor, BesideTheMainWindowWhereThereIsRoomElseOnTheArea)
{
    const QRect ekran1366(0, 0, 1366, 728);
    const QRect ekran1280(0, 0, 1280, 770);
    const QRect desni(1920, 0, 1280, 1024);  // a second screen right of the first
    const struct {
        const char* Naziv;
        QRect Podrucje, Glavni;
        QSize Velicina;
        QRect Ocekivano;
    } slucajevi[] = {
        {"room on the right", QRect(0, 0, 1920, 1040), QRect(100, 50, 1010, 650), QSize(420, 300),
         QRect(1118, 50, 420, 300)},
        {"left when the right is full", ekran1366, QRect(600, 40, 700, 600), QSize(420, 300), QRect(172, 40, 420, 300)},
        {"neither: at the right edge, over the main window", ekran1366, QRect(178, 0, 1010, 700), QSize(420, 300),
         QRect(946, 0, 420, 300)},
        {"the list shown on a 1280 screen", ekran1280, QRect(0, 0, 1280, 770), QSize(436, 318),
         QRect(844, 0, 436, 318)},
        {"the main window low: moved up", ekran1366, QRect(0, 600, 700, 120), QSize(420, 300),
         QRect(708, 428, 420, 300)},
        {"larger than the area: shrunk to it", QRect(0, 0, 683, 364), QRect(0, 0, 683, 364), QSize(800, 400),
         QRect(0, 0, 683, 364)},
        {"on the main window's screen, not the first", desni, QRect(2000, 100, 1010, 650), QSize(420, 300),
         QRect(2780, 100, 420, 300)},
        {"exactly fits on the right", QRect(0, 0, 1440, 900), QRect(0, 0, 1012, 600), QSize(420, 300),
         QRect(1020, 0, 420, 300)},
    };
    for (const auto& c : slucajevi) {
        const QRect r = PolozajUzProzor(c.Podrucje, c.Glavni, c.Velicina);
        EXPECT_EQ(r, c.Ocekivano) << c.Naziv << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(c.Podrucje.contains(r)) << c.Naziv;
    }
}

TEST(NaPodrucju, MovesAsLittleAsItMustAndShrinksOnlyWhatIsTooLarge)
{
    const QRect ekran(0, 0, 1366, 768);
    const struct {
        QRect Okvir, Ocekivano;
    } slucajevi[] = {
        {QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {QRect(1373, 80, 420, 300), QRect(946, 80, 420, 300)},
        {QRect(-50, -20, 400, 300), QRect(0, 0, 400, 300)},
        {QRect(1000, 600, 400, 300), QRect(966, 468, 400, 300)},
        {QRect(10, 10, 2000, 300), QRect(0, 10, 1366, 300)},
        {QRect(10, 10, 300, 900), QRect(10, 0, 300, 768)},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(NaPodrucju(ekran, c.Okvir), c.Ocekivano) << c.Okvir.x() << "," << c.Okvir.y();
}

}  // namespace
