#pragma once
#include "languages/pack_data.h"

namespace game {

// The texts of each language, one function per pack file languages/<id>/<id>_pack.cpp.
// A function may be declared here before its file exists: the registry names only written ones.
PackData englishPackData();
PackData arabicPackData();
PackData denmarkPackData();
PackData spanishPackData();
PackData frenchPackData();
PackData dutchPackData();
PackData norwegianPackData();
PackData germanPackData();
PackData russianPackData();
PackData swedishPackData();
PackData chinesePackData();
PackData thaiPackData();
PackData japanesePackData();
PackData italyPackData();

}  // namespace game
