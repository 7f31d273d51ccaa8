#pragma once
// The messages of the program that the tests expect, letter for letter.
#include <QString>

// The wizard's three input messages.
inline const QString kMissing = "Nejsou vyplněny všechny položky!";
inline const QString kNoFrequency = "Nebyla zadána frekvence, která by odpovídala TV kanálu.";
inline const QString kNoChannel =
    "Zadané číslo neodpovídá žádnému kanálu. (Musí se jednat o celé číslo v rozsahu 1 až 12 či "
    "21 až 69)";
