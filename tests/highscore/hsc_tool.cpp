// Loads the table from the file beside this executable over the defaults, optionally
// enters "name score" at place 1, saves it back and prints every place: what the start
// window does, in a program that the location test can copy and start anywhere.
#include <cstdio>

#include "highscore/WHighScore.h"

int main(int argc, char** argv) {
    WHighScore table;
    table.SetDefaults();
    table.LoadFromFile();
    if (argc == 3) {
        table.InsertScore(1, argv[2]);
        table.InsertName(1, argv[1]);
    }
    table.SaveToFile();
    for (int p = 1; p <= WHighScore::kPlaces; ++p) {
        std::printf("%s\t%s\n", table.GetNameLine(p).GetText(), table.GetScoreText(p).GetText());
    }
    return 0;
}
